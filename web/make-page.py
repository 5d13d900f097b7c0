#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
"""Writes the page's generated files from the window's form and the translations.

    make-page.py --form window/form1.ui --translations translations --languages LANGUAGE... --script web/page.js
                 --style web/page.css --template web/index.html.in --version 1.0.0
                 --description TEXT --name NAME --out DIR

- index.html: the template without its comments, with Form1 written in:
  each control an element whose id is its name, in the order of its place
  (top to bottom, left to right), which must be the form's tab order for
  those that take the focus;
- page.css: the page's style without its comments, then the form as a grid
  with a line at each edge of a control, each track at least as large as
  the form has it (16 pixels of the form, 15 twips each, to the em of the
  form's font) and larger where what it holds is, and each control in the
  area of its place, with its alignment and font where the form gives one:
  one style sheet, which the page waits for;
- texts.js: the catalogue, each language's translation of every text that
  the page shows or a screen reader hears, from translations/*.ts;
- manifest.webmanifest: named by the form's caption.

It fails, saying why, where a text that the page or its script uses
(data-tr in the page, tr() in the script) has no translation in a language.
"""
import argparse
import html
import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

# The program's texts and Qt's own that the page uses, in each language,
# from these files.
TRANSLATION_FILES = ('ambrelune_{}.ts', 'qtbase_{}.ts', 'page_{}.ts')


def fail(message):
    sys.exit(f'make-page.py: {message}')


def prop(widget, name):
    return widget.find(f"property[@name='{name}']")


def text_of(widget, name):
    element = prop(widget, name)
    return None if element is None else element.findtext('string', default='')


class Control:
    def __init__(self, widget):
        self.kind = widget.get('class')
        self.name = widget.get('name')
        rect = prop(widget, 'geometry').find('rect')
        self.x, self.y, self.width, self.height = (int(rect.findtext(k)) for k in ('x', 'y', 'width', 'height'))
        self.text = text_of(widget, 'text') or ''
        heard = prop(widget, 'accessibleName')
        # A name to translate: the form marks the fixed ones notr.
        self.heard = None if heard is None or heard.find('string').get('notr') == 'true' else heard.findtext('string')
        self.buddy = prop(widget, 'buddy')
        self.buddy = None if self.buddy is None else self.buddy.findtext('cstring')
        self.heading = prop(widget, 'heading') is not None
        font = prop(widget, 'font')
        self.font = None if font is None else font.find('font')
        size = prop(widget, 'pointSizeF')
        self.point_size = size.findtext('double') if size is not None else None
        if self.font is not None and self.point_size is None:
            self.point_size = self.font.findtext('pointsize')
        alignment = prop(widget, 'alignment')
        alignment = '' if alignment is None else alignment.findtext('set')
        self.align = 'center' if 'AlignHCenter' in alignment else 'right' if 'AlignRight' in alignment else None

    @property
    def takes_focus(self):
        return self.kind in ('QLineEdit', 'QPushButton')

    def element(self):
        caption = html.escape(self.text, quote=False)
        if self.kind == 'QLineEdit':
            # A QLineEdit's own limit, which also bounds what the reckoning reads.
            return (f'<input id="{self.name}" type="text" size="10" maxlength="32767" autocomplete="off" autocapitalize="off"'
                    ' spellcheck="false" enterkeyhint="done">')
        if self.kind == 'QPushButton':
            return f'<button id="{self.name}" type="button">{caption}</button>'
        if self.kind != 'QLabel':
            fail(f'{self.name}: the page has no element for a {self.kind}')
        if self.buddy:
            return f'<label id="{self.name}" for="{self.buddy}">{caption}</label>'
        if self.heading:
            return f'<h1 id="{self.name}">{caption}</h1>'
        if self.heard is not None:
            # Shown and heard apart, as the window's label and its accessible name.
            return (f'<p id="{self.name}"><span aria-hidden="true">{caption}</span>'
                    f'<span class="heard" data-tr="Form1">{html.escape(self.heard, quote=False)}</span></p>')
        return f'<p id="{self.name}">{caption}</p>'

    def style(self, columns, rows):
        """Its area in the form's grid, COLUMNS and ROWS being the places of
        the grid's lines, with its alignment and font."""
        rules = [f'grid-area:{rows.index(self.y) + 1}/{columns.index(self.x) + 1}/'
                 f'{rows.index(self.y + self.height) + 1}/{columns.index(self.x + self.width) + 1}']
        if self.align:
            rules.append(f'text-align:{self.align}')
        if self.font is not None:
            family = self.font.findtext('family')
            if self.point_size:
                # A point is 4/3 of a pixel at 96 dots per inch.
                rules.append(f'font-size:{pixels(float(self.point_size) * 4 / 3)}')
            if family:
                rules.append(f'font-family:"{family}",sans-serif')
            if self.font.findtext('bold') == 'true':
                rules.append('font-weight:700')
        return f'#{self.name}{{{";".join(rules)}}}'


