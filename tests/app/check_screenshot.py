#!/usr/bin/env python3
"""Runs the game headless for a few frames and checks the screenshot it writes.

usage: check_screenshot.py MARQUET OUT.png WIDTH HEIGHT [--frames N] [--min-colors N]
                           [--pixel X,Y,RRGGBB[,TOL]]... [--brightness LO,HI] [--save FILE]
                           [-- extra marquet arguments]
--brightness asks that the frame's mean brightness (0 black .. 1 white) lie between LO and HI,
which tells a scene shown from one half covered by the white fade.
--save starts the run on a data folder holding that save file.
Pixels are counted from the top-left corner of the image.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, width = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or color not in (2, 6) or interlace:
                raise ValueError(f"unsupported PNG layout (depth {depth}, colour type {color}, interlace {interlace})")
            bpp = 3 if color == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if width is None:
        raise ValueError("no IHDR chunk")
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up, upleft = prev[i], prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - upleft
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upleft)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else upleft)
                line[i] = (line[i] + pred) & 0xFF
        rows.append(bytes(line))
        prev = line
    pixels = [[tuple(row[x * bpp:x * bpp + 3]) for x in range(width)] for row in rows]
    return width, height, pixels


def main(argv):
    extra = []
    if "--" in argv:
        extra = argv[argv.index("--") + 1:]
        argv = argv[:argv.index("--")]
    exe, out, width, height = argv[1], argv[2], int(argv[3]), int(argv[4])
    min_colors, pixels, rest, frames, brightness, save = 8, [], argv[5:], 30, None, None
    while rest:
        flag, value, rest = rest[0], rest[1], rest[2:]
        if flag == "--frames":
            frames = int(value)
        elif flag == "--brightness":
            brightness = tuple(float(v) for v in value.split(","))
        elif flag == "--min-colors":
            min_colors = int(value)
        elif flag == "--save":
            save = value
        elif flag == "--pixel":
            parts = value.split(",")
            pixels.append((int(parts[0]), int(parts[1]), parts[2], int(parts[3]) if len(parts) > 3 else 24))
        else:
            raise SystemExit(f"unknown option {flag}")

    if os.path.exists(out):
        os.remove(out)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    with tempfile.TemporaryDirectory(prefix="marquet-shot-") as data_dir:
        if save:
            shutil.copyfile(save, os.path.join(data_dir, "bundle.dat"))
        cmd = [exe, "--frames", str(frames), "--fixed-dt", "--screenshot", out, "--data-dir", data_dir] + extra
        run = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        print(run.stdout, run.stderr, sep="\n")
        raise SystemExit(f"{' '.join(cmd)} exited with {run.returncode}")
    if not os.path.exists(out):
        raise SystemExit(f"no screenshot at {out}")

    w, h, image = read_png(out)
    failures = []
    if (w, h) != (width, height):
        failures.append(f"size {w}x{h}, expected {width}x{height}")
    colors = {p for row in image for p in row}
    if len(colors) < min_colors:
        failures.append(f"only {len(colors)} distinct colours (a blank frame?), expected at least {min_colors}")
    for x, y, hexcolor, tol in pixels:
        want = tuple(int(hexcolor[i:i + 2], 16) for i in (0, 2, 4))
        got = image[y][x] if 0 <= y < h and 0 <= x < w else None
        if got is None or any(abs(a - b) > tol for a, b in zip(got, want)):
            failures.append(f"pixel ({x}, {y}) is {got}, expected {want} within {tol}")
    if brightness:
        mean = sum(sum(p) for row in image for p in row) / (3.0 * 255 * w * h)
        if not brightness[0] <= mean <= brightness[1]:
            failures.append(f"mean brightness {mean:.2f}, expected between {brightness[0]} and {brightness[1]}")
    if failures:
        raise SystemExit("\n".join(failures))
    print(f"{out}: {w}x{h}, {len(colors)} colours, {len(pixels)} pixel checks passed")


if __name__ == "__main__":
    main(sys.argv)
