# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
"""What the screen reader's tests share: a private session to run in, the
texts the program says in each language, and checks that are counted rather
than stopping at the first failure."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

failures = []


def run_in_private_session(marker, screen):
    """Runs the calling script again on a private X server of the given
    screen size ("800x600x24"), in a D-Bus session of its own and so with an
    AT-SPI bus of its own, and exits with its status. Returns at once inside
    that session, which the environment variable `marker` tells.

    The X server never resets: a short-lived client, such as the AT-SPI bus
    launcher or xdotool, leaving just as the program connects would otherwise
    be the server's last client, and the reset would drop the program."""
    if marker in os.environ:
        return
    runtime_dir = tempfile.mkdtemp()
    session = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir)
    session[marker] = "1"
    try:
        # -nolisten local: the screen's socket only in this system's /tmp,
        # none in the abstract namespace, which every Debian root on the
        # machine shares with it: tests in two roots at once, each with
        # display :99, reach each their own.
        sys.exit(subprocess.call(["xvfb-run", "--auto-servernum",
                                  f"--server-args=-screen 0 {screen} -noreset -nolisten local",
                                  "dbus-run-session", "--", sys.executable, os.path.abspath(sys.argv[0]),
                                  *sys.argv[1:]],
                                 env=session, stdin=subprocess.DEVNULL))
    finally:
        shutil.rmtree(runtime_dir)


def program_environment(lang, **env):
    """The environment of a user who sets LANG and nothing else of the
    locale, with the program on the private X server."""
    clean = {key: value for key, value in os.environ.items() if key not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    clean.update(LANG=lang, QT_QPA_PLATFORM="xcb", **env)
    return clean


def caption():
    """The window's caption, by which the tests find the window: FORM1_CAPTION,
    which CTest sets from the form (tests/caption.cmake), as does what runs
    the tests without it (`cmake -P tests/caption.cmake`)."""
    if not os.environ.get("FORM1_CAPTION"):
        sys.exit("FORM1_CAPTION, the window's caption, is not set: cmake -P tests/caption.cmake gives it")
    return os.environ["FORM1_CAPTION"]


def said_in(lang):
    """What the program says under LANG=lang, from the file that the window's
    test reads too: its texts for the language, keyed by what each is."""
    language = "en" if lang.startswith("C.") else lang.split("_")[0]
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "translations", "expected.json"),
              encoding="utf-8") as file:
        return json.load(file)[language]


def find_application(matches):
    """The first application on the AT-SPI bus that matches, or None."""
    import pyatspi  # only inside the private session: it finds the bus as it loads
    return next((app for app in pyatspi.Registry.getDesktop(0) if app is not None and matches(app)), None)


def check(what, condition):
    if not condition:
        failures.append(what)
        print(f"FAIL: {what}", file=sys.stderr)


def check_ended_by_exit(process):
    """After EXIT: the program must end, and with status 0."""
    try:
        status = process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        raise RuntimeError("EXIT did not end the program")
    check(f"EXIT ends the program with status 0, not {status}", status == 0)


def wait_for(what, find, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    raise RuntimeError(f"timed out waiting for {what}")