def pixels(count):
    """COUNT of the form's pixels, in ems of the form's font: 16 to the em,
    one CSS pixel a pixel at the browser's default font size."""
    return f'{float(count) / 16:g}em'


def without_overlaps(controls, width, height):
    """Each control's box cut to the form and off the boxes it overlaps, so
    that no two share a cell of the grid: the upper one ends where the lower
    begins, or, side by side, the left one where the right begins."""
    for control in controls:
        control.width = min(control.width, width - control.x)
        control.height = min(control.height, height - control.y)
    for upper in controls:
        for other in controls:
            overlap = (other is not upper and other.x < upper.x + upper.width and upper.x < other.x + other.width
                       and other.y < upper.y + upper.height and upper.y < other.y + other.height)
            if overlap and other.y > upper.y:
                upper.height = other.y - upper.y
            elif overlap and other.y == upper.y and other.x > upper.x:
                upper.width = other.x - upper.x


def grid(controls, width, height):
    """The form's grid: a line at each edge of a control, each track at
    least as wide or tall as the form has it and as large as what it holds."""
    columns = sorted({0, width} | {c.x for c in controls} | {c.x + c.width for c in controls})
    rows = sorted({0, height} | {c.y for c in controls} | {c.y + c.height for c in controls})
    def tracks(lines):
        return ' '.join(f'minmax({pixels(end - start)},auto)' for start, end in zip(lines, lines[1:]))
    return columns, rows, f'grid-template-columns:{tracks(columns)};grid-template-rows:{tracks(rows)}'


def read_form(path):
    root = ElementTree.parse(path).getroot()
    form = root.find('widget')
    size = prop(form, 'geometry').find('rect')
    controls = sorted((Control(widget) for widget in form.findall('widget')), key=lambda c: (c.y, c.x))
    tab_order = [stop.text for stop in root.iter('tabstop')]
    focus_order = [control.name for control in controls if control.takes_focus]
    if focus_order != tab_order:
        fail(f'{path}: the controls that take the focus stand in the order {focus_order}, not in the tab order {tab_order}')
    return {
        'name': form.get('name'),
        'title': text_of(form, 'windowTitle'),
        'width': int(size.findtext('width')),
        'height': int(size.findtext('height')),
        'controls': controls,
    }


def read_catalogue(folder, languages):
    """{language: {context: {source: translation}}} of the finished translations."""
    catalogue = {}
    for language in languages:
        for name in TRANSLATION_FILES:
            path = os.path.join(folder, name.format(language))
            if not os.path.exists(path):
                fail(f'no {path} for the language {language}')
            for context in ElementTree.parse(path).getroot().iter('context'):
                texts = catalogue.setdefault(language, {}).setdefault(context.findtext('name'), {})
                for message in context.iter('message'):
                    translation = message.find('translation')
                    if translation.get('type') is None and translation.text:
                        texts[message.findtext('source')] = translation.text
    return catalogue


def used_texts(page, script):
    """(context, source) of every text the page marks and the script asks for."""
    used = {(context, html.unescape(source)) for context, source in re.findall(r'data-tr="(\w+)">([^<]*)<', page)}
    calls = re.findall(r"""\btr\('(\w+)', (?:'([^'\\]*)'|"([^"\\]*)")""", script)
    return used | {(context, single or double) for context, single, double in calls}


