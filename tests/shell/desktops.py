#!/usr/bin/env python3
"""Runs the program on one X screen and checks it through the accessibility
tree, as desktops.sh sets it up: a D-Bus session with an accessibility bus.

usage: desktops.py PROGRAM OUTPUT_DIR SCREEN_WIDTH SCREEN_HEIGHT whole|part [one|two]

With "whole", the screen is high enough for the window at its full size, and
the list must show all the default names without scrolling. With "two", the
screen is a 1366 x 768 laptop with a 1920 x 1080 monitor on its right: the
main window is moved onto the monitor before "Information" is pressed.
"""
import os
import subprocess
import sys
import time

import pyatspi

import tree_checks
from tree_checks import check, finish, tree

program, out = sys.argv[1], sys.argv[2]
screen_width, screen_height, whole_list = int(sys.argv[3]), int(sys.argv[4]), sys.argv[5] == "whole"
two_monitors = len(sys.argv) > 6 and sys.argv[6] == "two"
# The About window's client area starts 2340 x 1935 twips from its screen's corner.
about_offset = (156, 129)
external_monitor = (1366, 0)


def wait_for(find, what):
    return tree_checks.wait_for(find, what, process=process)


def window_of(application, role, title):
    for child in application:
        if child is not None and child.getRole() == role and child.name == title:
            return child
    return None


def extents(accessible):
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def inside(inner, outer):
    return (inner.x >= outer.x and inner.y >= outer.y and inner.x + inner.width <= outer.x + outer.width
            and inner.y + inner.height <= outer.y + outer.height)


def x_window(title):
    """The X window titled `title`: its id and its place on the screen, in pixels."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                         capture_output=True, text=True).stdout.split()
    if not ids:
        return None
    shape = {}
    for line in subprocess.run(["xdotool", "getwindowgeometry", "--shell", ids[0]],
                               capture_output=True, text=True, check=True).stdout.splitlines():
        key, _, value = line.partition("=")
        shape[key] = int(value)
    return ids[0], shape


CONTROL_ROLES = (pyatspi.ROLE_LABEL, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_RADIO_BUTTON,
                 pyatspi.ROLE_PUSH_BUTTON)


def check_no_overlap(window, what):
    """No two of the window's controls overlap on the screen."""
    controls = [(c.name or c.getRoleName(), extents(c)) for c in tree(window) if c.getRole() in CONTROL_ROLES]
    for i, (name, a) in enumerate(controls):
        for other, b in controls[i + 1:]:
            overlap = (min(a.x + a.width, b.x + b.width) > max(a.x, b.x)
                       and min(a.y + a.height, b.y + b.height) > max(a.y, b.y))
            check(not overlap, f"{what}: {name!r} overlaps {other!r}")


def on_screen(shape):
    return (shape["X"] >= 0 and shape["Y"] >= 0 and shape["X"] + shape["WIDTH"] <= screen_width
            and shape["Y"] + shape["HEIGHT"] <= screen_height)


def screenshot(window_id, name):
    subprocess.run(["/usr/bin/import", "-window", window_id, os.path.join(out, name)], check=True)


def press(window, name):
    """Presses the window's button of that name, as a screen reader does."""
    button = next(c for c in tree(window) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name == name)
    actions = button.queryAction()
    actions.doAction(next(i for i in range(actions.nActions) if actions.getName(i) == "Press"))


def open_filter():
    """Names > Filter... by its shortcut: the dialog's X window and its accessible, with the keyboard's focus."""
    subprocess.run(["xdotool", "windowfocus", "--sync", main_x[0]], check=True)
    subprocess.run(["xdotool", "key", "ctrl+f"], check=True)
    window = wait_for(lambda: x_window("Filter"), 'the window "Filter"')
    dialog = wait_for(lambda: window_of(application, pyatspi.ROLE_DIALOG, "Filter"), "the filter dialog in the tree")
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)
    return window, dialog


def wait_for_label(window, says, what):
    wait_for(lambda: any(c.getRole() == pyatspi.ROLE_LABEL and says(c.name) for c in tree(window)), what)


with open(os.path.join(out, "program.log"), "w") as log:
    process = subprocess.Popen([program], stdout=log, stderr=log)
