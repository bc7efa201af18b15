#!/usr/bin/env python3
"""Checks that every localisation key the game's code asks for has a text in both languages.

    python3 tools/check_localization_keys.py [REPO_ROOT]

A key is a string literal of the form "Area/Key" (asset addresses aside) that the code passes to a
lookup (Localized, GetLocalizedString, L10n().Find), that names an area the terms file uses, or that
sits in a file that looks terms up (a key kept in a constant before the lookup, in a new area).
Keys the code builds at run time ("ItemSort/" + name) are out of reach here; the content check
keeps the full list of those.
"""
import csv
import os
import re
import sys

SOURCE_FOLDERS = ['foundation', 'data', 'store', 'collecting', 'town', 'story', 'menu', 'services', 'app']
TERMS = os.path.join('assets', 'Localization', 'terms.csv')
ASSET_FOLDERS = ('MasterData/', 'Prefabs/', 'Images/', 'Audios/', 'TalkEvents/', 'Localization/')

KEY = re.compile(r'^[A-Z][A-Za-z0-9]*/[A-Za-z0-9_]+$')
LOOKUP = re.compile(r'(?:\b(?:Localized|GetLocalizedString)|\bL10n\s*\(\s*\)\s*\.\s*Find)\s*\(\s*"((?:[^"\\]|\\.)*)"')
# A child-object path handed to Find ("Frame/Label") looks like a key but is not one.
CHILD_PATH = re.compile(r'\bFind\s*\(\s*$')
LOOKS_UP = re.compile(r'\b(?:Localized|GetLocalizedString)\s*\(|\bL10n\s*\(\s*\)\s*\.\s*Find\s*\(')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def strip_comments(text):
    # Keeps string literals (and the line count) while blanking comments.
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            chunk = text[i:n if j < 0 else j + 2]
            out.append('\n' * chunk.count('\n'))
            i = n if j < 0 else j + 2
        elif text[i] == '"':
            m = re.compile(r'"(?:[^"\\\n]|\\.)*"').match(text, i)
            end = m.end() if m else i + 1
            out.append(text[i:end])
            i = end
        elif text[i] == "'":
            m = re.compile(r"'(?:[^'\\\n]|\\.)*'").match(text, i)
            end = m.end() if m else i + 1
            out.append(text[i:end])
            i = end
        else:
            out.append(text[i])
            i += 1
    return ''.join(out)


def load_terms(root):
    path = os.path.join(root, TERMS)
    terms = {}
    with open(path, encoding='utf-8-sig', newline='') as f:
        for row in csv.DictReader(f):
            terms[row['Key']] = row
    return terms


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    try:
        terms = load_terms(root)
    except (OSError, KeyError) as e:
        print('%s: cannot read the terms (%s)' % (TERMS, e))
        return 1
    areas = {key.split('/', 1)[0] for key in terms}
    problems, used = [], 0
    for folder in SOURCE_FOLDERS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith(('.h', '.cpp')):
                    continue
                path = os.path.join(base, name)
                with open(path, encoding='utf-8', errors='replace') as f:
                    text = strip_comments(f.read())
                keys = set()
                looks_up = LOOKS_UP.search(text) is not None
                for m in LOOKUP.finditer(text):
                    if KEY.match(m.group(1)):
                        keys.add((m.group(1), text.count('\n', 0, m.start()) + 1))
                for m in LITERAL.finditer(text):
                    literal = m.group(1)
                    before = text[max(0, m.start() - 80):m.start()]
                    if CHILD_PATH.search(before) and not re.search(r'\bL10n\s*\(\s*\)\s*\.\s*Find\s*\(\s*$', before):
                        continue
                    if (KEY.match(literal) and not literal.startswith(ASSET_FOLDERS) and
                            (looks_up or literal.split('/')[0] in areas)):
                        keys.add((literal, text.count('\n', 0, m.start()) + 1))
                for key, line in sorted(keys, key=lambda k: k[1]):
                    used += 1
                    rel = os.path.relpath(path, root)
                    row = terms.get(key)
                    if row is None:
                        problems.append('%s:%d: "%s" is not in %s' % (rel, line, key, TERMS))
                        continue
                    for language in ('Japanese', 'English'):
                        if not (row.get(language) or '').strip():
                            problems.append('%s:%d: "%s" has no %s text' % (rel, line, key, language))
    for p in problems:
        print(p)
    if problems:
        print('localisation keys: %d problem(s)' % len(problems))
        return 1
    print('localisation keys: %d uses checked, all defined in both languages' % used)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
