"""The music: keys, chords, a melody writer working from motifs, and the instruments and
patterns the pieces are arranged with. Each piece is a seamless loop of whole bars."""

import soundlib as sl

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
HARMONIC_MINOR = [0, 2, 3, 5, 7, 8, 11]
DORIAN = [0, 2, 3, 5, 7, 9, 10]

QUALITIES = {
    "M": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "M7": [0, 4, 7, 11], "m7": [0, 3, 7, 10],
    "sus4": [0, 5, 7], "dim": [0, 3, 6], "add9": [0, 4, 7, 14], "5": [0, 7, 12], "m6": [0, 3, 7, 9],
    "6": [0, 4, 7, 9], "aug": [0, 4, 8],
}


class Chord:
    def __init__(self, text, key):
        # "4:M7" is the chord on the note 4 semitones above the key's tonic.
        root, quality = text.split(":")
        self.root = key + int(root)
        self.tones = [self.root + i for i in QUALITIES[quality]]

    def pcs(self):
        return {t % 12 for t in self.tones}

    def voicing(self, low, high):
        """The chord's tones as close to the middle of low..high as they go, lowest first."""
        out = []
        for t in self.tones:
            n = t
            while n < low:
                n += 12
            while n > high:
                n -= 12
            out.append(n)
        return sorted(set(out))


