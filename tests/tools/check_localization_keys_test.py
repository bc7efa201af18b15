#!/usr/bin/env python3
"""Runs the localisation-key check over a small made-up tree and over the game's own tree."""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
CHECK = os.path.join(ROOT, 'tools', 'check_localization_keys.py')

TERMS = 'Key,Japanese,English\nSystem/OK,OK,OK\nShop/Greeting,いらっしゃい,\n'

SOURCES = {
    # known key through the lookup, one missing, one without English
    'store/Window.cpp': '#include "foundation/StringExtensions.h"\n'
                        'auto a = StringExtensions::Localized("System/OK");\n'
                        'auto b = StringExtensions::Localized("Store/Missing");\n'
                        'auto c = StringExtensions::Localized("Shop/Greeting");\n'
                        '// Localized("Comment/Ignored") is only a comment\n',
    # a key kept in a constant, in an area the terms do not have yet, next to look-ups that are not keys
    'town/Menu.cpp': 'constexpr const char* Title = "Menu/Title";\n'
                     'auto label = transform()->Find("Frame/Label");\n'
                     'auto window = Load("Prefabs/MenuWindow.prefab");\n'
                     'auto text = StringExtensions::Localized(Title);\n',
    # no look-up in the file: an unknown-area path is not taken for a key
    'collecting/Paths.cpp': 'auto node = root->Find("Stage/Group");\nauto other = "Battle/Field";\n',
}


def run(root):
    result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return result.returncode, result.stdout


def main():
    failures = []
    code, out = run(ROOT)
    if code != 0:
        failures.append('the game\'s own code asks for missing terms:\n' + out)
    with tempfile.TemporaryDirectory() as tmp:
        os.makedirs(os.path.join(tmp, 'assets', 'Localization'))
        with open(os.path.join(tmp, 'assets', 'Localization', 'terms.csv'), 'w', encoding='utf-8') as f:
            f.write(TERMS)
        for name, text in SOURCES.items():
            path = os.path.join(tmp, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
        code, out = run(tmp)
        if code == 0:
            failures.append('the made-up tree passed:\n' + out)
        for expected in ('store/Window.cpp:3: "Store/Missing" is not in',
                         'store/Window.cpp:4: "Shop/Greeting" has no English text',
                         'town/Menu.cpp:1: "Menu/Title" is not in'):
            if expected not in out:
                failures.append('expected "%s" in:\n%s' % (expected, out))
        for unexpected in ('System/OK', 'Comment/Ignored', 'Frame/Label', 'Prefabs/', 'Stage/Group', 'Battle/Field'):
            if unexpected in out:
                failures.append('"%s" should not be reported:\n%s' % (unexpected, out))
    for f in failures:
        print(f)
    print('%d passed, %d failed' % (1 if not failures else 0, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
