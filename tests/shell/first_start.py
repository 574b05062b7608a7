#!/usr/bin/env python3
"""The program's first start in a session, as a user meets it on an X screen,
checked through the accessibility tree: first_start.sh sets up the X server
and a D-Bus session with an accessibility bus.

usage: first_start.py PROGRAM FONT_FILE OUTPUT_DIR

1. The font is nowhere but beside the program: the first start registers it
   for the session, shows no window and ends, and the program it started once
   more shows the window, once; it registers nothing again and starts no other.
2. The font file beside the program is cut short: a message box names the file
   and what is wrong; once it is closed, the program ends with status 1, having
   written the same in one line on stderr.
"""
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from tree_checks import check, finish, tree, wait_for

program_file, font_file, out = sys.argv[1], sys.argv[2], sys.argv[3]
PR_SET_CHILD_SUBREAPER = 36


def orphans():
    """The processes left to this one (a child subreaper) by a program that ended."""
    children = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/status") as status:
                if any(line.split()[1:] == [str(os.getpid())] for line in status if line.startswith("PPid:")):
                    children.append(int(pid))
        except OSError:
            pass
    return children


def windows_titled(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True).stdout.split()
    return found


def application_of(pid):
    return next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.get_process_id() == pid), None)


# Orphans of the program become this process's children, to be counted and ended.
ctypes.CDLL(None).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
work = tempfile.mkdtemp(dir=out)
folder = os.path.join(work, "program")
os.mkdir(folder)
program = shutil.copy(program_file, folder)
font_beside = os.path.join(folder, "Ressa Phonetic.ttf")
shutil.copy(font_file, font_beside)
runtime = os.path.join(work, "runtime")
os.mkdir(runtime, 0o700)
session_font = os.path.join(runtime, "ondrel-names", "Ressa Phonetic.ttf")
env = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=work)

try:
    # 1. The first start, and the start it makes.
    # The start it makes holds no pipe of this one's: run() returns as it ends.
    first = subprocess.run([program], env=env, capture_output=True, text=True, timeout=60)
    check(first.returncode == 0, f"the first start ended with {first.returncode}: {first.stderr}")
    check(first.stderr == "", f"the first start wrote: {first.stderr}")
    check(os.path.isfile(session_font), "the first start registered no font for the session")
    registered = os.stat(session_font).st_mtime_ns if os.path.isfile(session_font) else None
    started = orphans()
    check(len(started) == 1, f"the first start left {len(started)} programs running, not one")
    shown = wait_for(lambda: windows_titled("Ondrel Names"), 'the window "Ondrel Names"', seconds=30)
    pid = subprocess.run(["xdotool", "getwindowpid", shown[0]], capture_output=True, text=True).stdout.strip()
    check(started == [int(pid or 0)], f"the window is not the started program's ({pid}, {started})")
    # Some seconds later: still one window, one program, one registration.
    time.sleep(3)
    check(len(windows_titled("Ondrel Names")) == 1, "more than one window \"Ondrel Names\"")
    check(orphans() == started, f"programs running: {orphans()}, not {started}")
    check(os.stat(session_font).st_mtime_ns == registered, "the font was registered again")
    subprocess.run(["/usr/bin/import", "-window", shown[0], os.path.join(out, "first-start.png")], check=True)
    for child in started:
        os.kill(child, 15)
        os.waitpid(child, 0)

    # 2. A font file cut short: a message box says which file and why.
    with open(font_file, "rb") as whole:
        data = whole.read()
    with open(font_beside, "wb") as cut:
        cut.write(data[: len(data) // 2])
    os.remove(session_font)
    with open(os.path.join(out, "program.log"), "w") as log:
        broken = subprocess.Popen([program], env=env, stderr=log)
    application = wait_for(lambda: application_of(broken.pid), "the program on the accessibility bus")
    box = wait_for(lambda: next((c for c in application if c is not None and c.getRole() in (
        pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)), None), "a message box")
    text = " ".join(c.name for c in tree(box) if c.getRole() == pyatspi.ROLE_LABEL and c.name)
    check(font_beside in text and "is cut short" in text, f"the message box says: {text!r}")
    box_window = wait_for(lambda: windows_titled("Ondrel Names"), "the message box on the screen")
    subprocess.run(["/usr/bin/import", "-window", box_window[0], os.path.join(out, "damaged-font.png")], check=True)
    ok = next(c for c in tree(box) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    actions = ok.queryAction()
    actions.doAction(next(i for i in range(actions.nActions) if actions.getName(i) == "Press"))
    status = broken.wait(30)
    check(status == 1, f"after the message box the program ended with {status}")
    with open(os.path.join(out, "program.log")) as log:
        lines = log.read().splitlines()
    check(len(lines) == 1 and font_beside in lines[0] and "is cut short" in lines[0], f"stderr: {lines}")
    check(orphans() == [], f"the program started others: {orphans()}")
finally:
    for child in orphans():
        os.kill(child, 9)
        os.waitpid(child, 0)
    shutil.rmtree(work, ignore_errors=True)

finish()
