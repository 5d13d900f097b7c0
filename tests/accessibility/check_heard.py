#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
"""What a blind user hears, with the Orca screen reader as the judge.

On a private X server with a real window manager (the first argument after
the program: openbox or metacity), a D-Bus session and its AT-SPI bus, Orca
starts first, as a blind user's does at login, and then the program, which
is driven with xdotool as a user would, from the keyboard and the mouse.
Orca logs each line it speaks as "SPEECH OUTPUT:" in its debug file, line
by line (screen_reader.Orca): waits read what is written so far, and what
was heard is counted once Orca has ended. In English:

- RUN's answer is heard once for each RUN, by Return, by Space and by a click;
- Orca's flat review reads each result after its caption, not twice;
- a bad entry is heard as the warning; a double click or a click on the
  window behind it does not take the keyboard from the warning, which
  Return and Escape close; then the entry is focused and selected, so the
  next date typed replaces it;
- the window keeps its size: the window manager offers neither resizing nor
  maximising, and refuses both.

Then under LANG=id_ID.UTF-8 and LANG=jv_ID.UTF-8: the answer and a warning,
in that language. Each run ends with EXIT, which must end the program with
status 0. The window's size is also checked at twice the scale.
"""

import os
import re
import subprocess
import sys

from screen_reader import Orca, key, run_session, spoken, start, started, stop_started, times_heard, xdotool
from session import (caption, check, check_ended_by_exit, failures, find_application, program_environment,
                     run_in_private_session, said_in, wait_for)

PROGRAM = os.path.abspath(sys.argv[1])
WINDOW_MANAGER = sys.argv[2]

run_in_private_session("HEARD_SESSION", "1280x1024x24")

import pyatspi  # noqa: E402 (it finds the AT-SPI bus through the session started above)

WINDOW_TITLE = f"^{re.escape(caption())}$"
# The layout's pixels, from the window's top-left corner: RUN, EXIT and the
# entry's middle.
RUN_BUTTON = (244, 300)
EXIT_BUTTON = (240, 344)
ENTRY = (224, 164)
SIZE = (312, 364)

# Under each LANG: what Orca says as the warning for "1/2/2003" and for
# "01/ab/02", the warning's title, and RUN's answer for 17/08/45.
LANGS = ("C.UTF-8", "id_ID.UTF-8", "jv_ID.UTF-8")
SAID = {lang: said_in(lang) for lang in LANGS}
WARNINGS = {lang: (said["warning for 1/2/2003"], said["warning for 01/ab/02"]) for lang, said in SAID.items()}
WARNING_TITLE = {lang: said["warning's title"] for lang, said in SAID.items()}
ANSWER = {lang: said["answer to RUN on 17/08/45"] for lang, said in SAID.items()}

def type_text(program, text):
    """Types into the entry. Qt holds each key until the screen reader has seen
    it, and a click is not held: a click right after typing would come first."""
    xdotool("type", "--delay", "50", text)
    wait_for(f"the entry to read {text!r}", lambda: program.entry_text() == text)


