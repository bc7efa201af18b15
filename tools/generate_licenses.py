#!/usr/bin/env python3
"""Copies the licence notice of every Debian package the game ships into the content.

    python3 tools/generate_licenses.py [ASSETS_DIR]           write Licenses/
    python3 tools/generate_licenses.py [ASSETS_DIR] --check   compare with the files on disk

A package of tools/debian-packages.txt is shipped unless it is listed in BUILD_ONLY (tools for the
build, the tests and the content). Each shipped package's /usr/share/doc/<package>/copyright is
copied verbatim to Licenses/<package>.txt; Licenses/index.txt lists them with their headings in the
order the licence window shows them.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PACKAGES = os.path.join(HERE, 'debian-packages.txt')
DOC = '/usr/share/doc'
BUILD_ONLY = {'build-essential', 'cmake', 'ninja-build', 'pkg-config', 'git', 'googletest', 'libgtest-dev',
              'libgmock-dev', 'libbenchmark-dev', 'python3', 'lame'}
HEADINGS = {
    'libsdl2-dev': 'SDL2', 'libsdl2-image-dev': 'SDL2_image', 'libsdl2-ttf-dev': 'SDL2_ttf',
    'libsdl2-mixer-dev': 'SDL2_mixer', 'libfontconfig-dev': 'Fontconfig', 'fonts-noto-cjk': 'Noto Sans CJK',
    'libcurl4-openssl-dev': 'libcurl', 'nlohmann-json3-dev': 'JSON for Modern C++',
    'libcpp-httplib-dev': 'cpp-httplib', 'libsqlite3-dev': 'SQLite', 'libssl-dev': 'OpenSSL',
}


def shipped_packages():
    with open(PACKAGES, encoding='utf-8') as f:
        names = [line.split('#', 1)[0].strip() for line in f]
    return [n for n in names if n and n not in BUILD_ONLY]


def installed_notice(package):
    path = os.path.join(DOC, package, 'copyright')
    if not os.path.isfile(path):
        return None
    with open(path, 'rb') as f:
        return f.read()


def plan():
    """{relative path: bytes} of the Licenses folder; raises SystemExit for a notice not installed."""
    out, index, missing = {}, ['# Licence notices of the shipped packages: file, a tab, the heading.'], []
    for package in shipped_packages():
        notice = installed_notice(package)
        if notice is None:
            missing.append(package)
            continue
        out['Licenses/%s.txt' % package] = notice
        index.append('%s.txt\t%s (%s)' % (package, HEADINGS.get(package, package), package))
    if missing:
        raise SystemExit('no installed copyright file for: ' + ', '.join(missing))
    out['Licenses/index.txt'] = ('\n'.join(index) + '\n').encode('utf-8')
    return out


def problems(root):
    """What differs between the content and the installed notices (for the content check)."""
    found = []
    for package in shipped_packages():
        path = os.path.join(root, 'Licenses', package + '.txt')
        if not os.path.isfile(path):
            found.append('Licenses: shipped package %s has no licence text' % package)
            continue
        notice = installed_notice(package)
        with open(path, 'rb') as f:
            if notice is not None and f.read() != notice:
                found.append('Licenses/%s.txt differs from %s/%s/copyright' % (package, DOC, package))
    return found


def main(argv):
    args = [a for a in argv if not a.startswith('--')]
    root = args[0] if args else os.path.join(HERE, '..', 'assets')
    files = plan()
    if '--check' in argv:
        bad = []
        for rel, data in files.items():
            path = os.path.join(root, rel)
            if not os.path.isfile(path) or open(path, 'rb').read() != data:
                bad.append(rel)
        if bad:
            print('out of date: ' + ', '.join(bad))
            return 1
        return 0
    for rel, data in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f:
            f.write(data)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
