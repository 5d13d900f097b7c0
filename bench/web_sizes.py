#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ambrelune authors
# SPDX-License-Identifier: MIT
"""What a first visit downloads, and where a WebAssembly module's bytes come from.

    web_sizes.py download NAME=FOLDER...   each page's files, compressed as a host sends them
    web_sizes.py libraries NAME=MAP...     each module's code and data by library, from its link map

A first visit downloads each of the page's files once: those a host
compresses (text and WebAssembly) counted at gzip -9 and at brotli's best,
the images as they are. The .gz and .br files beside them are the same
bytes again, and not counted.

The link map is the one wasm-ld writes (--Map): each function and data
item with its size and the object or archive member it came from, before
emscripten's optimiser shrinks the whole; the shares hold, the sums are
larger than the module.
"""
import collections
import gzip
import os
import re
import subprocess
import sys

COMPRESSED_BY_HOSTS = {'.html', '.js', '.mjs', '.css', '.wasm', '.webmanifest', '.json', '.svg', '.txt'}


def page_files(folder):
    for directory, _, names in os.walk(folder):
        for name in sorted(names):
            if not name.endswith(('.gz', '.br')):
                yield os.path.join(directory, name)


def download(folder):
    raw = gzipped = brotli = 0
    for path in page_files(folder):
        with open(path, 'rb') as file:
            data = file.read()
        raw += len(data)
        if os.path.splitext(path)[1] in COMPRESSED_BY_HOSTS:
            gzipped += len(gzip.compress(data, compresslevel=9, mtime=0))
            brotli += len(subprocess.run(['brotli', '--best', '--stdout'], input=data,
                                         capture_output=True, check=True).stdout)
        else:
            gzipped += len(data)
            brotli += len(data)
    return raw, gzipped, brotli


# An archive's file name to what it holds; anything else is named by its file.
LIBRARIES = [
    (r'libQt6Widgets', 'Qt Widgets'),
    (r'libQt6Gui', 'Qt Gui (painting, text, fonts, images, events)'),
    (r'libQt6Core', 'Qt Core (strings, locale, dates, objects, events)'),
    (r'libQWasmIntegrationPlugin|qwasm', "Qt's wasm platform"),
    (r'Harfbuzz', 'HarfBuzz'),
    (r'Freetype', 'FreeType'),
    (r'Libpng', 'libpng'),
    (r'Pcre2', 'PCRE2'),
    (r'Zlib', 'zlib'),
    (r'libc\+\+|libc\+\+abi', 'the C++ runtime'),
    (r'libc\b|libc-|libc\.a|dlmalloc|compiler_rt|libstubs|libnoexit', 'the C runtime'),
    (r'libcalendar|libwindow|/app/|/bench/|ambrelune|bare_window', 'the program'),
]


def library_of(source):
    archive = re.match(r'(.*?)\(([^()]*)\)$', source)
    name = archive.group(1) if archive else source
    for pattern, library in LIBRARIES:
        if re.search(pattern, name):
            return library
    return os.path.basename(name)


def libraries(map_path):
    """Bytes by section (CODE, DATA) and library, from a wasm-ld map: columns
    of address, offset and size, then a section's name or a data segment's,
    or indented once an input as FILE:(NAME), or twice a symbol of it."""
    sizes = collections.defaultdict(collections.Counter)
    section = None
    with open(map_path, encoding='utf-8', errors='replace') as file:
        next(file)
        for line in file:
            size, text = int(line[17:26], 16), line[27:].rstrip('\n')
            if not text.startswith(' '):
                # The data section's segments (.rodata, .data, .bss) are in it.
                section = section if text.startswith('.') else text
            elif section in ('CODE', 'DATA') and not text.startswith(' ' * 16):
                sizes[section][library_of(text.strip().rsplit(':(', 1)[0])] += size
    return sizes


def main(arguments):
    if len(arguments) < 2 or arguments[0] not in ('download', 'libraries') or not all('=' in a for a in arguments[1:]):
        print(__doc__.split('\n\n')[1], file=sys.stderr)
        return 2
    pairs = [argument.split('=', 1) for argument in arguments[1:]]
    if arguments[0] == 'download':
        print('A first visit downloads (each file once):')
        sizes = [(name, *download(folder)) for name, folder in pairs]
        first_name, _, first_gzipped, first_brotli = sizes[0]
        for name, raw, gzipped, brotli in sizes:
            ratio = '' if name == first_name else \
                f'; {first_name} / {name}: {first_gzipped / gzipped:.2f}x, {first_brotli / brotli:.2f}x'
            print(f'  {name}: {gzipped:,} bytes with gzip -9, {brotli:,} with brotli ({raw:,} uncompressed){ratio}')
        return 0
    for name, map_path in pairs:
        sizes = libraries(map_path)
        print(f'{name}, by library, before the optimiser (kB):')
        for section in ('CODE', 'DATA'):
            total = sum(sizes[section].values())
            print(f'  {section.lower()} {total / 1000:,.0f}: ' + ', '.join(
                f'{library} {size / 1000:,.0f}' for library, size in sizes[section].most_common(12)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
