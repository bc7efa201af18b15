#!/usr/bin/env python3
"""Synthesises every music and effect clip of the game from code (notes, oscillators, envelopes,
seeded noise) into 16-bit mono 44.1 kHz WAV; the ".mp3" clips are then encoded with lame.

  generate_sounds.py [--out DIR] [--only NAME ...] [--jobs N]
  generate_sounds.py --check DIR [--only NAME ...]
                                     regenerate into a temporary folder and compare with DIR

DIR is the content folder's "Audios" (default: assets/Audios beside this script).
The output is the same, byte for byte, on every run.
"""

import argparse
import multiprocessing
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import soundlib as sl  # noqa: E402
import musiclib as ml  # noqa: E402
import sfx  # noqa: E402

LAME = ["lame", "--silent", "--noreplaygain", "-m", "m", "--cbr", "-b", "96", "-q", "2", "--resample", "44.1"]


# ---------------------------------------------------------------- music

def title():
    p = ml.Piece("bgm_title", 124, 4, 62, ml.MAJOR,
                 ["0:M", "7:M", "9:m", "5:M", "0:M", "7:M", "5:M", "7:7"] * 2, 16)
    rh = [[1, 0.5, 0.5, 1, 1], [0.5, 0.5, 1, 0.5, 0.5, 1], [1.5, 0.5, 1, 1], [1, 1, 0.5, 0.5, 1]]
    mel = ml.write_melody(p, rh, 74, 69, 86, plan="ABAC")
    ml.play(p, ml.lead_square, mel, 0.55)
    ml.play(p, ml.bell, mel, 0.25, transpose=12)
    ml.pad_chords(p, ml.pad, 57, 69, 0.8)
    ml.arpeggio(p, ml.harp, [0, 1, 2, 3, 2, 1, 2, 3], 0.5, 62, 79, 0.35)
    ml.bass_line(p, ml.bass_round, [(0, 1, "r"), (1.5, 0.5, "r"), (2, 1, "f"), (3, 1, "o")], 38, 0.75)
    ml.drums(p, "k...s...k.k.s...", gain=0.8, fill="k...s...k.s.ssss")
    ml.drums(p, "h.H.h.H.h.H.h.Ho", gain=0.7)
    return p.render(0.2)


def home():
    p = ml.Piece("bgm_home", 88, 4, 65, ml.MAJOR,
                 ["0:M7", "9:m7", "2:m7", "7:7", "4:m7", "9:m7", "5:M7", "7:sus4",
                  "0:M7", "9:m7", "5:M7", "7:7"], 12)
    rh = [[1.5, 0.5, 2], [1, 1, 1, 1], [2, 1, 1], [1, 0.5, 0.5, 2]]
    mel = ml.write_melody(p, rh, 72, 65, 81, plan="ABA")
    ml.play(p, ml.epiano, mel, 0.7)
    ml.pad_chords(p, ml.pad, 53, 67, 0.7)
    ml.arpeggio(p, ml.epiano, [0, 2, 1, 2], 1.0, 53, 72, 0.22, hold=1.5)
    ml.bass_line(p, ml.bass_pluck, [(0, 2, "r"), (2, 1.5, "f"), (3.5, 0.5, "a")], 36, 0.7)
    ml.drums(p, "c.c.c.c.c.c.c.c.", gain=0.6)
    ml.drums(p, "K.......K.......", gain=0.5)
    return p.render(0.28)


def story():
    p = ml.Piece("bgm_story", 72, 4, 57, ml.MINOR,
                 ["0:m", "8:M", "3:M", "10:M", "5:m", "0:m", "2:dim", "7:M",
                  "0:m", "8:M", "5:m", "7:sus4"], 12)
    rh = [[2, 1, 1], [1, 1, 2], [3, 1], [1.5, 0.5, 1, 1]]
    mel = ml.write_melody(p, rh, 76, 69, 84, plan="ABA")
    ml.play(p, ml.music_box, mel, 0.6)
    ml.pad_chords(p, ml.strings, 52, 67, 0.8)
    ml.arpeggio(p, ml.harp, [0, 1, 2, 1], 1.0, 52, 72, 0.3)
    ml.bass_line(p, ml.bass_round, [(0, 4, "r")], 33, 0.45)
    return p.render(0.34, room=0.85, rms_db=-20.0)


