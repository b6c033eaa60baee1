# SPDX-FileCopyrightText: 2026 Marlock
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program's accessibility tree through AT-SPI, as a screen reader does.

Checks the names and roles of the controls, the grid as a table of letter cells with their rows,
columns and found state, and the notes the grid gives when Play starts a game and when a press
made from the keyboard is wrong. Exits 77 when the AT-SPI bus cannot be reached."""

import re
import signal
import subprocess
import sys
import time

import pyatspi

PROGRAM = sys.argv[1]
failures = []


def skip(reason):
    print("SKIPPED: " + reason)
    sys.exit(77)


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what)
    if not condition:
        failures.append(what)


def wait_for(probe, seconds=60.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            result = probe()
        except Exception:  # the tree changes under the probe while the program works
            result = None
        if result:
            return result
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None and child.getRoleName() != "table cell":
            yield from walk(child, depth + 1)


def find(app, role, name):
    for node in walk(app):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def focus_window(pid):
    """Gives the program's main window the keyboard focus (there is no window manager)."""
    windows = wait_for(lambda: subprocess.run(["xdotool", "search", "--pid", str(pid), "--onlyvisible", "--name", "Glimmerset"],
                                              capture_output=True, text=True).stdout.split())
    if windows:
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[-1]], check=False)


def answer_boxes(app, seconds=6.0):
    """Presses OK on every message box the program shows in the next seconds."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        ok = None
        try:
            ok = next((n for n in walk(app) if n.getRoleName() == "push button" and n.name == "OK"
                       and n.getState().contains(pyatspi.STATE_SHOWING)), None)
        except Exception:
            pass
        if ok is not None:
            print("answering a message box")
            ok.queryAction().doAction(0)
        time.sleep(0.5)


def press(button):
    button.queryAction().doAction(0)


def main():
    signal.alarm(400)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.childCount
    except Exception as error:  # no accessibility bus on this machine
        skip("the AT-SPI bus cannot be started: %s" % error)

    program = subprocess.Popen([PROGRAM])
    try:
        app = wait_for(lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                                     if a is not None and a.get_process_id() == program.pid), None))
        check(app is not None, "the program is on the accessibility bus")
        if app is None:
            return
        # The first activation runs the start-up, which opens the first-run demo puzzle; a message
        # box it shows (no sound device on a virtual screen) is answered as a reader's user would.
        focus_window(program.pid)
        answer_boxes(app)
        answers = wait_for(lambda: (lambda a: a if a is not None and a.childCount > 0 else None)(find(app, "list", "Answers")))
        check(answers is not None, "the answer list is a list named Answers with its lines")
        table = wait_for(lambda: find(app, "table", "Puzzle grid"))
        check(table is not None, "the grid is a table named Puzzle grid")

        for caption in ["Exit", "Find", "Solve", "Play", "Clear", "Demos", "Options", "Help"]:
            check(find(app, "push button", caption) is not None, "a push button named " + caption)
        word = next((n for n in walk(app) if n.name == "Word" and n.getRoleName() in ("text", "entry")), None)
        check(word is not None, "the word box is a text named Word")
        if answers is not None:
            first = answers.getChildAtIndex(0)
            check(re.fullmatch(r"[A-Z]+", first.name or "") is not None, "its first line is a word (%r)" % (first.name,))
        for panel in ["Message", "Grid size", "Sound", "Cell", "Words", "Score"]:
            check(find(app, "label", panel) is not None, "a status panel named " + panel)
        if table is None:
            return

        cells = table.queryTable()
        rows, cols = cells.nRows, cells.nColumns
        check(rows > 0 and cols > 0 and table.childCount == rows * cols, "the table has %d rows by %d columns" % (rows, cols))
        for r, c in [(0, 0), (rows - 1, cols - 1), (rows // 2, cols // 3)]:
            cell = cells.getAccessibleAt(r, c)
            index = r * cols + c
            check(cell.getRoleName() == "table cell" and re.fullmatch(r"[A-Z]", cell.name or "") is not None,
                  "cell (%d, %d) is a table cell named by its letter (%r)" % (r, c, cell.name))
            check(cell.description == "Row %d, column %d" % (r + 1, c + 1), "cell (%d, %d) tells its row and column" % (r, c))
            check(cells.getRowAtIndex(index) == r and cells.getColumnAtIndex(index) == c, "cell %d sits at (%d, %d)" % (index, r, c))

        press(find(app, "push button", "Solve"))
        found = wait_for(lambda: [(r, c) for r in range(rows) for c in range(cols)
                                  if "found: " in (cells.getAccessibleAt(r, c).description or "")])
        check(bool(found), "after Solve, cells tell the found answer they are part of")
        if found:
            r, c = found[0]
            check(cells.getAccessibleAt(r, c).getState().contains(pyatspi.STATE_SELECTED), "a found cell is selected")
        free = [(r, c) for r in range(rows) for c in range(cols) if (r, c) not in set(found or [])]

        press(find(app, "push button", "Play"))
        started = wait_for(lambda: (table.description or "").startswith("Game started: ") and table.description)
        check(bool(started), "Play is announced on the grid (%r)" % (table.description,))

        # The keyboard: focus the grid, step to a cell that is part of no answer and press it.
        focus_window(program.pid)
        table.queryComponent().grabFocus()
        focused = wait_for(lambda: cells.getAccessibleAt(0, 0).getState().contains(pyatspi.STATE_FOCUSED))
        check(bool(focused), "with the grid focused, its cursor cell (0, 0) has the focus")
        subprocess.run(["xdotool", "key", "Right"], check=False)
        moved = wait_for(lambda: cells.getAccessibleAt(0, 1).getState().contains(pyatspi.STATE_FOCUSED))
        check(bool(moved), "the Right key moves the focus to cell (0, 1)")
        if free:
            r, c = free[0]
            keys = (["Down"] * r) + (["Left"] if c < 1 else ["Right"] * (c - 1))
            if keys:
                subprocess.run(["xdotool", "key"] + keys, check=False)
            subprocess.run(["xdotool", "key", "space"], check=False)
            wrong = wait_for(lambda: (table.description or "").startswith("Wrong press, 1 of ") and table.description)
            check(bool(wrong), "a wrong press from the keyboard is announced (%r)" % (table.description,))
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()

    if failures:
        print("%d checks failed" % len(failures))
        sys.exit(1)
    print("every check passed")


main()
