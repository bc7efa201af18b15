"""Sound synthesis for the game's clips: oscillators, envelopes, seeded noise, a small reverb
and the note helpers the music is written with.

Only +, -, *, /, square roots and exact scalings are used on samples (exp, log and sin are
computed here, not taken from the platform's maths library), so the same code gives the same
samples on every machine and Python version.
"""

import math
import random

SR = 44100
LN2 = 0.6931471805599453
PI = 3.141592653589793
TWO_PI = 6.283185307179586


def dexp(x):
    """e**x from a series after range reduction."""
    k = int(math.floor(x / LN2 + 0.5))
    r = x - k * LN2
    term = 1.0
    s = 1.0
    for n in range(1, 16):
        term *= r / n
        s += term
    return math.ldexp(s, k)


def dsin(x):
    """sin(x) from a series after range reduction."""
    x = x - TWO_PI * math.floor(x / TWO_PI + 0.5)  # -pi..pi
    if x > PI / 2:
        x = PI - x
    elif x < -PI / 2:
        x = -PI - x
    x2 = x * x
    term = x
    s = x
    for n in range(1, 10):
        term *= -x2 / ((2 * n) * (2 * n + 1))
        s += term
    return s


def dlog(x):
    """Natural log of x > 0 by Newton steps on dexp."""
    m, e = math.frexp(x)
    y = e * LN2 + (m - 1.0)
    for _ in range(30):
        y_next = y - 1.0 + x / dexp(y)
        if y_next == y:
            break
        y = y_next
    return y


def midi_hz(m):
    return 440.0 * dexp((m - 69) / 12.0 * LN2)


def db(v):
    return dexp(v / 20.0 * 2.302585092994046)


TABLE = 4096
_tables = {}


def table(harmonics):
    """One cycle of a wave made of (harmonic, amplitude) pairs, peak-normalised."""
    key = tuple(harmonics)
    t = _tables.get(key)
    if t is None:
        t = [0.0] * TABLE
        for h, a in harmonics:
            for i in range(TABLE):
                t[i] += a * dsin(TWO_PI * h * i / TABLE)
        peak = max(abs(v) for v in t) or 1.0
        t = [v / peak for v in t]
        _tables[key] = t
    return t


SINE = [(1, 1.0)]
TRIANGLE = [(1, 1.0), (3, -1 / 9), (5, 1 / 25), (7, -1 / 49), (9, 1 / 81)]
SQUARE = [(1, 1.0), (3, 1 / 3), (5, 1 / 5), (7, 1 / 7), (9, 1 / 9)]
SAW = [(h, 1.0 / h) for h in range(1, 10)]
SOFT_SAW = [(h, 1.0 / (h * math.sqrt(h))) for h in range(1, 9)]
FLUTE = [(1, 1.0), (2, 0.25), (3, 0.12), (4, 0.04)]
ORGAN = [(1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15), (6, 0.08)]


def env_decay(n, seconds):
    """Per-sample factor that halves the level every `seconds`."""
    return dexp(-LN2 / (seconds * SR))


def osc(harm, hz, n, amp=1.0, attack=0.005, decay=None, release=0.05, sustain_n=None,
        vibrato=0.0, vib_hz=5.0, glide_to=None):
    """A wavetable note of n samples: linear attack, optional halving decay, linear release over
    the last `release` seconds. `glide_to` bends the pitch linearly to that frequency."""
    t = table(harm)
    out = [0.0] * n
    ph = 0.0
    inc = hz * TABLE / SR
    inc_end = (glide_to if glide_to else hz) * TABLE / SR
    a_n = max(1, int(attack * SR))
    r_n = max(1, int(release * SR))
    dk = env_decay(n, decay) if decay else 1.0
    env = 1.0
    vib_t = table(SINE)
    vph = 0.0
    vinc = vib_hz * TABLE / SR
    rel_start = n - r_n
    for i in range(n):
        if vibrato:
            depth = vibrato * min(1.0, i / (0.3 * SR))
            step = (inc + (inc_end - inc) * i / n) * (1.0 + depth * vib_t[int(vph)])
            vph += vinc
            if vph >= TABLE:
                vph -= TABLE
        else:
            step = inc + (inc_end - inc) * i / n if glide_to else inc
        g = env
        if i < a_n:
            g *= i / a_n
        if i >= rel_start:
            g *= (n - i) / r_n
        out[i] = t[int(ph)] * g * amp
        ph += step
        while ph >= TABLE:
            ph -= TABLE
        env *= dk
    return out