try:
    main_x = wait_for(lambda: x_window("Ondrel Names"), 'the window "Ondrel Names"')
    application = wait_for(
        lambda: next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.get_process_id() == process.pid),
                     None), "the program on the accessibility bus")
    main = wait_for(lambda: window_of(application, pyatspi.ROLE_FRAME, "Ondrel Names"), "the main window in the tree")
    controls = list(tree(main))

    # A screen reader names every field by its caption, and the list.
    texts = [c for c in controls if c.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)]
    check([t.name for t in texts] == ["Number of syllables", "Number of names", "Names"],
          f"the text fields are named {[t.name for t in texts]}")
    list_box = texts[-1]

    # The window with its frame lies inside the screen, and the list inside the window.
    check(on_screen(main_x[1]), f"the main window {main_x[1]} is not inside the screen {screen_width}x{screen_height}")
    check(inside(extents(list_box), extents(main)), "the list box is not inside the main window")

    check_no_overlap(main, "the main window")

    # Enter on the focused "Make Names" presses it.
    subprocess.run(["xdotool", "windowfocus", "--sync", main_x[0]], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    text = list_box.queryText()
    names = wait_for(lambda: text.getText(0, -1).splitlines() or None, "names after Enter on Make Names")
    check(len(names) == 20, f"{len(names)} names after Enter on Make Names")

    # The whole list shows without scrolling: at most the empty line after the
    # last name lies below. On a lower screen it scrolls.
    scroll_bars = [c for c in tree(list_box) if c.getRole() == pyatspi.ROLE_SCROLL_BAR]
    scroll_range = max(bar.queryValue().maximumValue for bar in scroll_bars)
    if whole_list:
        check(scroll_range <= 1, f"the list scrolls by {scroll_range} lines with 20 names")
    else:
        check(scroll_range > 1, f"the list on a low screen scrolls by {scroll_range} lines only")
    time.sleep(0.3)
    screenshot(main_x[0], "main-window.png")

    if two_monitors:
        subprocess.run(["xdotool", "windowmove", "--sync", main_x[0], str(external_monitor[0] + 100), "50"],
                       check=True)
        time.sleep(0.5)

    # "Information" opens the About window, inside the screen, its labels read top to bottom.
    press(main, "Information")
    about_x = wait_for(lambda: x_window("About OndrelNames"), 'the window "About OndrelNames"')
    check(on_screen(about_x[1]), f"the About window {about_x[1]} is not inside the screen")
    if two_monitors:
        # On the monitor that holds the main window, at its place from that monitor's corner.
        where = (about_x[1]["X"], about_x[1]["Y"])
        wanted = (external_monitor[0] + about_offset[0], external_monitor[1] + about_offset[1])
        check(where == wanted, f"the About window opened at {where}, not at {wanted} on the main window's monitor")
    about = wait_for(lambda: window_of(application, pyatspi.ROLE_DIALOG, "About OndrelNames"),
                     "the About window in the tree")
    check_no_overlap(about, "the About window")
    # The picture, which takes the focus, is named for a screen reader.
    check(any(c.name == "Ondrel Names icon" for c in tree(about)), "the About window's picture has no name")
    labels = [c for c in tree(about) if c.getRole() == pyatspi.ROLE_LABEL and c.name and c.name != "Ondrel Names icon"]
    read = [label.name for label in labels]
    seen = [label.name for label in sorted(labels, key=lambda label: (extents(label).y, extents(label).x))]
    check(read == seen, f"the About labels read {read}")
    check(len(read) == 6 and read[0] == "OndrelNames" and read[1].startswith("Version ")
          and read[2].startswith("This generates") and read[3].startswith("Stress is")
          and read[4].strip().startswith("For 2-syllable"), f"the About labels are {read}")
    time.sleep(0.3)
    screenshot(about_x[0], "about-window.png")

    # Names > Filter... from the keyboard: every field named by its caption,
    # every letter of the palette by its letter; what is typed is counted at
    # once, and Enter keeps the filter, which the title then shows.
    filter_x, dialog = open_filter()
    check(on_screen(filter_x[1]), f"the filter dialog {filter_x[1]} is not inside the screen")
    fields = [c.name for c in tree(dialog)
              if c.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON)]
    check(fields == ["Begins with:", "Ends with:", "Contains:", "Avoid the letters:", "Only the letters:", "At least:",
                     "At most:"], f"the filter fields are named {fields}")
    letters = [c.name for c in tree(dialog) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name.startswith("Letter ")]
    check("Letter \u019b\u0313" in letters and "Letter \u0294" in letters, f"the palette's letters are {letters}")
    subprocess.run(["xdotool", "type", "--delay", "50", "T'"], check=True)
    wait_for_label(dialog, lambda said: said.endswith("different names pass the filter."),
                   "the number of names the filter passes")
    time.sleep(0.3)
    screenshot(filter_x[0], "filter-dialog.png")
    check_no_overlap(dialog, "the filter dialog")
    subprocess.run(["xdotool", "key", "Return"], check=True)
    wait_for(lambda: x_window("Ondrel Names \u2014 filtered"), 'the title "Ondrel Names \u2014 filtered"')
    # Make Names then makes names that pass, a new list in place of the one before.
    before = text.getText(0, -1)
    press(main, "Make Names")
    listed = wait_for(lambda: text.getText(0, -1) != before and text.getText(0, -1).splitlines(), "a new list")
    check(len(listed) == 20 and all(name.startswith("\u019b\u0313") for name in listed),
          f"the filtered list is {listed}")

    # A letter the names lack: the dialog says so in one line, and Enter gives a message, not a hang.
    filter_x, dialog = open_filter()
    subprocess.run(["xdotool", "key", "Tab", "Tab", "k"], check=True)
    wait_for_label(dialog, lambda said: said.startswith("Contains: 'k' is not a letter"), "the refusal beside the fields")
    time.sleep(0.3)
    screenshot(filter_x[0], "filter-dialog-refused.png")
    subprocess.run(["xdotool", "key", "Return"], check=True)
    wait_for(lambda: any(c.getRole() == pyatspi.ROLE_ALERT for c in tree(application)), "the refusal's message box")
    subprocess.run(["xdotool", "key", "Return"], check=True)
    # No Filter (Alt+N) turns the filter off, and the title says so.
    wait_for(lambda: not any(c.getRole() == pyatspi.ROLE_ALERT for c in tree(application)), "the message box to close")
    subprocess.run(["xdotool", "windowfocus", "--sync", filter_x[0]], check=True)
    subprocess.run(["xdotool", "key", "alt+n"], check=True)
    wait_for(lambda: x_window("Ondrel Names"), 'the title "Ondrel Names" once the filter is off')
finally:
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()

finish()