def visible_window(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


class Program:
    def __init__(self, lang, scale=1, **env):
        self.lang = lang
        self.scale = scale
        if scale != 1:
            env["QT_SCALE_FACTOR"] = str(scale)
        self.process = subprocess.Popen([PROGRAM], env=program_environment(lang, **env))
        started.append(self.process)
        self.window = wait_for("the program's window", lambda: self.process.poll() is None and visible_window(WINDOW_TITLE))

    def click(self, place, repeat=1):
        xdotool("mousemove", "--window", self.window, str(place[0] * self.scale), str(place[1] * self.scale),
                "click", "--repeat", str(repeat), "--delay", "120", "1")

    def _geometry(self):
        return dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", self.window).splitlines())

    def geometry(self):
        shell = self._geometry()
        return int(shell["WIDTH"]), int(shell["HEIGHT"])

    def entry_text(self):
        app = find_application(lambda app: app.get_process_id() == self.process.pid)
        entry = pyatspi.findDescendant(app, lambda accessible: accessible.getRoleName() == "text") if app else None
        return entry.queryText().getText(0, -1) if entry else None

    def position(self):
        shell = self._geometry()
        return int(shell["X"]), int(shell["Y"])

    def exit(self):
        self.click(EXIT_BUTTON)
        check_ended_by_exit(self.process)


def wait_for_window_manager():
    def managed():
        root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout
        return "window id" in root
    wait_for(f"{WINDOW_MANAGER} to manage the screen", managed)


def warning_closes(program, orca, entry, warning, click, close_key):
    """A bad entry's warning, heard; the click on the window behind it, then
    the key that closes it; then the entry is focused, its text selected."""
    title = f"^{WARNING_TITLE[program.lang]}$"
    box = wait_for("the warning", lambda: visible_window(title))
    orca.wait_heard(warning)
    click()
    wait_for(f"the warning to have the keyboard after {click.__doc__}",
             lambda: xdotool("getactivewindow") == box, seconds=10)
    key(close_key)
    wait_for(f"{close_key} to close the warning", lambda: visible_window(title) is None, seconds=10)
    wait_for("the window to be active again", lambda: xdotool("getactivewindow") == program.window)
    # Orca 43 reads a selection without its last character.
    orca.wait_heard(re.compile(re.escape(entry[:-1]) + f"({re.escape(entry[-1])})? selected"))


def check_in_english(work):
    lang = "C.UTF-8"
    orca = Orca(work)
    program = Program(lang)
    orca.wait_heard("Enter the date (dd/mm/yy): text")

    # Today's date is selected: typing replaces it.
    type_text(program, "17/08/45")
    key("Tab", "Return")
    orca.wait_heard("Jum'at, Legi, neton 11")
    key("shift+Tab")
    type_text(program, "26/06/02")
    key("Tab", "space")
    orca.wait_heard("Rabu, Pon, neton 14")
    key("shift+Tab")
    type_text(program, "01/01/1900")
    program.click(RUN_BUTTON)
    orca.wait_heard("Senin, Pahing, neton 13")

    # Flat review, from the window's top line by line. Should Orca go on from
    # the focus instead (RUN, then EXIT, the last line), the user goes back to
    # the top and reads on.
    for _ in range(3):
        heard_before = len(spoken(orca.log))
        key("KP_Up", "Insert+KP_Home")
        for _ in range(7):
            key("KP_Page_Up")
        wait_for("Orca to read the neton's line, or the last line",
                 lambda: any(line.startswith(("Neton = ", "EXIT")) for line in spoken(orca.log)[heard_before:]))
        if any(line.startswith("Neton = ") for line in spoken(orca.log)[heard_before:]):
            break
    orca.wait_heard("Neton = ")

    # The warnings; after each, the next date typed replaces the bad entry.
    key("shift+Tab")
    type_text(program, "1/2/2003")
    key("Tab", "Return")

    def double_click_on_run():
        "a double click on RUN"
        program.click(RUN_BUTTON, repeat=2)
    warning_closes(program, orca, "1/2/2003", WARNINGS[lang][0], double_click_on_run, "Return")
    type_text(program, "31/12/29")
    key("Tab", "Return")
    orca.wait_heard("Senin, Pon, neton 11")

    key("shift+Tab")
    type_text(program, "01/ab/02")
    key("Tab", "space")

    def click_on_entry():
        "a click on the entry"
        program.click(ENTRY)
    warning_closes(program, orca, "01/ab/02", WARNINGS[lang][1], click_on_entry, "Escape")
    type_text(program, "31/12/1899")
    key("Tab", "space")
    orca.wait_heard("Minggu, Legi, neton 10")

    check_fixed_size(program, SIZE)
    program.exit()
    lines = orca.end()

    for answer, run in [("Jum'at, Legi, neton 11", "by Return"), ("Rabu, Pon, neton 14", "by Space"),
                        ("Senin, Pahing, neton 13", "by a click"), ("Senin, Pon, neton 11", "after a warning"),
                        ("Minggu, Legi, neton 10", "after a warning closed with Escape")]:
        times = times_heard(lines, answer)
        check(f"RUN {run}: Orca says {answer!r} once, not {times} times", times == 1)
    for line in ["The Javanese day  is: Senin", "Market day (pasaran): Pahing", "Neton = 13"]:
        check(f"Orca's flat review reads {line!r}: {[l for l in lines if 'Senin' in l or 'Neton' in l]}",
              line in lines)
    # Orca reads a warning again when the keyboard comes back to it.
    for warning in WARNINGS[lang]:
        check(f"Orca says the warning {warning!r}", times_heard(lines, warning) >= 1)


def check_fixed_size(program, size):
    width, height = size
    hints = subprocess.run(["xprop", "-id", program.window, "WM_NORMAL_HINTS"], capture_output=True, text=True).stdout
    for bound in ("minimum", "maximum"):
        check(f"the window asks for a {bound} size of {width} by {height}: {hints}",
              f"program specified {bound} size: {width} by {height}" in hints)
    actions = subprocess.run(["xprop", "-id", program.window, "_NET_WM_ALLOWED_ACTIONS"],
                             capture_output=True, text=True).stdout
    check(f"{WINDOW_MANAGER} lists what the window allows", "_NET_WM_ACTION_MOVE" in actions)
    for action in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"):
        check(f"{WINDOW_MANAGER} does not offer {action}: {actions}", action not in actions)
    check(f"the window is {width}x{height}, not {program.geometry()}", program.geometry() == size)
    subprocess.run(["wmctrl", "-i", "-r", program.window, "-b", "add,maximized_vert,maximized_horz"], check=True)
    xdotool("windowsize", program.window, "120", "120")
    # The window manager takes requests in order: once the window has moved,
    # it has answered the two before.
    before = program.position()
    xdotool("windowmove", "--relative", program.window, "17", "23")
    wait_for("the window manager to move the window", lambda: program.position() != before)
    check(f"maximised and shrunk, the window stays {width}x{height}, not {program.geometry()}",
          program.geometry() == size)


def check_language(work, lang):
    orca = Orca(work)
    program = Program(lang)
    orca.wait_heard("Enter the date (dd/mm/yy): text")
    type_text(program, "17/08/45")
    key("Tab", "Return")
    orca.wait_heard(ANSWER[lang])
    key("shift+Tab")
    type_text(program, "1/2/2003")
    key("Tab", "Return")
    orca.wait_heard(WARNINGS[lang][0])
    key("Return")
    wait_for("the warning to close", lambda: visible_window(f"^{WARNING_TITLE[lang]}$") is None)
    wait_for("the window to be active again", lambda: xdotool("getactivewindow") == program.window)
    program.exit()
    lines = orca.end()
    times = times_heard(lines, ANSWER[lang])
    check(f"under LANG={lang} Orca says {ANSWER[lang]!r} once after RUN, not {times} times", times == 1)
    check(f"under LANG={lang} Orca says the warning {WARNINGS[lang][0]!r}", times_heard(lines, WARNINGS[lang][0]) >= 1)


def check_scaled():
    program = Program("C.UTF-8", scale=2)
    check_fixed_size(program, (2 * SIZE[0], 2 * SIZE[1]))
    program.exit()


window_manager = start([WINDOW_MANAGER])
try:
    wait_for_window_manager()
    run_session(check_in_english)
    check_scaled()
    if WINDOW_MANAGER == "openbox":
        for lang in ("id_ID.UTF-8", "jv_ID.UTF-8"):
            run_session(check_language, lang)
finally:
    stop_started()

if failures:
    sys.exit(1)
print(f"PASS: heard under {WINDOW_MANAGER}")
