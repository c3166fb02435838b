"""Orvelle as a screen reader meets it, read over AT-SPI from the running program.

Usage: read_tree.py ORVELLE_EXECUTABLE VERSION_HEADER   (inside with_accessibility_bus.sh)

VERSION_HEADER is the orvelle_version.h the build generated, which gives the version that the
main window's title shows.

Starts the program, reads its accessible tree and checks that a screen-reader user can tell
every control apart: each focusable control has a name, the nineteen edit boxes have distinct
names, the chart fields say their letter, and no window name ends in the spaces of its title.
Then types the worked date and Enter, as the user would, and reads the chart back from the
fields' text, each field's description ending on the steps that reach its value; opens the
window's menu with the Menu key, reads its entries and runs 如何看命盘 from
it, reading the help window it opens; presses Ctrl+E in the birthday box and finds the save
dialog; opens the other two windows by their buttons' press action
and reads them too.
Ends by closing the main window and expects exit code 0. Prints every failed check; the exit
code is 0 only when all passed.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from x11_user import X11User

# The worked example of tests/support/worked_chart.h, its chart worked out by hand.
WORKED_DATE = "19851023"
# The chart fields read as the cup is drawn: row by row from the top, left to right in a row
# (the root number o sits in the row of the outer numbers s t and u v).
CUP_ROWS = [["ab", "cd", "ef", "gh"], ["i", "j", "k", "l"], ["m", "n"],
            ["s", "t", "o", "u", "v"], ["p", "q"], ["r"]]
WORKED_CHART = {"ab": "23", "cd": "10", "ef": "19", "gh": "85", "i": "5", "j": "1", "k": "1",
                "l": "4", "m": "6", "n": "5", "o": "2", "s": "2", "t": "7", "u": "6", "v": "9",
                "p": "7", "q": "8", "r": "6"}
# The edition the program is expected to speak in, from the locale the test starts it in:
# ORVELLE_EXPECT_EDITION=traditional (zh_TW, zh_HK) or simplified (everything else, the default).
TRADITIONAL = os.environ.get("ORVELLE_EXPECT_EDITION", "simplified") == "traditional"
BIRTHDAY_BOX_NAME = "輸入日期" if TRADITIONAL else "输入日期"
# A window is named by its title without the title's trailing spaces: the main window's title
# is "Orvellev" and the major and minor version, then five spaces. The other two windows open
# from the buttons of these captions.
WINDOW_NAME_BEHIND_BUTTON = (
    {"本元數命格": "本元數命格分析", "模型圖示組合": "模型圖示組合"} if TRADITIONAL
    else {"本元数命格": "本元数命格分析", "模型图示组合": "模型图示组合"})
# Button captions of the main window in the edition expected, and the same in the other one,
# which must not be heard.
EDITION_BUTTONS = ["屬金行業", "五行相生相剋", "五行對應的疾病", "n母體基因(1-9)"]
OTHER_EDITION_BUTTONS = ["属金行业", "五行相生相克", "五行对应的疾病", "n母体基因(1-9)"]
if not TRADITIONAL:
    EDITION_BUTTONS, OTHER_EDITION_BUTTONS = OTHER_EDITION_BUTTONS, EDITION_BUTTONS
# The window's menu, group by group, below the edit menu of the box that has the focus; the entry
# run from it and the window that entry opens (checked in the Simplified edition).
MENU_ENTRIES = ["复制命盘", "导出报告…", "打印…",
                "保存到人物簿…", "人物簿…", "导入…", "导出…",
                "如何看命盘", "简体/繁體", "关于 Orvelle", "关于 Qt"]
HELP_ENTRY = "如何看命盘"
HELP_WINDOW_NAME = "如何看命盘"
EXPORT_DIALOG_NAME = "导出报告"
# The print dialog, from the print module the program loads on the first print.
PRINT_DIALOG_NAME = "打印报告"
# Edit boxes whose tops lie this close belong to one row of the cup.
ROW_TOLERANCE = 12


def wait_for(what, probe, seconds=10):
    """The first true result of probe(); stops the test when none comes in time."""
    deadline = time.monotonic() + seconds
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise TimeoutError(f"{what}: not within {seconds} s")
        time.sleep(0.05)


def settle(probe, seconds=10):
    """Polls until probe() is true or the time is up; the caller checks the outcome."""
    deadline = time.monotonic() + seconds
    while not probe() and time.monotonic() < deadline:
        time.sleep(0.05)


class Checks:
    def __init__(self):
        self.failed = []

    def expect(self, passed, message):
        if not passed:
            self.failed.append(message)
            print(f"FAIL: {message}", flush=True)

    def exit_code(self):
        """Prints the outcome of all checks; 0 when every one passed, else 1."""
        if self.failed:
            print(f"{len(self.failed)} check(s) failed", flush=True)
            return 1
        print("all checks passed", flush=True)
        return 0


def has_state(accessible, state):
    return accessible.getState().contains(state)


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def top_left(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x, extents.y


def describe(accessible):
    x, y = top_left(accessible)
    return f"{accessible.getRoleName()} {accessible.name!r} at {x},{y}"


def descendants(accessible, keep):
    return pyatspi.findAllDescendants(accessible, keep)


def cup_rows(edit_boxes):
    """The edit boxes grouped in rows by their top edge, each row ordered left to right."""
    rows = []
    for box in sorted(edit_boxes, key=lambda box: top_left(box)[1]):
        if rows and top_left(box)[1] - top_left(rows[-1][0])[1] <= ROW_TOLERANCE:
            rows[-1].append(box)
        else:
            rows.append([box])
    return [sorted(row, key=lambda box: top_left(box)[0]) for row in rows]


def find_edit_boxes(window):
    """The birthday box and the chart fields by letter, told apart by where they are drawn:
    the birthday box alone in the top row, then the cup's rows. (Qt 6.4 hands AT-SPI no
    object names, no accessible id, that could tell them apart.)"""
    rows = cup_rows(descendants(window, lambda item: item.getRole() == pyatspi.ROLE_TEXT))
    shape = [len(row) for row in rows]
    expected_shape = [1] + [len(row) for row in CUP_ROWS]
    if shape != expected_shape:
        raise AssertionError(f"edit boxes in rows of {shape}, not the cup's {expected_shape}: "
                             + "; ".join(describe(box) for row in rows for box in row))
    fields = {}
    for letters, row in zip(CUP_ROWS, rows[1:]):
        fields.update(zip(letters, row))
    return rows[0][0], fields


def check_window_name(window, expected, checks):
    checks.expect(window.name == window.name.rstrip(),
                  f"window name ends in spaces: {window.name!r}")
    checks.expect(window.name.rstrip() == expected,
                  f"window is named {window.name!r}, not {expected!r}")


def check_focusable_controls_named(window, checks):
    focusable = descendants(window, lambda item: has_state(item, pyatspi.STATE_FOCUSABLE))
    checks.expect(len(focusable) > 0, "no focusable control found")
    for control in focusable:
        checks.expect(control.name.strip() != "",
                      f"focusable control without a name: {describe(control)}")


def check_edition(window, checks):
    """The main window's buttons speak the edition the locale asks for, and only it."""
    names = {item.name for item in descendants(
        window, lambda item: item.getRole() == pyatspi.ROLE_PUSH_BUTTON)}
    missing = [name for name in EDITION_BUTTONS if name not in names]
    other = [name for name in OTHER_EDITION_BUTTONS if name in names]
    checks.expect(not missing and not other,
                  f"buttons missing {missing} and of the other edition {other}")


