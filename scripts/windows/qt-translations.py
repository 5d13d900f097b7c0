# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
"""Qt's translations of its own texts, in every language Qt has, cut to the
parts of Qt that the window shows: the message box and its buttons, the
entry's context menu with its shortcuts and its Unicode control characters,
the names a screen reader gives the controls' actions, and the layout
direction of each language. The rest (file and print dialogs, networking,
and so on) is three quarters of each file. lconvert filters messages by
their state, not by their context: each .qm goes through it to a .ts and back.

usage: python3 scripts/windows/qt-translations.py QT_DIR OUT_DIR
"""
import pathlib
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

SHOWN = {"QMessageBox", "QDialogButtonBox", "QPlatformTheme", "QLineEdit", "QShortcut", "QUnicodeControlCharacterMenu",
         "QAccessibleActionInterface", "QGuiApplication", "QApplication", "QWidget"}
LCONVERT = "/usr/lib/qt6/bin/lconvert"

qt_dir, out_dir = map(pathlib.Path, sys.argv[1:])
out_dir.mkdir(parents=True, exist_ok=True)
for qm in sorted((qt_dir / "translations").glob("qtbase_*.qm")):
    ts = ElementTree.fromstring(subprocess.run([LCONVERT, "-i", qm, "-of", "ts"], capture_output=True, check=True).stdout)
    for context in ts.findall("context"):
        if context.findtext("name") not in SHOWN:
            ts.remove(context)
    subprocess.run([LCONVERT, "-if", "ts", "-i", "-", "-of", "qm", "-o", out_dir / qm.name], check=True,
                   input=ElementTree.tostring(ts, encoding="utf-8", xml_declaration=True))