def fm(hz, n, ratio=2.0, index=2.0, index_decay=0.3, decay=0.6, amp=1.0, attack=0.002, release=0.03):
    """Two-operator FM: bells, electric piano, marimba."""
    s = table(SINE)
    out = [0.0] * n
    cph = 0.0
    mph = 0.0
    cinc = hz * TABLE / SR
    minc = hz * ratio * TABLE / SR
    dk = env_decay(n, decay)
    ik = env_decay(n, index_decay)
    env = 1.0
    idx = index * TABLE / TWO_PI
    a_n = max(1, int(attack * SR))
    r_n = max(1, int(release * SR))
    rel_start = n - r_n
    for i in range(n):
        p = cph + idx * s[int(mph)]
        out[i] = s[int(p) % TABLE] * env * amp * (i / a_n if i < a_n else 1.0) * \
            ((n - i) / r_n if i >= rel_start else 1.0)
        cph += cinc
        if cph >= TABLE:
            cph -= TABLE
        mph += minc
        if mph >= TABLE:
            mph -= TABLE
        env *= dk
        idx *= ik
    return out


def pluck(rng, hz, n, amp=1.0, damping=0.996, bright=0.5):
    """A plucked string (a delay line fed with seeded noise, averaged as it goes round)."""
    period = max(2, int(SR / hz + 0.5))
    buf = [(rng.random() * 2 - 1) for _ in range(period)]
    # Soften the attack's noise for a warmer string.
    for _ in range(int((1 - bright) * 4)):
        buf = [(buf[i] + buf[i - 1]) * 0.5 for i in range(period)]
    out = [0.0] * n
    j = 0
    r_n = min(n, int(0.03 * SR))
    a_n = int(0.002 * SR)
    for i in range(n):
        cur = buf[j]
        nxt = buf[j + 1 if j + 1 < period else 0]
        buf[j] = (cur + nxt) * 0.5 * damping
        g = (n - i) / r_n if i >= n - r_n else 1.0
        if i < a_n:
            g *= i / a_n
        out[i] = cur * amp * g
        j += 1
        if j == period:
            j = 0
    return out


def noise(rng, n, amp=1.0, decay=None, attack=0.001, color=0.0, highpass=False):
    """Seeded white noise; `color` 0..1 darkens it with a one-pole low pass, `highpass` keeps
    only its bright part."""
    out = [0.0] * n
    dk = env_decay(n, decay) if decay else 1.0
    env = 1.0
    lp = 0.0
    prev = 0.0
    a_n = max(1, int(attack * SR))
    for i in range(n):
        w = rng.random() * 2 - 1
        lp += (w - lp) * (1.0 - color)
        v = lp
        if highpass:
            v, prev = v - prev, v
        out[i] = v * env * amp * (i / a_n if i < a_n else 1.0)
        env *= dk
    return out


def sweep(harm, hz0, hz1, n, amp=1.0, decay=None, attack=0.002, release=0.02, curve=1.0):
    """A wavetable tone whose pitch moves from hz0 to hz1: in a straight line with curve 1, else
    by equal ratios (as the ear hears a glide)."""
    t = table(harm)
    out = [0.0] * n
    ph = 0.0
    dk = env_decay(n, decay) if decay else 1.0
    env = 1.0
    a_n = max(1, int(attack * SR))
    r_n = max(1, int(release * SR))
    k = dexp(dlog(hz1 / hz0) / n)
    hz = hz0
    for i in range(n):
        if curve == 1.0:
            hz = hz0 + (hz1 - hz0) * i / n
        else:
            hz *= k
        g = env * (i / a_n if i < a_n else 1.0) * ((n - i) / r_n if i >= n - r_n else 1.0)
        out[i] = t[int(ph)] * g * amp
        ph += hz * TABLE / SR
        while ph >= TABLE:
            ph -= TABLE
        env *= dk
    return out


def lowpass(x, amount):
    """One-pole low pass; amount 0 keeps everything, near 1 keeps only the lows."""
    out = [0.0] * len(x)
    y = 0.0
    k = 1.0 - amount
    for i, v in enumerate(x):
        y += (v - y) * k
        out[i] = y
    return out


