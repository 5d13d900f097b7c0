#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
"""Fails where two items of one menu or dialog take the same access key.

The items of one menu or dialog are the messages of one Qt context (the
entry's context menu is QLineEdit's); their access key is the letter after
'&' ('&&' is an ampersand). It reads every catalogue in the folder, the
English sources among them, and counts the translations that ship, that is
those neither unfinished nor gone from the sources.

usage: check_access_keys.py TRANSLATIONS_DIR
"""
import glob
import os
import re
import sys
from xml.etree import ElementTree

# '&&' is a literal ampersand; a lone '&' before a letter marks its key.
ACCESS_KEY = re.compile(r'&(&|\S)')


def access_key(text):
    for mark in ACCESS_KEY.finditer(text):
        if mark.group(1) != '&':
            return mark.group(1).casefold()
    return None


def texts(path):
    """(language, context, text) of each source and shipped translation in a catalogue."""
    language = re.sub(r'^.*_|\.ts$', '', os.path.basename(path))
    root = ElementTree.parse(path).getroot()
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            yield 'en', name, message.findtext('source')
            translation = message.find('translation')
            if translation is not None and translation.get('type') is None and translation.text:
                yield language, name, translation.text


def main():
    paths = sorted(glob.glob(os.path.join(sys.argv[1], '*.ts')))
    if not paths:
        sys.exit(f'FAIL: no catalogues in {sys.argv[1]}')
    # {(language, context): {key: [texts]}}, each text once, though the
    # English sources come again in every language's catalogue.
    keys = {}
    for path in paths:
        for language, context, text in texts(path):
            key = access_key(text)
            if key is not None:
                taken = keys.setdefault((language, context), {}).setdefault(key, [])
                if text not in taken:
                    taken.append(text)
    clashes = [f'FAIL: {language}, {context}: {", ".join(taken)} share the access key {key.upper()}'
               for (language, context), by_key in sorted(keys.items())
               for key, taken in sorted(by_key.items()) if len(taken) > 1]
    for clash in clashes:
        print(clash, file=sys.stderr)
    if clashes:
        sys.exit(1)
    print(f'PASS: no two items of one context share an access key in {len(paths)} catalogues')


if __name__ == '__main__':
    main()
