# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
"""Orca as the judge of what a blind user hears, and the keyboard as that
user's: what the screen reader's tests of the program and of the page share.
They run in a private session (session.run_in_private_session)."""

import fcntl
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import tty

from session import failures, find_application, wait_for

started = []


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout.strip()


def key(*keys):
    """Presses each key as a person does, holding it down a moment, though
    not as long as the X server's 660 ms before a held key repeats. Orca 51
    reviews the window only after the key's press is handled; where the
    release comes at once, as xdotool's does, it may be handled first, and
    Orca then takes the review as broken off and starts again at the focus.
    On a busy machine that may still happen."""
    for name in keys:
        xdotool("keydown", name, "sleep", "0.3", "keyup", name, "sleep", "0.08")


def start(command, **env):
    process = subprocess.Popen(command, env=dict(os.environ, **env), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    started.append(process)
    return process


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def stop_started():
    for process in reversed(started):
        stop(process)


def run_session(step, *args):
    """Runs step(work, *args) with a folder of its own for Orca's settings
    and log. Where a check in it failed, or HEARD_VERBOSE is set, prints
    every line Orca said."""
    work = tempfile.mkdtemp()
    failed_before = len(failures)
    try:
        step(work, *args)
    except Exception:
        failures.append(" ".join(["the session", *map(str, args)]))
        raise
    finally:
        if len(failures) > failed_before or os.environ.get("HEARD_VERBOSE"):
            print("Orca said:", *spoken(os.path.join(work, "orca.log")), sep="\n  ", file=sys.stderr)
        shutil.rmtree(work, ignore_errors=True)


class Orca:
    """Orca with a private settings folder and its own log. Orca will not start
    while another Orca of the same user runs, so sessions take turns."""

    LOCK = os.path.join(tempfile.gettempdir(), f"ambrelune-orca-{os.getuid()}.lock")

    def __init__(self, work, **preferences):
        """preferences: those of Orca's settings that differ from its
        defaults, by the names its settings file gives them."""
        self.log = os.path.join(work, "orca.log")
        settings = os.path.join(work, "orca-settings")
        os.makedirs(settings)
        if preferences:
            with open(os.path.join(settings, "user-settings.conf"), "w", encoding="utf-8") as file:
                json.dump({"general": preferences, "pronunciations": {}, "keybindings": {},
                           "profiles": {"default": {"profile": ["Default", "default"]}}}, file)
        self.lock = open(self.LOCK, "w")
        fcntl.flock(self.lock, fcntl.LOCK_EX)
        # Into a file, Orca writes its log 8 kB at a time, and a line it has
        # spoken may reach the file many seconds later, when enough else has
        # been logged; into a terminal, it writes each line at once. It logs
        # into a pseudo-terminal, whose lines are copied into the file as
        # they come.
        terminal, self.terminal_end = os.openpty()
        tty.setraw(self.terminal_end)
        self.copying = threading.Thread(target=copy_into, args=(terminal, self.log), daemon=True)
        self.copying.start()
        # Orca's own language is not under test; no locale need be installed for it.
        self.process = start(["orca", "--debug-file", os.ttyname(self.terminal_end), "-u", settings],
                             LANG="C.UTF-8", LANGUAGE="", GSETTINGS_BACKEND="memory")
        # Qt 6.4 asks whether the session's accessibility is on only when the
        # program starts: a program started before Orca, in a session that
        # never had it on, stays silent. Orca turns it on before it joins the
        # AT-SPI bus.
        wait_for("Orca to join the AT-SPI bus",
                 lambda: self.process.poll() is None and find_application(lambda app: app.name == "orca"))

    def wait_heard(self, text, seconds=60):
        """Until the part of the log written so far has Orca saying the text,
        or a line that matches the pattern."""
        def said(line):
            return text.search(line) if isinstance(text, re.Pattern) else text in line

        def heard():
            status = self.process.poll()
            if status is not None:
                raise RuntimeError(f"Orca ended with status {status}")
            return any(said(line) for line in spoken(self.log))
        wait_for(f"Orca to say {text!r}", heard, seconds)

    def log_text(self):
        return log_text(self.log)

    def wait_caught_up(self, since, event, seconds=60):
        """Until Orca has queued EVENT (text its log gives an event by, as
        "object:text-caret-moved for [entry: 'Name']") after the first SINCE
        characters of its log, and handled every event queued so far: as
        many dequeued as queued, each begun finished."""
        def caught_up():
            text = self.log_text()
            return (f"EVENT MANAGER: Queued {event}" in text[since:]
                    and text.count("EVENT MANAGER: Queued ") == text.count("EVENT MANAGER: Dequeued ")
                    and text.count("vvvvv START PRIORITY") == text.count("^^^^^ FINISHED PRIORITY"))
        wait_for(f"Orca to handle {event}", caught_up, seconds)

    def end(self):
        stop(self.process)
        # The last of the log is read once no one holds the terminal open.
        os.close(self.terminal_end)
        self.copying.join()
        fcntl.flock(self.lock, fcntl.LOCK_UN)
        self.lock.close()
        return spoken(self.log)


def copy_into(terminal, log):
    """Copies what comes from the terminal into the file log, as it comes,
    until the terminal's other end is closed by all who held it."""
    with open(log, "wb") as file:
        while True:
            try:
                chunk = os.read(terminal, 65536)
            except OSError:
                break
            if not chunk:
                break
            file.write(chunk)
            file.flush()
    os.close(terminal)


def log_text(log):
    """What Orca has logged so far; nothing before it has begun."""
    try:
        with open(log, encoding="utf-8", errors="replace") as file:
            return file.read()
    except FileNotFoundError:
        return ""


def spoken(log):
    """Each line Orca spoke, in order; a line may span several lines of the log."""
    return re.findall(r"SPEECH OUTPUT: '(.*?)'\s?[\[{]", log_text(log), re.DOTALL)


def times_heard(lines, text):
    return sum(text in line for line in lines)
