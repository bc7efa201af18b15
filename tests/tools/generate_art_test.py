#!/usr/bin/env python3
"""Breaks the committed pictures one way at a time in a copy of the content and expects the art
check to name the file; then regenerates the copy and expects it to match again."""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
TOOL = os.path.join(ROOT, 'tools', 'art', 'generate_art.py')
ATLAS = 'Images/Atlases/MainAtlas'


def edit(path):
    with open(path, 'a', encoding='utf-8') as f:
        f.write('<!-- touched by hand -->\n')


# (what is done to the copy, the file the check must name, the words it must use)
CASES = [
    (lambda root: edit(os.path.join(root, ATLAS, 'item_12.svg')), ATLAS + '/item_12.svg', 'differs'),
    (lambda root: os.remove(os.path.join(root, ATLAS, 'chara_7_up_3.svg')), ATLAS + '/chara_7_up_3.svg', 'missing'),
    (lambda root: shutil.copy(os.path.join(root, ATLAS, 'item_1.svg'), os.path.join(root, ATLAS, 'item_80.svg')),
     ATLAS + '/item_80.svg', 'stale'),
    (lambda root: os.remove(os.path.join(root, 'Images/Raw/ending_2.svg')), 'Images/Raw/ending_2.svg', 'missing'),
    (lambda root: edit(os.path.join(root, 'Images/Atlases/MainAtlas.spriteatlas')),
     'Images/Atlases/MainAtlas.spriteatlas', 'differs'),
]


def check(assets):
    r = subprocess.run([sys.executable, TOOL, assets, '--check'], capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, 'assets')
        for n, (damage, file, words) in enumerate(CASES):
            shutil.rmtree(copy, ignore_errors=True)
            shutil.copytree(os.path.join(ROOT, 'assets'), copy)
            damage(copy)
            code, out = check(copy)
            line = next((l for l in out.splitlines() if l.startswith(file + ':')), '')
            if code == 0 or words not in line:
                failures.append('case %d: expected "%s: ... %s" in:\n%s' % (n + 1, file, words, out))
        # Writing the pictures again mends the last copy.
        subprocess.run([sys.executable, TOOL, copy], capture_output=True, text=True, check=True)
        code, out = check(copy)
        if code != 0:
            failures.append('regenerated copy still differs:\n' + out)
    for f in failures:
        print(f)
    print('%d passed, %d failed' % (len(CASES) + 1 - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