def check_edit_box_names(birthday_box, fields, checks):
    checks.expect(birthday_box.name == BIRTHDAY_BOX_NAME,
                  f"birthday box is named {birthday_box.name!r}, not {BIRTHDAY_BOX_NAME!r}")
    names = [birthday_box.name] + [field.name for field in fields.values()]
    shared = sorted({name for name in names if names.count(name) > 1})
    checks.expect(not shared, f"edit boxes share the names {shared} "
                  f"({len(set(names))} distinct names for {len(names)} boxes)")
    unlettered = [f"{letter} {field.name!r}" for letter, field in fields.items()
                  if letter not in field.name]
    checks.expect(not unlettered, f"chart fields that do not say their letter: {unlettered}")


def type_worked_date(user, x_window, birthday_box, fields, checks):
    """Types the date and Enter where the program put the focus, and reads the chart back."""
    user.focus(x_window)
    settle(lambda: has_state(birthday_box, pyatspi.STATE_FOCUSED))
    checks.expect(has_state(birthday_box, pyatspi.STATE_FOCUSED),
                  "the birthday box does not have the focus at start-up")
    user.type_keys(*WORKED_DATE)
    settle(lambda: text_of(birthday_box) == WORKED_DATE)
    checks.expect(text_of(birthday_box) == WORKED_DATE,
                  f"typed {WORKED_DATE}, the birthday box reads {text_of(birthday_box)!r}")
    user.type_keys("Return")
    settle(lambda: all(text_of(field) != "" for field in fields.values()))
    shown = {letter: text_of(field) for letter, field in fields.items()}
    checks.expect(shown == WORKED_CHART,
                  f"after Enter the fields read {shown}, the chart of {WORKED_DATE} is "
                  f"{WORKED_CHART}")