class Piece:
    """One loop: bpm, beats per bar, a chord per bar (or two), and the voices laid on a buffer."""

    def __init__(self, name, bpm, beats, key, scale, chords, bars):
        self.name = name
        self.bpm = bpm
        self.beats = beats
        self.key = key
        self.scale = scale
        self.bars = bars
        self.chords = [Chord(c, key) for c in chords]
        assert len(self.chords) == bars, (name, len(self.chords), bars)
        self.beat_n = sl.SR * 60.0 / bpm
        self.loop_n = int(round(self.beat_n * beats * bars))
        self.tail_n = int(4.0 * sl.SR)
        self.buf = [0.0] * (self.loop_n + self.tail_n)
        self.rng = sl.rng_for(name)
        self._cache = {}

    def at(self, beat):
        return int(round(beat * self.beat_n))

    def length(self, beats):
        return max(1, int(round(beats * self.beat_n)))

    def chord_at(self, beat):
        return self.chords[min(self.bars - 1, int(beat // self.beats))]

    def scale_notes(self, low, high):
        return [n for n in range(low, high + 1) if (n - self.key) % 12 in self.scale]

    def add(self, sound, beat, gain=1.0):
        sl.mix_into(self.buf, sound, self.at(beat), gain)

    def note(self, instrument, midi, beats, beat, gain=1.0):
        key = (instrument.__name__, midi, self.length(beats))
        s = self._cache.get(key)
        if s is None:
            s = instrument(self, midi, self.length(beats))
            self._cache[key] = s
        self.add(s, beat, gain)

    def render(self, reverb_mix=0.2, room=0.8, rms_db=-18.0):
        wet = sl.reverb(self.buf, mix=reverb_mix, room=room)
        loop = sl.fold_loop(wet, self.loop_n)
        return sl.master(loop, rms_db, -3.0)


# ---- instruments: (piece, midi, samples) -> samples, the release past the note included ----

def lead_square(p, m, n):
    return sl.osc(sl.SQUARE, sl.midi_hz(m), n + int(0.08 * sl.SR), amp=0.5, attack=0.01, decay=0.9,
                  release=0.08, vibrato=0.004)


def lead_flute(p, m, n):
    return sl.lowpass(sl.osc(sl.FLUTE, sl.midi_hz(m), n + int(0.12 * sl.SR), amp=0.6, attack=0.04,
                             release=0.12, vibrato=0.006, vib_hz=5.2), 0.2)


def lead_brass(p, m, n):
    return sl.lowpass(sl.osc(sl.SOFT_SAW, sl.midi_hz(m), n + int(0.1 * sl.SR), amp=0.55, attack=0.03,
                             decay=2.0, release=0.1, vibrato=0.003), 0.3)


def lead_saw(p, m, n):
    return sl.lowpass(sl.osc(sl.SAW, sl.midi_hz(m), n + int(0.05 * sl.SR), amp=0.45, attack=0.005,
                             decay=0.7, release=0.05, vibrato=0.003), 0.25)


def bell(p, m, n):
    return sl.fm(sl.midi_hz(m), n + int(0.8 * sl.SR), ratio=3.5, index=1.6, index_decay=0.15, decay=0.45,
                 amp=0.5)


def music_box(p, m, n):
    return sl.fm(sl.midi_hz(m), n + int(1.0 * sl.SR), ratio=5.0, index=0.9, index_decay=0.1, decay=0.5,
                 amp=0.45)


def epiano(p, m, n):
    return sl.fm(sl.midi_hz(m), n + int(0.3 * sl.SR), ratio=1.0, index=1.2, index_decay=0.4, decay=0.8,
                 amp=0.45, release=0.2)


def vibes(p, m, n):
    return sl.fm(sl.midi_hz(m), n + int(0.6 * sl.SR), ratio=4.0, index=0.7, index_decay=0.2, decay=0.6,
                 amp=0.45, release=0.2)


def marimba(p, m, n):
    return sl.fm(sl.midi_hz(m), min(n, int(0.35 * sl.SR)) + int(0.05 * sl.SR), ratio=4.0, index=1.0,
                 index_decay=0.03, decay=0.12, amp=0.6)


def harp(p, m, n):
    return sl.pluck(p.rng, sl.midi_hz(m), n + int(0.6 * sl.SR), amp=0.5, damping=0.997, bright=0.6)


def guitar(p, m, n):
    return sl.pluck(p.rng, sl.midi_hz(m), n + int(0.2 * sl.SR), amp=0.45, damping=0.994, bright=0.3)


def pad(p, m, n):
    return sl.lowpass(sl.osc(sl.SOFT_SAW, sl.midi_hz(m), n + int(0.4 * sl.SR), amp=0.22, attack=0.25,
                             release=0.4, vibrato=0.002, vib_hz=4.0), 0.55)


def strings(p, m, n):
    return sl.lowpass(sl.osc(sl.SAW, sl.midi_hz(m), n + int(0.35 * sl.SR), amp=0.2, attack=0.18,
                             release=0.35, vibrato=0.004, vib_hz=5.5), 0.6)


def organ(p, m, n):
    return sl.osc(sl.ORGAN, sl.midi_hz(m), n + int(0.1 * sl.SR), amp=0.18, attack=0.02, release=0.1)


def power(p, m, n):
    return sl.lowpass(sl.osc(sl.SAW, sl.midi_hz(m), n + int(0.03 * sl.SR), amp=0.25, attack=0.004,
                             decay=0.5, release=0.03), 0.35)


def bass_round(p, m, n):
    return sl.osc(sl.TRIANGLE, sl.midi_hz(m), n + int(0.04 * sl.SR), amp=0.8, attack=0.004, decay=0.6,
                  release=0.04)


def bass_pluck(p, m, n):
    return sl.lowpass(sl.pluck(p.rng, sl.midi_hz(m), n + int(0.05 * sl.SR), amp=0.8, damping=0.995,
                               bright=0.2), 0.3)


def bass_synth(p, m, n):
    return sl.lowpass(sl.osc(sl.SAW, sl.midi_hz(m), n + int(0.02 * sl.SR), amp=0.6, attack=0.003,
                             decay=0.25, release=0.02), 0.6)


# ---- drums ----

def kick(p, strength=1.0):
    return sl.sweep(sl.SINE, 130, 42, int(0.3 * sl.SR), amp=0.9 * strength, decay=0.09, curve=2.0)


def timpani(p, m):
    hz = sl.midi_hz(m)
    return sl.sweep(sl.TRIANGLE, hz * 1.08, hz, int(0.9 * sl.SR), amp=0.7, decay=0.25, curve=2.0)


def snare(p, strength=1.0):
    body = sl.sweep(sl.SINE, 220, 170, int(0.12 * sl.SR), amp=0.4 * strength, decay=0.04, curve=2.0)
    hiss = sl.noise(p.rng, int(0.2 * sl.SR), amp=0.55 * strength, decay=0.045, color=0.15)
    return [a + b for a, b in zip(hiss, body + [0.0] * len(hiss))]


def hat(p, strength=1.0, open_=False):
    return sl.noise(p.rng, int((0.25 if open_ else 0.06) * sl.SR), amp=0.28 * strength,
                    decay=0.08 if open_ else 0.012, highpass=True)


def shaker(p, strength=1.0):
    return sl.noise(p.rng, int(0.08 * sl.SR), amp=0.16 * strength, attack=0.015, decay=0.02, highpass=True)


def tom(p, m, strength=1.0):
    hz = sl.midi_hz(m)
    return sl.sweep(sl.SINE, hz * 1.5, hz, int(0.35 * sl.SR), amp=0.7 * strength, decay=0.1, curve=2.0)


def drums(p, pattern, bars=None, gain=1.0, toms=(45, 50), fill=None):
    """A drum pattern of one bar, one character per step: k kick, s snare, h hat, H soft hat,
    o open hat, c shaker, t/T low/high tom, K soft kick, S soft snare (ghost), '.' rest.
    `fill` replaces the pattern in the last bar of every four, closing the phrase."""
    steps = len(pattern)
    step_beats = p.beats / steps
    sounds = {
        "k": kick(p), "K": kick(p, 0.6), "s": snare(p), "S": snare(p, 0.35), "h": hat(p),
        "H": hat(p, 0.5), "o": hat(p, 1.0, True), "c": shaker(p), "t": tom(p, toms[0]), "T": tom(p, toms[1]),
    }
    for bar in range(bars if bars is not None else p.bars):
        for i, ch in enumerate(fill if fill and bar % 4 == 3 else pattern):
            if ch in sounds:
                p.add(sounds[ch], bar * p.beats + i * step_beats, gain)


# ---- accompaniment ----

def pad_chords(p, instrument, low=52, high=67, gain=1.0, per_bar=1):
    for bar in range(p.bars):
        chord = p.chords[bar]
        span = p.beats / per_bar
        for k in range(per_bar):
            for m in chord.voicing(low, high):
                p.note(instrument, m, span, bar * p.beats + k * span, gain)


def arpeggio(p, instrument, pattern, step_beats, low=55, high=76, gain=1.0, hold=None):
    """Broken chords: pattern lists chord-tone indices (over two octaves of the voicing)."""
    for bar in range(p.bars):
        tones = p.chords[bar].voicing(low, low + 12)
        tones = tones + [t + 12 for t in tones]
        steps = int(round(p.beats / step_beats))
        for i in range(steps):
            idx = pattern[i % len(pattern)]
            if idx is None:
                continue
            m = tones[idx % len(tones)]
            while m > high:
                m -= 12
            p.note(instrument, m, hold or step_beats, bar * p.beats + i * step_beats, gain)


def bass_line(p, instrument, pattern, low=36, gain=1.0):
    """Per bar: (beat, beats, what) with what 'r' root, 'f' fifth, 'o' octave, '3' third,
    'a' the note a step above the next bar's root (an approach)."""
    for bar in range(p.bars):
        chord = p.chords[bar]
        root = chord.root
        while root - 12 >= low:
            root -= 12
        while root < low:
            root += 12
        nxt = p.chords[(bar + 1) % p.bars].root
        while nxt < root - 6:
            nxt += 12
        while nxt > root + 6:
            nxt -= 12
        for beat, beats, what in pattern:
            m = {"r": root, "f": root + 7, "o": root + 12, "3": chord.tones[1] - chord.root + root,
                 "a": nxt + (1 if nxt < root else -1) if nxt != root else root + 7}[what]
            p.note(instrument, m, beats, bar * p.beats + beat, gain)


def comp(p, instrument, hits, low=55, high=70, gain=1.0):
    """Chord stabs at the given (beat, beats) places of each bar."""
    for bar in range(p.bars):
        for beat, beats in hits:
            for m in p.chords[bar].voicing(low, high):
                p.note(instrument, m, beats, bar * p.beats + beat, gain)


# ---- melody ----

def write_melody(p, rhythms, start, low, high, phrase_bars=4, plan="AABA", seed_shift=0, leap=2):
    """A melody from motifs: each letter of `plan` is a phrase of `phrase_bars` bars; a letter
    repeats its phrase's rhythm and contour (its pitches follow the new chords). Strong beats
    land on chord tones; the phrase ends on a long chord tone.
    `rhythms`: one-bar rhythms (note lengths in beats, a negative length is a rest).
    Returns (midi, beats, beat) triples."""
    rng = sl.rng_for(p.name + "/melody" + str(seed_shift))
    notes_in_scale = p.scale_notes(low, high)
    motifs = {}
    starts = {}
    out = []
    bar = 0
    prev = start
    for letter in plan:
        # A phrase that comes back starts where it started before, so it is heard as the same.
        prev = starts.setdefault(letter, prev)
        if letter not in motifs:
            bars_r = [rhythms[int(rng.random() * len(rhythms))] for _ in range(phrase_bars - 1)]
            contour = [int(rng.random() * (2 * leap + 1)) - leap for _ in range(64)]
            if letter == "B":
                contour = [c + (1 if i % 3 == 0 else 0) for i, c in enumerate(contour)]
            motifs[letter] = (bars_r, contour)
        bars_r, contour = motifs[letter]
        ci = 0
        for b in range(phrase_bars):
            chord = p.chords[(bar + b) % p.bars]
            last = b == phrase_bars - 1
            rhythm = bars_r[b] if not last else _cadence(p.beats, letter == plan[-1])
            beat = 0.0
            for length in rhythm:
                if length < 0:
                    beat += -length
                    continue
                # Strong: the bar's halves in 4/4, its dotted quarters in 6/8.
                strong = abs(beat - round(beat)) < 1e-6 and int(round(beat)) % (3 if p.beats == 6 else 2) == 0
                target = prev + contour[ci % len(contour)] * 2 if strong else None
                ci += 1
                if strong or last:
                    # A phrase ends on the chord's triad, not on its added tones.
                    pcs = {t % 12 for t in chord.tones[:3]} if last else chord.pcs()
                    cands = [n for n in notes_in_scale if n % 12 in pcs]
                    goal = target if target is not None else prev
                    m = min(cands, key=lambda n: (abs(n - goal), n))
                else:
                    idx = _nearest_index(notes_in_scale, prev)
                    step = contour[ci % len(contour)]
                    step = max(-2, min(2, step)) or (1 if rng.random() < 0.5 else -1)
                    idx = max(0, min(len(notes_in_scale) - 1, idx + step))
                    m = notes_in_scale[idx]
                out.append((m, length * 0.92, (bar + b) * p.beats + beat))
                prev = m
                beat += length
        bar += phrase_bars
    return out


def _nearest_index(notes, m):
    best = 0
    for i, n in enumerate(notes):
        if abs(n - m) < abs(notes[best] - m):
            best = i
    return best


def _cadence(beats, final):
    if beats == 3:
        return [2, 1] if not final else [3]
    if beats == 6:
        return [3, 1.5, -1.5] if not final else [4.5, -1.5]
    return [2, 1, -1] if not final else [3, -1]


def play(p, instrument, notes, gain=1.0, transpose=0):
    for m, beats, beat in notes:
        p.note(instrument, m + transpose, beats, beat, gain)