def ending():
    p = ml.Piece("bgm_ending", 76, 4, 58, ml.MAJOR,
                 ["0:M", "7:M", "9:m", "4:m", "5:M", "0:M", "2:m7", "7:sus4",
                  "0:M", "4:m", "5:M", "7:7"], 12)
    rh = [[2, 1, 1], [3, 1], [1, 1, 2], [2, 2]]
    mel = ml.write_melody(p, rh, 70, 65, 82, plan="ABA")
    ml.play(p, ml.lead_brass, mel, 0.7)
    ml.play(p, ml.strings, mel, 0.5, transpose=12)
    ml.pad_chords(p, ml.strings, 53, 70, 1.0)
    ml.arpeggio(p, ml.harp, [0, 1, 2, 3, 4, 3, 2, 1], 0.5, 58, 82, 0.25)
    ml.bass_line(p, ml.bass_round, [(0, 2, "r"), (2, 2, "f")], 34, 0.65)
    for bar in range(p.bars):
        p.add(ml.timpani(p, 34 + (p.chords[bar].root - 58) % 12), bar * 4, 0.5)
    return p.render(0.32, room=0.86)


STORE_CHORDS = ["0:M", "9:m", "2:m", "7:7", "0:M", "4:m", "5:M", "7:7"]


def store():
    p = ml.Piece("bgm_store", 132, 4, 67, ml.MAJOR, STORE_CHORDS * 2, 16)
    rh = [[0.5, 0.5, 1, 0.5, 0.5, 1], [1, 0.5, 0.5, 1, 1], [0.5, 0.5, 0.5, 0.5, 2], [1.5, 0.5, 1, 1]]
    mel = ml.write_melody(p, rh, 79, 71, 88, plan="AABA")
    ml.play(p, ml.marimba, mel, 0.9)
    ml.play(p, ml.lead_flute, mel, 0.25, transpose=12)
    ml.comp(p, ml.guitar, [(0.5, 0.4), (1.5, 0.4), (2.5, 0.4), (3.5, 0.4)], 59, 71, 0.45)
    ml.bass_line(p, ml.bass_round, [(0, 0.9, "r"), (1, 0.9, "f"), (2, 0.9, "o"), (3, 0.5, "f"), (3.5, 0.5, "a")],
                 40, 0.7)
    ml.drums(p, "k...s..kk...s...", gain=0.75, fill="k...s..kk.s.s.ss")
    ml.drums(p, "..h...h...h...h.", gain=0.6)
    return p.render(0.18)


def fever():
    p = ml.Piece("bgm_fever", 176, 4, 67, ml.MAJOR, STORE_CHORDS * 3, 24)
    rh = [[0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1], [0.5, 0.5, 1, 0.5, 0.5, 1], [0.25, 0.25, 0.5, 1, 0.5, 0.5, 1],
          [1, 0.5, 0.5, 0.5, 0.5, 1]]
    mel = ml.write_melody(p, rh, 79, 71, 91, plan="AABAAC")
    ml.play(p, ml.lead_square, mel, 0.5)
    ml.play(p, ml.marimba, mel, 0.5, transpose=-12)
    ml.comp(p, ml.guitar, [(0.5, 0.3), (1.5, 0.3), (2.5, 0.3), (3.5, 0.3)], 59, 71, 0.4)
    ml.bass_line(p, ml.bass_synth, [(i * 0.5, 0.45, "r" if i % 4 != 3 else "o") for i in range(8)], 40, 0.55)
    ml.drums(p, "k...s...k.k.s..s", gain=0.8, fill="k...s...k.s.ssss")
    ml.drums(p, "hHhHhHhHhHhHhHho", gain=0.45)
    return p.render(0.15)


