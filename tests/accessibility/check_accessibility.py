#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
"""The real program as a screen reader meets it.

On a private X server, D-Bus session and AT-SPI bus, the program is started
with Qt's accessibility bridge on, driven through AT-SPI alone (the entry
typed through its editable text, RUN and EXIT pressed through their actions)
and its accessibility tree read back: the window's role, and for each result
its role, its name before and after RUN, its description and what it is
labelled by. Then the program under LANG=id_ID.UTF-8 and LANG=jv_ID.UTF-8:
a result, and the warning for a bad entry, in that language. Each run ends
with EXIT, which must end the program with status 0.
"""

import re
import subprocess
import sys

from session import (caption, check, check_ended_by_exit, failures, find_application, program_environment,
                     run_in_private_session, said_in, wait_for)

PROGRAM = sys.argv[1]

run_in_private_session("ACCESSIBILITY_SESSION", "800x600x24")

import pyatspi  # noqa: E402 (it finds the AT-SPI bus through the session started above)
from gi.repository import GLib  # noqa: E402

WINDOW_TITLE = caption()
# Under LANG=C.UTF-8 the window writes the date as dd/mm/yy and the time as HH:mm:ss.
TIME = r"\d\d:\d\d:\d\d"
DATE = r"\d\d/\d\d/\d\d"
WEEKDAY = "(Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday)"

# In English, before and after RUN on 17/08/45. Objects on AT-SPI carry no
# object names: each is found by its place in the window, the layout's
# pixels. A name in re.compile() is a pattern, for what changes with the
# clock; None after RUN means as before. A description of "" means none.
# Label4 and Label10 are not labelled by the captions beside them, which a
# screen reader's review of the window reads on the same line: Orca 51's
# review leaves out a label of another object on the screen.
HEARD = [
    # control  place       role     labelled by                   name before RUN                                 name after RUN                  description
    ("Text1",   (168, 152), "text",  "Enter the date (dd/mm/yy):", "Enter the date (dd/mm/yy):",                   None,                           ""),
    ("Label4",  (144, 208), "label", None,                         "not yet reckoned",                             "Jum'at",                       "Weekday of the date entered"),
    ("Label5",  (144, 248), "label", None,                         "Market day (pasaran): not yet reckoned",       "Market day (pasaran): Legi",   "Day of the five-day market week of the date entered"),
    ("Label10", (72, 280),  "label", None,                         "not yet reckoned",                             "11",                           "Sum of the weights of the day and the market day"),
    ("Label6",  (16, 64),   "label", None,                         re.compile(f"Time: (not yet shown|{TIME})"),    re.compile(f"Time: {TIME}"),    ""),
    ("Label7",  (152, 64),  "label", None,                         re.compile(f"Today's date: {DATE}"),            None,                           ""),
    ("Label8",  (160, 96),  "label", None,                         re.compile(f"Today's weekday: {WEEKDAY}"),      None,                           ""),
]
PLACE = {row[0]: row[1] for row in HEARD}

# LANG is all the user sets. Under each: Label5 after RUN on 17/08/45, and
# the warning for the entry 1/2/2003, its title and how its message begins.
LANGUAGES = ["C.UTF-8", "id_ID.UTF-8", "jv_ID.UTF-8"]

started = []


def heard_as(expected, name):
    if isinstance(expected, re.Pattern):
        return expected.fullmatch(name) is not None
    return name == expected


