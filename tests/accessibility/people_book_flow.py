"""The people book used as a person uses it, on the real program in a private session with
the accessibility bus: chart a date, save it with Ctrl+S under a name, close the program; start
it again, open the book with Ctrl+O, find the person by typing and chart them with Enter, and
close the main window with the book still open, which ends the program with exit code 0. On the
way, the book's window is read as a screen reader reads it: its list and buttons have names.

Nothing is written before the first save: the program's data folder (XDG_DATA_HOME, a fresh
temporary folder here) stays empty through start-up and a calculation.
"""

import os
import sys
import tempfile

import pyatspi

from read_tree import (WORKED_CHART, WORKED_DATE, Checks, RunningProgram, check_focusable_controls_named,
                       descendants, find_edit_boxes, settle, text_of, type_worked_date)
from x11_user import X11User

BOOK_WINDOW_NAME = "人物簿"
SAVE_DIALOG_NAME = "保存到人物簿"
LIST_NAME = "人物列表"
FIND_NAME = "查找人物"
BUTTON_NAMES = {"推算所选人物", "删除所选人物", "撤销删除", "导入…", "导出…"}
PERSON = "zhang"


def book_file(data_home):
    return os.path.join(data_home, "Orvelle", "people.sqlite")


def save_worked_chart(program, user, main_window, x_main, data_home, checks):
    birthday_box, fields = find_edit_boxes(main_window)
    type_worked_date(user, x_main, birthday_box, fields, checks)
    checks.expect(os.listdir(data_home) == [],
                  f"start-up and a calculation wrote {os.listdir(data_home)} into the data folder")
    user.type_chord("Control_L", "s")
    dialog, x_dialog = program.wait_for_window("the save dialog", known=[main_window])
    checks.expect(dialog.name == SAVE_DIALOG_NAME, f"the save dialog is named {dialog.name!r}")
    check_focusable_controls_named(dialog, checks)
    user.focus(x_dialog)
    user.type_keys(*PERSON)
    user.type_keys("Return")
    program.wait_for("the save dialog to close", lambda: program.windows() == [main_window])
    checks.expect(os.path.exists(book_file(data_home)), "the first save made no book file")


def find_and_chart(program, user, main_window, x_main, checks):
    birthday_box, fields = find_edit_boxes(main_window)
    checks.expect(text_of(birthday_box) == "", "the birthday box is not empty after a restart")
    user.focus(x_main)
    settle(lambda: birthday_box.getState().contains(pyatspi.STATE_FOCUSED))
    user.type_chord("Control_L", "o")
    book, x_book = program.wait_for_window("the book window", known=[main_window])
    checks.expect(book.name == BOOK_WINDOW_NAME, f"the book window is named {book.name!r}")
    check_focusable_controls_named(book, checks)
    lists = descendants(book, lambda item: item.getRole() == pyatspi.ROLE_TABLE)
    checks.expect([item.name for item in lists] == [LIST_NAME],
                  f"the book's lists are named {[item.name for item in lists]}")
    buttons = {item.name for item in descendants(
        book, lambda item: item.getRole() == pyatspi.ROLE_PUSH_BUTTON)}
    checks.expect(BUTTON_NAMES <= buttons, f"the book's buttons are named {sorted(buttons)}")
    finds = descendants(book, lambda item: item.getRole() == pyatspi.ROLE_TEXT
                        and item.name == FIND_NAME)
    checks.expect(len(finds) == 1, f"{len(finds)} search boxes named {FIND_NAME!r}")

    user.focus(x_book)
    if finds:
        settle(lambda: finds[0].getState().contains(pyatspi.STATE_FOCUSED))
        checks.expect(finds[0].getState().contains(pyatspi.STATE_FOCUSED),
                      "the search box does not have the focus")
    user.type_keys(*PERSON[:3])
    if finds:
        settle(lambda: text_of(finds[0]) == PERSON[:3])
    user.type_keys("Return")
    settle(lambda: text_of(birthday_box) == WORKED_DATE)
    checks.expect(text_of(birthday_box) == WORKED_DATE,
                  f"Enter in the book put {text_of(birthday_box)!r} into the birthday box")
    settle(lambda: all(text_of(field) != "" for field in fields.values()))
    shown = {letter: text_of(field) for letter, field in fields.items()}
    checks.expect(shown == WORKED_CHART, f"the chart charted from the book reads {shown}")
    # The book window stays open: closing the main window must still end the program.


def run_once(executable, user, checks, step):
    program = RunningProgram(executable, user)
    try:
        main_window, x_main = program.wait_for_window("the main window")
        step(program, main_window, x_main)
        program.close(x_main, checks)
    finally:
        program.stop()


def main(executable):
    checks = Checks()
    user = X11User()
    user.park_pointer()
    with tempfile.TemporaryDirectory() as data_home:
        os.environ["XDG_DATA_HOME"] = data_home
        run_once(executable, user, checks, lambda program, window, x_window: save_worked_chart(
            program, user, window, x_window, data_home, checks))
        run_once(executable, user, checks, lambda program, window, x_window: find_and_chart(
            program, user, window, x_window, checks))
    return checks.exit_code()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