def mix_into(buf, sound, at, gain=1.0):
    """Adds `sound` into `buf` from sample `at`, cut at the buffer's end."""
    if at >= len(buf):
        return
    end = min(len(buf), at + len(sound))
    seg = buf[at:end]
    buf[at:end] = [a + b * gain for a, b in zip(seg, sound)]


def silence(seconds):
    return [0.0] * int(seconds * SR)


def reverb(x, mix=0.18, room=0.82, damp=0.35):
    """A small room: four damped combs and two all-passes (delays in samples, fixed)."""
    combs = [1557, 1617, 1491, 1422]
    out = [0.0] * len(x)
    for d in combs:
        line = [0.0] * d
        j = 0
        lp = 0.0
        for i, v in enumerate(x):
            y = line[j]
            lp = y * (1 - damp) + lp * damp
            line[j] = v + lp * room
            out[i] += y
            j += 1
            if j == d:
                j = 0
    for d in (556, 441):
        line = [0.0] * d
        j = 0
        for i in range(len(out)):
            b = line[j]
            v = out[i]
            line[j] = v + b * 0.5
            out[i] = b - v * 0.5
            j += 1
            if j == d:
                j = 0
    wet = mix / len(combs)
    return [a + b * wet for a, b in zip(x, out)]


def fold_loop(buf, loop_n):
    """Adds what rings past the loop's end onto its start, so the loop repeats without a seam."""
    out = buf[:loop_n]
    tail = buf[loop_n:]
    while tail:
        part = tail[:loop_n]
        out[:len(part)] = [a + b for a, b in zip(out[:len(part)], part)]
        tail = tail[loop_n:]
    return out


def measure(x):
    peak = max(abs(v) for v in x) or 1e-9
    # A plain running sum: sum() adds floats differently from one Python to the next.
    energy = 0.0
    for v in x:
        energy += v * v
    rms = math.sqrt(energy / len(x)) or 1e-9
    return peak, rms


def soft_limit(x, ceiling):
    """Leaves the signal alone below 70 % of the ceiling and bends what is above it under the
    ceiling."""
    knee = ceiling * 0.7
    room = ceiling - knee
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        a = v if v >= 0 else -v
        if a > knee:
            over = (a - knee) / room
            a = knee + room * over / (1.0 + over)
            v = a if v >= 0 else -a
        out[i] = v
    return out


def master(x, rms_db, peak_db):
    """Scales to the wanted RMS and keeps the peak under its ceiling."""
    peak, rms = measure(x)
    gain = db(rms_db) / rms
    y = [v * gain for v in x]
    ceiling = db(peak_db)
    for _ in range(4):
        if max(abs(v) for v in y) <= ceiling:
            break
        y = soft_limit(y, ceiling)
        _, r = measure(y)
        y = [v * (db(rms_db) / r) for v in y]
    p = max(abs(v) for v in y)
    if p > ceiling:
        y = [v * (ceiling / p) for v in y]
    return y


def fade_edges(x, fade_in=0.0, fade_out=0.01):
    n = len(x)
    a = int(fade_in * SR)
    b = int(fade_out * SR)
    for i in range(min(a, n)):
        x[i] *= i / a
    for i in range(min(b, n)):
        x[n - 1 - i] *= i / b
    return x


def to_pcm16(x):
    out = bytearray()
    for v in x:
        s = int(math.floor(v * 32767.0 + 0.5))
        if s > 32767:
            s = 32767
        elif s < -32768:
            s = -32768
        out += (s & 0xFFFF).to_bytes(2, "little")
    return bytes(out)


def wav_bytes(x):
    pcm = to_pcm16(x)
    def le(v, n):
        return v.to_bytes(n, "little")
    return (b"RIFF" + le(36 + len(pcm), 4) + b"WAVE" + b"fmt " + le(16, 4) + le(1, 2) + le(1, 2) +
            le(SR, 4) + le(SR * 2, 4) + le(2, 2) + le(16, 2) + b"data" + le(len(pcm), 4) + pcm)


def rng_for(name):
    """A generator seeded from the clip's name, so each clip's noise is its own and repeatable."""
    seed = 0
    for ch in name.encode():
        seed = (seed * 131 + ch) % 2147483647
    return random.Random(seed)