def check_descriptions_explain_values(fields, checks):
    """Each chart field's description ends on a line that reaches the value the field shows, as
    read without any pointer on the chart, so it is current by itself."""
    stale = [f"{letter} {field.description!r}" for letter, field in fields.items()
             if not field.description.split("\n")[-1].endswith(" " + text_of(field))]
    checks.expect(not stale, f"chart fields whose description does not reach their value: {stale}")


def press(button):
    action = button.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    action.doAction(names.index("Press"))


class RunningProgram:
    """The program started in the session, as the screen reader and the X server see it."""

    def __init__(self, executable, user):
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # One device pixel per logical pixel, as the layout is drawn.
        environment.pop("QT_SCALE_FACTOR", None)
        self.user = user
        self._x_windows_seen = set()
        self.process = subprocess.Popen([executable], env=environment)
        self.application = self.wait_for(
            "the program on the accessibility bus", self._find_application, seconds=30)

    def wait_for(self, what, probe, seconds=10):
        """As wait_for, and stops at once when the program has ended."""
        def probe_while_running():
            if self.process.poll() is not None:
                raise AssertionError(f"waiting for {what}, the program ended with "
                                     f"{self.process.returncode}")
            return probe()
        return wait_for(what, probe_while_running, seconds)

    def _find_application(self):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == self.process.pid:
                return application
        return None

    def windows(self):
        """The accessible windows; a tooltip is no window. A window that closes while the list
        is read leaves an empty place (None) in it, and is left out."""
        return [child for child in self.application
                if child is not None and child.getRole() != pyatspi.ROLE_TOOL_TIP]

    def wait_for_window(self, what, known=()):
        """The one window besides the known ones, in the tree and on the screen."""
        def new_window():
            others = [window for window in self.windows() if window not in known]
            return len(others) == 1 and others[0].childCount > 0 and others[0]
        window = self.wait_for(f"{what} in the accessible tree", new_window)
        x_window = self.wait_for(
            f"{what} on the screen", lambda: [shown for shown in self.user.shown_windows_of(
                self.process.pid) if shown.id not in self._x_windows_seen])[0]
        self._x_windows_seen.add(x_window.id)
        return window, x_window

    def close(self, x_window, checks):
        """Closes the main window; the program then ends with exit code 0."""
        self.user.close(x_window)
        try:
            exit_code = self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            exit_code = "nothing: it still runs 30 s later"
        checks.expect(exit_code == 0, f"closing the main window ended the program with {exit_code}")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def check_window_behind_button(program, main_window, caption, checks):
    """Opens the window behind a button as a screen-reader user does, by the button's press
    action; reads it and closes it again."""
    buttons = descendants(main_window, lambda item: item.getRole() == pyatspi.ROLE_PUSH_BUTTON
                          and item.name == caption)
    if len(buttons) != 1:
        raise AssertionError(f"{len(buttons)} buttons named {caption!r}, not one")
    press(buttons[0])
    window, x_window = program.wait_for_window(f"the window opened by {caption}",
                                               known=[main_window])
    check_window_name(window, WINDOW_NAME_BEHIND_BUTTON[caption], checks)
    check_focusable_controls_named(window, checks)
    program.user.close(x_window)
    program.wait_for(f"the window opened by {caption} to close",
                     lambda: program.windows() == [main_window])


class FocusWatcher:
    """The control that last took the focus, from the focus events a screen reader follows. A
    popup menu is no window of the application's tree: a screen reader meets it by its entries
    taking the focus."""

    def __init__(self):
        self.focused = None
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")

    def _on_focus(self, event):
        if event.detail1:
            self.focused = event.source

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass


def menu_items(program, watcher):
    """The entries of the menu that has popped up, in order: the arrow key moves into it (no
    entry is current when a menu opens from the keyboard) and its entry takes the focus."""
    def entry_focused():
        program.user.type_keys("Down")
        settle(lambda: watcher.pump() or (watcher.focused is not None and
                                          watcher.focused.getRole() == pyatspi.ROLE_MENU_ITEM),
               seconds=0.5)
        item = watcher.focused
        if item is None or item.getRole() != pyatspi.ROLE_MENU_ITEM:
            return None
        return [entry for entry in item.parent
                if entry is not None and entry.getRole() == pyatspi.ROLE_MENU_ITEM and entry.name]
    return program.wait_for("an entry of the menu taking the focus", entry_focused)


def check_menu_and_help(program, main_window, watcher, checks):
    """Opens the menu with the Menu key from the birthday box: its edit menu, then the window's
    entries in order. Runs 如何看命盘 from it by the entry's accessible action and reads the help
    window that opens."""
    watcher.focused = None
    program.user.type_keys("Menu")
    items = menu_items(program, watcher)
    # An entry's name ends in its shortcut after a tab, as the menu shows it.
    names = [item.name.split("\t")[0] for item in items]
    checks.expect(names[-len(MENU_ENTRIES):] == MENU_ENTRIES,
                  f"the Menu key opened a menu of {names}, not ending in {MENU_ENTRIES}")
    helps = [item for item, name in zip(items, names) if name == HELP_ENTRY]
    if len(helps) != 1:
        raise AssertionError(f"{len(helps)} entries named {HELP_ENTRY!r} in the menu")
    action = helps[0].queryAction()
    checks.expect(action.nActions > 0, f"the entry {HELP_ENTRY!r} offers no action")
    action.doAction(0)
    help_window, x_window = program.wait_for_window("the help window", known=[main_window])
    check_window_name(help_window, HELP_WINDOW_NAME, checks)
    texts = descendants(help_window, lambda item: "Text" in item.get_interfaces())
    page = "".join(text_of(item) for item in texts)
    checks.expect("右键" in page and all(letter in page for letter in WORKED_CHART),
                  f"the help window's text does not name the menu and every letter: {page[:80]!r}")
    program.user.close(x_window)
    program.wait_for("the help window to close", lambda: program.windows() == [main_window])


def check_dialog_of_key(program, main_window, x_window, key, dialog_name, checks):
    """Control and `key` in the birthday box opens a dialog named `dialog_name`, closed again
    unused. Ctrl+E there is taken by the window's export rather than by the X11 edit box (which
    would move to the line's end); Ctrl+P loads the print module and opens its print dialog."""
    program.user.focus(x_window)
    program.user.press_chord("Control_L", key)
    dialog, x_dialog = program.wait_for_window(f"the dialog of Ctrl+{key.upper()}",
                                               known=[main_window])
    check_window_name(dialog, dialog_name, checks)
    program.user.close(x_dialog)
    program.wait_for(f"the dialog of Ctrl+{key.upper()} to close",
                     lambda: program.windows() == [main_window])


def main_window_name(version_header):
    """The main window's title as a screen reader names it, from the generated version header."""
    with open(version_header, encoding="ascii") as header:
        found = re.search(r'#define ORVELLE_VERSION_MAJOR_MINOR "([0-9.]+)"', header.read())
    if not found:
        raise ValueError(f"{version_header} defines no ORVELLE_VERSION_MAJOR_MINOR")
    return "Orvellev" + found.group(1)


def main(executable, version_header):
    checks = Checks()
    user = X11User()
    user.park_pointer()
    program = RunningProgram(executable, user)
    try:
        window, x_window = program.wait_for_window("the main window")
        check_window_name(window, main_window_name(version_header), checks)
        check_focusable_controls_named(window, checks)
        check_edition(window, checks)
        birthday_box, fields = find_edit_boxes(window)
        check_edit_box_names(birthday_box, fields, checks)
        type_worked_date(user, x_window, birthday_box, fields, checks)
        check_descriptions_explain_values(fields, checks)
        if not TRADITIONAL:
            watcher = FocusWatcher()
            check_menu_and_help(program, window, watcher, checks)
            check_dialog_of_key(program, window, x_window, "e", EXPORT_DIALOG_NAME, checks)
            check_dialog_of_key(program, window, x_window, "p", PRINT_DIALOG_NAME, checks)
        for caption in WINDOW_NAME_BEHIND_BUTTON:
            check_window_behind_button(program, window, caption, checks)
        program.close(x_window, checks)
    finally:
        program.stop()
    return checks.exit_code()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