def town():
    p = ml.Piece("bgm_town", 180, 6, 62, ml.MAJOR,
                 ["0:M", "5:M", "0:M", "7:M", "9:m", "5:M", "2:m", "7:7"] * 2, 16)
    rh = [[1.5, 1.5, 1, 1, 1], [3, 1, 1, 1], [1, 1, 1, 3], [2, 1, 1.5, 1.5]]
    mel = ml.write_melody(p, rh, 74, 66, 86, plan="ABAC")
    ml.play(p, ml.lead_flute, mel, 0.8)
    ml.arpeggio(p, ml.guitar, [0, 1, 2, 3, 2, 1], 1.0, 55, 74, 0.45)
    ml.pad_chords(p, ml.strings, 54, 66, 0.45)
    ml.bass_line(p, ml.bass_pluck, [(0, 2.5, "r"), (3, 2.5, "f")], 38, 0.65)
    ml.drums(p, "c..c..c..c..", gain=0.55)
    return p.render(0.24)


def shop():
    p = ml.Piece("bgm_shop", 96, 4, 65, ml.MAJOR,
                 ["0:M7", "2:m7", "4:m7", "5:M7", "2:m7", "7:7", "0:6", "7:7",
                  "5:M7", "4:m7", "2:m7", "7:7"], 12)
    rh = [[1, 0.5, 1.5, 1], [0.5, 0.5, 0.5, 0.5, 2], [1.5, 0.5, 2], [1, 1, 1, 1]]
    mel = ml.write_melody(p, rh, 72, 65, 82, plan="ABA")
    ml.play(p, ml.vibes, mel, 0.75)
    ml.comp(p, ml.epiano, [(0, 1.4), (1.5, 0.4), (3, 0.9)], 55, 70, 0.35)
    ml.bass_line(p, ml.bass_pluck, [(0, 1, "r"), (1, 1, "3"), (2, 1, "f"), (3, 1, "a")], 36, 0.7)
    ml.drums(p, "K..c.cK.Sc.cK..c", gain=0.55)
    return p.render(0.26)


def quest():
    p = ml.Piece("bgm_quest", 112, 4, 62, ml.DORIAN,
                 ["0:m", "10:M", "5:M", "0:m", "3:M", "10:M", "7:m", "9:M"] * 2, 16)
    rh = [[1.5, 0.5, 1, 1], [1, 0.5, 0.5, 2], [0.75, 0.25, 1, 1, 1], [2, 1, 1]]
    mel = ml.write_melody(p, rh, 74, 67, 86, plan="ABAC")
    ml.play(p, ml.lead_brass, mel, 0.8)
    ml.arpeggio(p, ml.strings, [0, 0, 1, 0, 2, 0, 1, 0], 0.5, 50, 69, 0.55, hold=0.45)
    ml.pad_chords(p, ml.pad, 55, 67, 0.5)
    ml.bass_line(p, ml.bass_round, [(0, 1.5, "r"), (1.5, 0.5, "r"), (2, 1.5, "f"), (3.5, 0.5, "r")], 38, 0.7)
    ml.drums(p, "t..t..T.t...s...", gain=0.7, toms=(43, 50), fill="t..t..T.t.TTtttt")
    ml.drums(p, "..h...h...h...h.", gain=0.4)
    return p.render(0.24)


def battle_1():
    p = ml.Piece("bgm_battle_1", 150, 4, 64, ml.MINOR,
                 ["0:m", "0:m", "8:M", "10:M", "0:m", "0:m", "5:m", "7:M"] * 2, 16)
    rh = [[0.5, 0.5, 1, 0.5, 0.5, 1], [1, 0.5, 0.5, 0.5, 0.5, 1], [0.75, 0.75, 0.5, 1, 1],
          [0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1]]
    mel = ml.write_melody(p, rh, 76, 67, 88, plan="AABA")
    ml.play(p, ml.lead_saw, mel, 0.7)
    ml.comp(p, ml.power, [(0, 0.7), (0.75, 0.7), (1.5, 0.4), (2, 0.7), (2.75, 0.7), (3.5, 0.4)], 40, 55, 0.5)
    ml.bass_line(p, ml.bass_synth, [(i * 0.5, 0.45, "r") for i in range(8)], 28, 0.6)
    ml.drums(p, "k.k.s..kk.k.s.ss", gain=0.85, fill="k.k.s..kk.sssTTt")
    ml.drums(p, "h.H.h.H.h.H.h.H.", gain=0.55)
    return p.render(0.14)