def page_catalogue(catalogue, used):
    chosen = {}
    for language, contexts in sorted(catalogue.items()):
        for context, source in sorted(used):
            translation = contexts.get(context, {}).get(source)
            if translation is None:
                fail(f'no {language} translation of "{source}" ({context}) in translations/')
            chosen.setdefault(language, {}).setdefault(context, {})[source] = translation
    return chosen


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    for option in ('form', 'translations', 'script', 'style', 'template', 'version', 'description', 'name', 'out'):
        parser.add_argument(f'--{option}', required=True)
    parser.add_argument('--languages', required=True, nargs='+', help='those besides English, the source')
    arguments = parser.parse_args()

    form = read_form(arguments.form)
    with open(arguments.template, encoding='utf-8') as file:
        # The template's comments and the style's are for their readers here.
        template = re.sub(r'<!--.*?-->\n', '', file.read(), flags=re.DOTALL)
    with open(arguments.script, encoding='utf-8') as file:
        script = file.read()
    controls = '\n'.join(control.element() for control in form['controls'])
    page = (template.replace('@FORM@', f'<div id="{form["name"]}">\n{controls}\n</div>')
            .replace('@TITLE@', html.escape(form['title']))
            .replace('@VERSION@', html.escape(arguments.version))
            .replace('@DESCRIPTION@', html.escape(arguments.description)))
    translations = read_catalogue(arguments.translations, arguments.languages)
    catalogue = page_catalogue(translations, used_texts(page, script))

    # What the page says without JavaScript, in every language at once.
    def in_every_language(match):
        source = html.unescape(match.group(1))
        paragraphs = [f'<p lang="en">{match.group(1)}</p>']
        paragraphs += [f'<p lang="{language}">{html.escape(texts["Page"][source], quote=False)}</p>'
                       for language, texts in catalogue.items()]
        return '<noscript>' + ''.join(paragraphs) + '</noscript>'
    page = re.sub(r'<noscript><p data-tr="Page">([^<]*)</p></noscript>', in_every_language, page)

    os.makedirs(arguments.out, exist_ok=True)

    def write(name, text):
        with open(os.path.join(arguments.out, name), 'w', encoding='utf-8') as file:
            file.write(text)

    write('index.html', page)
    with open(arguments.style, encoding='utf-8') as file:
        style = re.sub(r'/\*.*?\*/\s*', '', file.read(), flags=re.DOTALL)
    controls = form['controls']
    without_overlaps(controls, form['width'], form['height'])
    columns, rows, tracks = grid(controls, form['width'], form['height'])
    write('page.css', style + f'#{form["name"]}{{{tracks}}}\n'
          + '\n'.join(control.style(columns, rows) for control in controls) + '\n')
    write('texts.js', '// Written by web/make-page.py from translations/*.ts.\n'
          f'const catalogue = {json.dumps(catalogue, ensure_ascii=False, separators=(",", ":"), sort_keys=True)};\n')
    # The description in each language too, for a browser that shows it when it installs the page.
    described = page_catalogue(translations, {('Metainfo', arguments.description)})
    write('manifest.webmanifest', json.dumps({
        'name': form['title'],
        'short_name': arguments.name,
        'description': arguments.description,
        'description_localized': {language: texts['Metainfo'][arguments.description]
                                  for language, texts in described.items()},
        'id': './',
        'start_url': './',
        'scope': './',
        'display': 'standalone',
        'background_color': '#e8e8e8',
        'theme_color': '#f0f0f0',
        'icons': [
            {'src': 'icons/ambrelune.svg', 'sizes': 'any', 'type': 'image/svg+xml'},
            {'src': 'icons/ambrelune-256.png', 'sizes': '256x256', 'type': 'image/png'},
            {'src': 'icons/ambrelune-128.png', 'sizes': '128x128', 'type': 'image/png'},
            {'src': 'icons/ambrelune-64.png', 'sizes': '64x64', 'type': 'image/png'},
        ],
    }, indent=4, ensure_ascii=False) + '\n')


if __name__ == '__main__':
    main()