def labelled_by(accessible):
    return [relation.getTarget(i).name
            for relation in accessible.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def dump(accessible, depth=0):
    description = f" ({accessible.description!r})" if accessible.description else ""
    relations = "".join(f" [{relation.getRelationType().value_nick}: "
                        + ", ".join(repr(relation.getTarget(i).name) for i in range(relation.getNTargets())) + "]"
                        for relation in accessible.getRelationSet())
    print(f"{'  ' * depth}{accessible.getRoleName()} {accessible.name!r}{description}{relations}")
    for child in accessible:
        dump(child, depth + 1)


class Program:
    def __init__(self, lang):
        env = program_environment(lang, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([PROGRAM], env=env)
        started.append(self.process)
        self.app = wait_for("the program on the AT-SPI bus", self._find_app)
        self.window = wait_for("its window", lambda: self.top_level("frame"))

    def _find_app(self):
        status = self.process.poll()
        if status is not None:
            raise RuntimeError(f"the program ended with status {status} before it reached the AT-SPI bus")
        return find_application(lambda app: app.get_process_id() == self.process.pid)

    def top_level(self, role):
        self.app.clear_cache()
        for window in self.app:
            try:
                if window is not None and window.getRoleName() == role:
                    return window
            except GLib.GError:  # closed while the list was read
                pass
        return None

    def at(self, control):
        self.window.clear_cache()
        for child in self.window:
            extents = child.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            if (extents.x, extents.y) == PLACE[control]:
                return child
        raise RuntimeError(f"no {control} at {PLACE[control]}")

    def press(self, button):
        # By the role itself, not its name: "push button" on Debian 12's AT-SPI, "button" on Debian 13's.
        next(child for child in self.window if child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name == button) \
            .queryAction().doAction(0)

    def run(self, entry):
        self.at("Text1").queryEditableText().setTextContents(entry)
        self.press("RUN")

    def exit(self):
        self.press("EXIT")
        check_ended_by_exit(self.process)


def check_results():
    program = Program("C.UTF-8")
    check(f"the window is heard as a frame named {WINDOW_TITLE!r}", program.window.name == WINDOW_TITLE)
    for control, _place, role, caption, before, _after, description in HEARD:
        accessible = program.at(control)
        name = accessible.name
        check(f"{control} has the role {role!r}, not {accessible.getRoleName()!r}", accessible.getRoleName() == role)
        check(f"{control} before RUN is heard as {before!r}, not {name!r}", heard_as(before, name))
        check(f"{control} is described as {description!r}, not {accessible.description!r}",
              accessible.description == description)
        expected = [caption] if caption else []
        check(f"{control} is labelled by {expected}, not {labelled_by(accessible)}", labelled_by(accessible) == expected)

    program.run("17/08/45")
    wait_for("RUN's results", lambda: program.at("Label4").name.endswith("Jum'at"))
    wait_for("the clock's first tick", lambda: re.fullmatch(f"Time: {TIME}", program.at("Label6").name))
    dump(program.app)
    for control, _place, _role, _caption, before, after, _description in HEARD:
        expected = before if after is None else after
        name = program.at(control).name
        check(f"{control} after RUN is heard as {expected!r}, not {name!r}", heard_as(expected, name))
    program.exit()


def check_language(lang):
    said = said_in(lang)
    result, title, message = said["Label5 after RUN on 17/08/45"], said["warning's title"], said["warning for 1/2/2003"]
    program = Program(lang)
    program.run("17/08/45")
    name = wait_for("RUN's results", lambda: (name := program.at("Label5").name).endswith("Legi") and name)
    check(f"under LANG={lang} Label5 is heard as {result!r}, not {name!r}", name == result)

    program.run("1/2/2003")
    warning = wait_for("the warning", lambda: program.top_level("alert"))
    check(f"under LANG={lang} the warning is titled {title!r}, not {warning.name!r}", warning.name == title)
    texts = [child.name for child in warning if child.getRoleName() == "label"]
    check(f"under LANG={lang} the warning begins {message!r}: {texts}", any(text.startswith(message) for text in texts))
    pyatspi.findDescendant(warning, lambda accessible: accessible.getRole() == pyatspi.ROLE_PUSH_BUTTON) \
        .queryAction().doAction(0)
    wait_for("the warning to close", lambda: program.top_level("alert") is None)
    program.exit()


try:
    check_results()
    for lang in LANGUAGES:
        check_language(lang)
finally:
    for process in started:
        if process.poll() is None:
            process.kill()
            process.wait()

if failures:
    sys.exit(1)
print("PASS: accessibility")