def battle_2():
    p = ml.Piece("bgm_battle_2", 140, 4, 60, ml.HARMONIC_MINOR,
                 ["0:m", "8:M", "2:dim", "7:7", "0:m", "5:m", "11:dim", "7:7"] * 2, 16)
    rh = [[1.5, 0.5, 1, 1], [0.5, 0.5, 0.5, 0.5, 2], [1, 1, 0.5, 0.5, 1], [0.75, 0.25, 0.5, 0.5, 2]]
    mel = ml.write_melody(p, rh, 72, 63, 84, plan="ABAC", leap=1)
    ml.play(p, ml.lead_brass, mel, 0.75)
    ml.arpeggio(p, ml.bass_synth, [0, 0, 2, 0, 1, 0, 2, 1] * 2, 0.25, 36, 55, 0.45, hold=0.22)
    ml.pad_chords(p, ml.strings, 55, 70, 0.7)
    ml.drums(p, "k..k..t.k.k.T..s", gain=0.8, toms=(41, 47), fill="k..k..t.k.TTTttt")
    ml.drums(p, "h.hhh.hhh.hhh.hh", gain=0.35)
    return p.render(0.2)


# ---------------------------------------------------------------- jingles

def jingle_battle_start():
    def hits(p):
        for i in range(12):
            p.add(ml.snare(p, 0.3 + 0.06 * i), i * 0.25)
        p.add(ml.kick(p), 3.0)
        p.add(ml.hat(p, 1.0, True), 3.0)
    notes = [(64, 0.2, 0), (64, 0.2, 0.5), (67, 0.2, 1.0), (69, 0.2, 1.5), (71, 0.2, 2.0), (76, 1.0, 3.0)]
    p = ml.Piece("jingle_battle_start", 150, 4, 64, ml.MINOR, ["0:m"], 1)
    ml.play(p, ml.lead_saw, notes, 0.7)
    ml.play(p, ml.lead_brass, notes, 0.5, -12)
    for m in ml.Chord("0:5", 40).voicing(40, 64):
        p.note(ml.power, m, 1.0, 3.0, 0.6)
    hits(p)
    out = sl.reverb(p.buf, mix=0.2)[:int(1.9 * sl.SR)]
    return sl.master(sl.fade_edges(out, 0.0, 0.2), -16.0, -3.0)


def jingle_battle_win():
    notes = [(67, 0.3, 0), (67, 0.3, 0.333), (67, 0.3, 0.667), (72, 0.9, 1.0), (70, 0.9, 2.0), (74, 0.9, 3.0),
             (72, 2.5, 4.0)]
    p = ml.Piece("jingle_battle_win", 140, 4, 60, ml.MAJOR, ["0:M", "0:M"], 2)
    ml.play(p, ml.lead_brass, notes, 0.8)
    ml.play(p, ml.lead_square, notes, 0.3, 12)
    for beat, chord in ((1.0, "0:M"), (2.0, "8:M"), (3.0, "10:M"), (4.0, "0:M")):
        for m in ml.Chord(chord, 60).voicing(52, 67):
            p.note(ml.strings, m, 0.95 if beat < 4 else 2.5, beat, 0.9)
    for beat in (1.0, 2.0, 3.0, 4.0):
        p.add(ml.timpani(p, 36 if beat != 2.0 else 32), beat, 0.6)
    out = sl.reverb(p.buf, mix=0.25)[:int(3.6 * sl.SR)]
    return sl.master(sl.fade_edges(out, 0.0, 0.4), -17.0, -3.0)


