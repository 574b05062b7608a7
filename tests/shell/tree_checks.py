"""What the tests that read the accessibility tree share: failures gathered
as they come, waiting for what the tree (which changes while it is read) or
the screen will show, and walking the tree."""
import subprocess
import sys
import time

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def window_titles():
    """The titles of the windows on the X screen, for a failure's message."""
    found = subprocess.run(["xdotool", "search", "--name", "."], capture_output=True, text=True).stdout.split()
    return [subprocess.run(["xdotool", "getwindowname", w], capture_output=True, text=True).stdout.strip()
            for w in found]


def wait_for(find, what, seconds=20, process=None):
    """What find() returns, once it is something. Fails when `seconds` pass
    first, or at once when `process` (the program under test) ends."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if process is not None and process.poll() is not None:
            sys.exit(f"FAIL: the program ended with status {process.returncode}, before {what}")
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"FAIL: {what} did not come within {seconds} s; the windows on the screen: {window_titles()}")


def tree(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from tree(child)


def finish():
    sys.exit(1 if failures else 0)
