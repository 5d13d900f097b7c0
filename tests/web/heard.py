#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
"""What a blind user hears of the page, with the Orca screen reader as the
judge, as tests/accessibility/check_heard.py hears the desktop program.

On a private X server with Openbox, a D-Bus session and its AT-SPI bus, Orca
starts first, then the browser (Debian's Chromium or Firefox ESR, as a user
starts it: no option that turns its accessibility on) on the page, served
from 127.0.0.1, in the browser's language. Driven from the keyboard, in
English and in Indonesian, Orca must say:

- the entry's name when the page has loaded, with the entry's text;
- the answer once after 17/08/45 and RUN, and never the clock;
- the warning for 1/2/2003 as it opens; Return closes it, and the entry's
  name is said again, with no other control heard on the way.

usage: heard.py SITE_DIR BROWSER, BROWSER being chromium or firefox
"""

import functools
import http.server
import os
import re
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))

from screen_reader import Orca, key, run_session, spoken, start, stop, stop_started, times_heard, xdotool  # noqa: E402
from session import check, failures, find_application, run_in_private_session, said_in, wait_for  # noqa: E402

SITE = os.path.abspath(sys.argv[1])
BROWSER = sys.argv[2]
if BROWSER not in ("chromium", "firefox"):
    sys.exit(__doc__)

run_in_private_session("WEB_HEARD_SESSION", "1280x1024x24")

import pyatspi  # noqa: E402 (it finds the AT-SPI bus through the session started above)

ENTRY_NAME = "Enter the date (dd/mm/yy):"
CLOCK = re.compile(r"\b\d\d:\d\d:\d\d\b")


def serve(folder):
    """The page's folder over HTTP on 127.0.0.1, as a static host serves it."""
    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          ".wasm": "application/wasm", ".js": "text/javascript"}

        def log_message(self, *args):
            pass
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{server.server_port}/"


def start_browser(work, language, url):
    """The browser, with a profile of its own, whose language is the user's."""
    profile = os.path.join(work, "profile")
    os.makedirs(profile)
    environment = dict(LANG=f"{language}.UTF-8" if language != "en" else "C.UTF-8", LANGUAGE=language)
    if BROWSER == "chromium":
        # As root, Chromium runs only without its sandbox; --test-type keeps
        # it from saying so in a bar over the page, which Orca would read.
        sandbox = ["--no-sandbox", "--test-type"] if os.getuid() == 0 else []
        return start(["chromium", *sandbox, f"--user-data-dir={profile}", f"--lang={language}", f"--accept-lang={language}", "--no-first-run",
                      "--no-default-browser-check", "--password-store=basic", "--window-size=1000,800", url],
                     **environment)
    with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
        for name, value in [("intl.accept_languages", f'"{language}"'),
                            ("browser.shell.checkDefaultBrowser", "false"),
                            ("browser.aboutwelcome.enabled", "false"),
                            ("browser.startup.homepage_override.mstone", '"ignore"'),
                            ("datareporting.policy.dataSubmissionEnabled", "false"),
                            ("toolkit.telemetry.reportingpolicy.firstRun", "false")]:
            print(f"user_pref({name!r}, {value});".replace("'", '"'), file=prefs)
    return start(["firefox-esr", "--no-remote", "--profile", profile, "--width", "1000", "--height", "800", url],
                 **environment)


def browser_app():
    return find_application(lambda app: app.name.lower().startswith(BROWSER))


def page_loaded():
    """Whether the browser has finished loading the page: until then a
    screen reader is reading it, not taking keys into the entry."""
    app = browser_app()
    document = app and pyatspi.findDescendant(app, lambda accessible: accessible.getRoleName() == "document web")
    return bool(document) and not document.getState().contains(pyatspi.STATE_BUSY)


def browser_entry_text():
    """The text of the page's entry, as the browser gives it on the AT-SPI
    bus; None until the entry is there."""
    app = browser_app()
    entry = app and pyatspi.findDescendant(
        app, lambda accessible: accessible.name == ENTRY_NAME and accessible.getRoleName() == "entry")
    return entry.queryText().getText(0, -1) if entry else None


def type_text(orca, text):
    """Types into the entry; done once the entry holds the text and Orca has
    taken in what the typing did to it, as a listener waits to. On a busy
    machine Orca may handle the entry's events after the focus has left it
    (a Tab pressed at once): it takes a caret moved in the entry for the
    focus coming back to it, and says nothing when the focus does come back."""
    since = len(orca.log_text())
    xdotool("type", "--delay", "80", text)
    wait_for(f"the entry to hold {text!r}", lambda: browser_entry_text() == text)
    orca.wait_caught_up(since, f"object:text-caret-moved for [entry: '{ENTRY_NAME}']")


def heard_since(orca, count, text):
    """Until Orca says text in a line after the first count lines it spoke."""
    wait_for(f"Orca to say {text!r}", lambda: any(text in line for line in spoken(orca.log)[count:]), 60)


def check_page(work, language):
    said = said_in(language)
    answer, warning = said["answer to RUN on 17/08/45"], said["warning for 1/2/2003"]
    # Chromium tells the screen reader that the page has loaded once more a
    # few seconds after it has, as it adds the page's memory use to the
    # tab's name; Orca, by default, then reads the page over from the focus
    # whenever that is not in a field, and a key pressed meanwhile stops the
    # reading where it was and moves the focus there. Its reading of the
    # page as it loads is not under test: it is off, and every key reaches
    # what has the focus.
    orca = Orca(work, sayAllOnLoad=False)
    browser = start_browser(work, language, serve(SITE))
    orca.wait_heard(ENTRY_NAME, seconds=120)
    wait_for("the page to finish loading", page_loaded, 60)
    # The entry may have the focus before the reckoning has written today's
    # date into it: Orca then says the date as it comes.
    today = wait_for("today's date in the entry", browser_entry_text)
    orca.wait_heard(today)

    # Today's date is selected: typing replaces it.
    type_text(orca, "17/08/45")
    key("Tab")
    orca.wait_heard("RUN")
    heard_before = len(spoken(orca.log))
    key("Return")
    heard_since(orca, heard_before, answer)

    # As a listener does, the date is typed once Orca has said where the
    # focus is.
    heard_before = len(spoken(orca.log))
    key("shift+Tab")
    heard_since(orca, heard_before, ENTRY_NAME)
    type_text(orca, "1/2/2003")
    key("Tab", "Return")
    orca.wait_heard(warning)
    heard_before = len(spoken(orca.log))
    key("Return")
    heard_since(orca, heard_before, ENTRY_NAME)
    closing = spoken(orca.log)[heard_before:]
    on_the_way = closing[:next(n for n, line in enumerate(closing) if ENTRY_NAME in line)]
    check(f"in {BROWSER} in {language}, the focus goes from the warning to the entry, not by {on_the_way}",
          not any("button" in line for line in on_the_way))

    stop(browser)
    lines = orca.end()
    times = times_heard(lines, answer)
    check(f"in {BROWSER} in {language}, Orca says {answer!r} once after RUN, not {times} times", times == 1)
    clock = [line for line in lines if CLOCK.search(line)]
    check(f"in {BROWSER} in {language}, Orca does not read the clock as it ticks: {clock}", not clock)


window_manager = start(["openbox"])
try:
    for language in ("en", "id"):
        run_session(check_page, language)
finally:
    stop_started()

if failures:
    sys.exit(1)
print(f"PASS: the page heard in {BROWSER}")