def jingle_battle_lose():
    notes = [(64, 0.9, 0), (63, 0.9, 1.0), (62, 0.9, 2.0), (61, 2.6, 3.0)]
    p = ml.Piece("jingle_battle_lose", 84, 4, 57, ml.MINOR, ["0:m", "0:m"], 2)
    ml.play(p, ml.lead_brass, notes, 0.7)
    ml.play(p, ml.music_box, notes, 0.3, 12)
    for beat, chord in ((0.0, "0:m"), (2.0, "5:m"), (3.0, "0:m")):
        for m in ml.Chord(chord, 57).voicing(45, 60):
            p.note(ml.strings, m, 1.9 if beat < 3 else 2.6, beat, 0.9)
    p.add(ml.timpani(p, 33), 3.0, 0.5)
    out = sl.reverb(p.buf, mix=0.3)[:int(3.8 * sl.SR)]
    return sl.master(sl.fade_edges(out, 0.0, 0.6), -18.0, -3.0)


MUSIC = {
    "bgm_home.mp3": home, "bgm_title.mp3": title, "bgm_story.mp3": story, "bgm_ending.mp3": ending,
    "bgm_store.mp3": store, "bgm_fever.mp3": fever, "bgm_town.mp3": town, "bgm_shop.mp3": shop,
    "bgm_quest.mp3": quest, "bgm_battle_1.mp3": battle_1, "bgm_battle_2.mp3": battle_2,
    "jingle_battle_start.wav": jingle_battle_start, "jingle_battle_win.wav": jingle_battle_win,
    "jingle_battle_lose.wav": jingle_battle_lose,
}


def clips():
    """Every clip: (folder, file name, maker)."""
    out = [("Bgm", name, fn) for name, fn in MUSIC.items()]
    out += [("Se", name, fn) for name, fn in sfx.EFFECTS.items()]
    return out


def _build(job):
    folder, name, fn, out_dir = job
    samples = fn()
    target = os.path.join(out_dir, folder, name)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    wav = sl.wav_bytes(samples)
    if name.endswith(".mp3"):
        with tempfile.TemporaryDirectory() as tmp:
            src = os.path.join(tmp, "in.wav")
            with open(src, "wb") as f:
                f.write(wav)
            subprocess.run(LAME + [src, target], check=True)
    else:
        with open(target, "wb") as f:
            f.write(wav)
    return os.path.join(folder, name)


def generate(out_dir, only=None, jobs=None):
    todo = [(folder, name, fn, out_dir) for folder, name, fn in clips() if not only or name in only]
    if only:
        missing = set(only) - {name for _, name, _, _ in todo}
        if missing:
            raise SystemExit("unknown clip: " + ", ".join(sorted(missing)))
    with multiprocessing.Pool(jobs or min(8, os.cpu_count() or 1)) as pool:
        return sorted(pool.map(_build, todo, chunksize=1))


def check(dir_, only=None):
    """0 when DIR holds exactly what the generator makes (of `only`, when given) and no file
    that the generator does not make."""
    known = {os.path.join(folder, name) for folder, name, _ in clips()}
    with tempfile.TemporaryDirectory() as tmp:
        made = generate(tmp, only)
        problems = []
        for rel in made:
            ours = os.path.join(tmp, rel)
            theirs = os.path.join(dir_, rel)
            if not os.path.exists(theirs):
                problems.append(rel + ": missing")
                continue
            with open(ours, "rb") as a, open(theirs, "rb") as b:
                if a.read() != b.read():
                    problems.append(rel + ": differs from what the generator makes")
        for folder in ("Bgm", "Se"):
            here = os.path.join(dir_, folder)
            for f in sorted(os.listdir(here)) if os.path.isdir(here) else []:
                if os.path.join(folder, f) not in known:
                    problems.append(os.path.join(folder, f) + ": no generator makes it")
    for p in problems:
        print(p)
    if not problems:
        print("sounds: %d clips match their generator" % len(made))
    return 1 if problems else 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=os.path.join(here, "..", "assets", "Audios"))
    ap.add_argument("--check", metavar="DIR")
    ap.add_argument("--only", nargs="*")
    ap.add_argument("--jobs", type=int)
    args = ap.parse_args()
    if args.check:
        return check(args.check, args.only)
    for rel in generate(args.out, args.only, args.jobs):
        print(rel)
    return 0


if __name__ == "__main__":
    sys.exit(main())
