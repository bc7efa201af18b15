"""The game's sound effects, each made from tones, sweeps and seeded noise."""

import soundlib as sl
from soundlib import SR, midi_hz

EFFECT_RMS = -14.0
EFFECT_PEAK = -2.0


def _buf(seconds):
    return [0.0] * int(seconds * SR)


def _n(seconds):
    return int(seconds * SR)


def _at(seconds):
    return int(seconds * SR)


def _finish(buf, rms=EFFECT_RMS, fade_out=0.01):
    return sl.master(sl.fade_edges(buf, 0.0, fade_out), rms, EFFECT_PEAK)


def _ding(m, seconds, amp=1.0, ratio=3.5, index=1.2, decay=0.15):
    return sl.fm(midi_hz(m), _n(seconds), ratio=ratio, index=index, index_decay=decay / 2, decay=decay, amp=amp)


def _blip(harm, m, seconds, amp=1.0, decay=None, glide=None):
    return sl.osc(harm, midi_hz(m), _n(seconds), amp=amp, attack=0.002, decay=decay, release=0.01,
                  glide_to=midi_hz(glide) if glide else None)


def _metal(rng, base, seconds, partials=(1.0, 2.76, 5.40, 8.93), decay=0.12, amp=1.0):
    """A struck metal body: inharmonic partials, the higher ones dying sooner."""
    out = _buf(seconds)
    for i, r in enumerate(partials):
        tone = sl.osc(sl.SINE, base * r, _n(seconds), amp=amp / (1 + i * 0.6), attack=0.001,
                      decay=decay / (1 + i * 0.5), release=0.02)
        sl.mix_into(out, tone, 0)
    sl.mix_into(out, sl.noise(rng, _n(0.02), amp=0.5 * amp, decay=0.004, highpass=True), 0)
    return out


# ---- shop and money ----

def register():
    rng = sl.rng_for("se_register")
    b = _buf(0.6)
    # the drawer's mechanism, then the bell
    sl.mix_into(b, sl.noise(rng, _n(0.05), amp=0.7, decay=0.01, color=0.3), 0)
    sl.mix_into(b, sl.noise(rng, _n(0.04), amp=0.5, decay=0.008, color=0.2), _at(0.06))
    sl.mix_into(b, _ding(88, 0.5, 0.9, ratio=2.0, index=1.0, decay=0.18), _at(0.1))
    sl.mix_into(b, _ding(84, 0.5, 0.6, ratio=2.0, index=1.0, decay=0.18), _at(0.1))
    return _finish(b, fade_out=0.05)


def pick_coin():
    b = _buf(0.22)
    sl.mix_into(b, _blip(sl.SQUARE, 83, 0.06, 0.6), 0)
    sl.mix_into(b, _blip(sl.SQUARE, 88, 0.16, 0.6, decay=0.06), _at(0.06))
    return _finish(b, fade_out=0.03)


def add_money():
    rng = sl.rng_for("se_add_money")
    b = _buf(0.55)
    for i, m in enumerate([91, 88, 93, 86, 90]):
        at = 0.06 * i + rng.random() * 0.02
        sl.mix_into(b, _ding(m, 0.25, 0.7, ratio=3.1, index=1.5, decay=0.07), _at(at))
    return _finish(b, fade_out=0.05)


def powa():
    b = _buf(0.75)
    sl.mix_into(b, sl.sweep(sl.TRIANGLE, 300, 900, _n(0.75), amp=0.8, attack=0.002, release=0.3, curve=2.0), 0)
    sl.mix_into(b, sl.sweep(sl.SINE, 600, 1800, _n(0.75), amp=0.4, attack=0.002, release=0.3, curve=2.0), 0)
    return _finish(sl.lowpass(b, 0.2), fade_out=0.1)


def _sparkle(name, notes, step, seconds):
    rng = sl.rng_for(name)
    b = _buf(seconds)
    for i, m in enumerate(notes):
        sl.mix_into(b, _ding(m, 0.35, 0.6, ratio=4.0, index=0.8, decay=0.1), _at(i * step))
        sl.mix_into(b, sl.noise(rng, _n(0.05), amp=0.08, decay=0.01, highpass=True), _at(i * step))
    return _finish(b, fade_out=0.08)


def kirakira_1():
    return _sparkle("se_kirakira_1", [84, 88, 91, 96], 0.07, 0.6)


def kirakira_2():
    return _sparkle("se_kirakira_2", [86, 89, 93, 98, 101], 0.06, 0.65)


def kirakira_3():
    return _sparkle("se_kirakira_3", [88, 91, 95, 100, 103, 107], 0.055, 0.75)


def pay():
    rng = sl.rng_for("org_se_pay")
    b = _buf(0.3)
    sl.mix_into(b, _metal(rng, 2400, 0.25, decay=0.06, amp=0.8), 0)
    sl.mix_into(b, _metal(rng, 2150, 0.2, decay=0.05, amp=0.6), _at(0.08))
    return _finish(b, fade_out=0.04)


def customer_pay():
    rng = sl.rng_for("org_se_customer_pay")
    b = _buf(0.42)
    sl.mix_into(b, _metal(rng, 1900, 0.2, decay=0.05, amp=0.7), 0)
    sl.mix_into(b, _ding(81, 0.35, 0.7, ratio=2.0, index=0.8, decay=0.12), _at(0.07))
    sl.mix_into(b, _ding(85, 0.3, 0.5, ratio=2.0, index=0.8, decay=0.1), _at(0.14))
    return _finish(b, fade_out=0.05)


def put_item():
    rng = sl.rng_for("org_se_put_item")
    b = _buf(0.16)
    sl.mix_into(b, sl.sweep(sl.SINE, 260, 140, _n(0.12), amp=0.9, decay=0.03, curve=2.0), 0)
    sl.mix_into(b, sl.noise(rng, _n(0.03), amp=0.3, decay=0.006, color=0.5), 0)
    return _finish(b, rms=-13.0, fade_out=0.02)


def pick_item():
    b = _buf(0.15)
    sl.mix_into(b, sl.sweep(sl.TRIANGLE, 500, 1100, _n(0.12), amp=0.8, decay=0.06, curve=2.0), 0)
    return _finish(b, fade_out=0.02)


def open_box():
    rng = sl.rng_for("org_se_open_box")
    b = _buf(0.8)
    # the lid creaks, then what lies inside glitters
    creak = sl.sweep(sl.SAW, 180, 240, _n(0.25), amp=0.3, attack=0.002, release=0.05)
    sl.mix_into(b, sl.lowpass(creak, 0.5), 0)
    sl.mix_into(b, sl.noise(rng, _n(0.05), amp=0.5, decay=0.01, color=0.4), _at(0.25))
    for i, m in enumerate([79, 83, 86, 91]):
        sl.mix_into(b, _ding(m, 0.4, 0.5, ratio=4.0, index=0.7, decay=0.12), _at(0.3 + 0.06 * i))
    return _finish(b, fade_out=0.08)


# ---- UI ----

def text():
    return _finish(_blip(sl.SQUARE, 86, 0.05, 0.5, decay=0.02), rms=-14.0, fade_out=0.01)


def tab():
    b = _buf(0.08)
    sl.mix_into(b, sl.sweep(sl.SINE, 900, 600, _n(0.07), amp=0.9, decay=0.02, curve=2.0), 0)
    return _finish(b, fade_out=0.015)


def select():
    b = _buf(0.11)
    sl.mix_into(b, _blip(sl.TRIANGLE, 81, 0.1, 0.8, decay=0.05, glide=86), 0)
    return _finish(b, fade_out=0.02)


def _two_tone(first, second):
    b = _buf(0.18)
    sl.mix_into(b, _blip(sl.TRIANGLE, first, 0.07, 0.8), 0)
    sl.mix_into(b, _blip(sl.TRIANGLE, second, 0.11, 0.8, decay=0.05), _at(0.065))
    return _finish(b, fade_out=0.03)


def ok():  # up a fifth
    return _two_tone(79, 86)


def cancel():  # down a fourth
    return _two_tone(76, 69)


def error():
    b = _buf(0.28)
    sl.mix_into(b, sl.lowpass(_blip(sl.SQUARE, 46, 0.1, 0.7), 0.3), 0)
    sl.mix_into(b, sl.lowpass(_blip(sl.SQUARE, 46, 0.13, 0.7, decay=0.08), 0.3), _at(0.14))
    return _finish(b, fade_out=0.02)


# ---- battle ----

def start_attack():
    rng = sl.rng_for("org_se_start_attack")
    b = _buf(0.6)
    sl.mix_into(b, sl.noise(rng, _n(0.35), amp=0.5, attack=0.002, decay=0.12, color=0.6), 0)
    sl.mix_into(b, sl.sweep(sl.SAW, 200, 600, _n(0.3), amp=0.3, decay=0.2, curve=2.0), 0)
    sl.mix_into(b, sl.sweep(sl.SINE, 150, 50, _n(0.3), amp=0.9, decay=0.08, curve=2.0), _at(0.28))
    sl.mix_into(b, sl.noise(rng, _n(0.15), amp=0.6, decay=0.03, color=0.2), _at(0.28))
    return _finish(b, fade_out=0.05)


def soldier_attack_1():  # sword: a swish and a ring of steel
    rng = sl.rng_for("org_se_soldier_attack_1")
    b = _buf(0.4)
    sl.mix_into(b, sl.noise(rng, _n(0.15), amp=0.6, attack=0.002, decay=0.05, highpass=True), 0)
    sl.mix_into(b, _metal(rng, 1300, 0.3, partials=(1.0, 2.4, 3.9, 6.1), decay=0.07, amp=0.7), _at(0.08))
    return _finish(b, fade_out=0.04)


def soldier_attack_2():  # bow: the string's twang and the arrow's flight
    rng = sl.rng_for("org_se_soldier_attack_2")
    b = _buf(0.45)
    sl.mix_into(b, sl.pluck(rng, 110, _n(0.3), amp=0.9, damping=0.99, bright=0.7), 0)
    sl.mix_into(b, sl.noise(rng, _n(0.3), amp=0.25, attack=0.05, decay=0.1, color=0.3), _at(0.05))
    return _finish(b, fade_out=0.05)


def soldier_attack_3():  # spell: a shimmering rise
    b = _buf(0.55)
    for i, d in enumerate((0.0, 7.0, 12.0)):
        sl.mix_into(b, sl.sweep(sl.TRIANGLE, midi_hz(72 + d), midi_hz(84 + d), _n(0.5), amp=0.5,
                                attack=0.002, release=0.2, curve=2.0), _at(0.03 * i))
    sl.mix_into(b, _ding(96, 0.3, 0.4, ratio=4.0, index=0.8, decay=0.08), _at(0.25))
    return _finish(b, fade_out=0.08)


def monster_charge():
    rng = sl.rng_for("org_se_monster_charge")
    b = _buf(0.8)
    for hz0, hz1, amp in ((70, 160, 0.6), (73, 166, 0.5)):
        growl = sl.sweep(sl.SAW, hz0, hz1, _n(0.8), amp=amp, attack=0.002, release=0.1, curve=2.0)
        sl.mix_into(b, sl.lowpass(growl, 0.4), 0)
    sl.mix_into(b, sl.noise(rng, _n(0.8), amp=0.12, attack=0.002, color=0.7), 0)
    return _finish(b, fade_out=0.1)


def guard():
    rng = sl.rng_for("org_se_guard")
    b = _buf(0.4)
    sl.mix_into(b, _metal(rng, 520, 0.38, partials=(1.0, 1.7, 2.9, 4.3), decay=0.1, amp=0.9), 0)
    sl.mix_into(b, sl.sweep(sl.SINE, 180, 90, _n(0.1), amp=0.6, decay=0.03, curve=2.0), 0)
    return _finish(b, fade_out=0.05)


def damage():
    rng = sl.rng_for("org_se_damage")
    b = _buf(0.3)
    sl.mix_into(b, sl.noise(rng, _n(0.12), amp=0.8, decay=0.03, color=0.35), 0)
    sl.mix_into(b, sl.sweep(sl.SINE, 160, 55, _n(0.25), amp=1.0, decay=0.06, curve=2.0), 0)
    return _finish(b, rms=-12.0, fade_out=0.03)


def defeat_monster():
    rng = sl.rng_for("org_se_defeat_monster")
    b = _buf(0.7)
    sl.mix_into(b, sl.sweep(sl.SQUARE, 600, 80, _n(0.5), amp=0.5, decay=0.2, curve=2.0), 0)
    sl.mix_into(b, sl.noise(rng, _n(0.6), amp=0.5, attack=0.01, decay=0.15, color=0.5), _at(0.05))
    return _finish(sl.lowpass(b, 0.25), fade_out=0.1)


def drop_item_box():
    rng = sl.rng_for("org_se_drop_item_box")
    b = _buf(0.5)
    sl.mix_into(b, sl.sweep(sl.SINE, 110, 45, _n(0.3), amp=1.0, decay=0.07, curve=2.0), 0)
    sl.mix_into(b, sl.noise(rng, _n(0.08), amp=0.5, decay=0.02, color=0.5), 0)
    for i in range(4):  # its contents settle
        sl.mix_into(b, sl.noise(rng, _n(0.03), amp=0.3, decay=0.006, color=0.2), _at(0.12 + 0.07 * i))
    return _finish(b, rms=-13.0, fade_out=0.05)


def drop_item():
    b = _buf(0.42)
    for i, (t, a) in enumerate(((0.0, 0.9), (0.16, 0.6), (0.27, 0.4), (0.34, 0.25))):
        sl.mix_into(b, sl.sweep(sl.TRIANGLE, 1400 - 80 * i, 900, _n(0.06), amp=a, decay=0.02, curve=2.0), _at(t))
    return _finish(b, fade_out=0.03)


def battle_fade():
    rng = sl.rng_for("org_se_battle_fade")
    b = _buf(0.8)
    whoosh = sl.noise(rng, _n(0.8), amp=0.7, attack=0.002, color=0.55)
    sl.mix_into(b, [v * (1.0 - i / len(whoosh)) for i, v in enumerate(whoosh)], 0)
    sl.mix_into(b, sl.sweep(sl.SINE, 700, 120, _n(0.8), amp=0.4, attack=0.002, release=0.2, curve=2.0), 0)
    return _finish(b, fade_out=0.1)


# ---- making ----

def making_success():
    b = _buf(1.0)
    for i, m in enumerate([72, 76, 79, 84]):
        sl.mix_into(b, _ding(m, 0.8 - 0.1 * i, 0.6, ratio=2.0, index=1.0, decay=0.25), _at(0.08 * i))
    sl.mix_into(b, _ding(88, 0.6, 0.4, ratio=4.0, index=0.6, decay=0.2), _at(0.32))
    return _finish(b, fade_out=0.15)


def making_1():  # kitchen: a knife on the board
    rng = sl.rng_for("org_se_making_1")
    b = _buf(0.6)
    for i in range(4):
        at = 0.14 * i
        sl.mix_into(b, sl.sweep(sl.SINE, 320, 180, _n(0.05), amp=0.7, decay=0.012, curve=2.0), _at(at))
        sl.mix_into(b, sl.noise(rng, _n(0.04), amp=0.45, decay=0.007, color=0.1), _at(at))
    return _finish(b, fade_out=0.04)


def making_2():  # anvil
    rng = sl.rng_for("org_se_making_2")
    b = _buf(0.6)
    sl.mix_into(b, _metal(rng, 880, 0.55, partials=(1.0, 2.32, 4.25, 6.63, 9.38), decay=0.2, amp=0.9), 0)
    sl.mix_into(b, _metal(rng, 880, 0.3, partials=(1.0, 2.32, 4.25), decay=0.1, amp=0.5), _at(0.3))
    return _finish(b, fade_out=0.06)


def making_3():  # bubbling pot
    rng = sl.rng_for("org_se_making_3")
    b = _buf(0.8)
    for i in range(9):
        at = 0.08 * i + (rng.random() * 0.03 if i else 0.0)
        hz = 300 + rng.random() * 500
        sl.mix_into(b, sl.sweep(sl.SINE, hz, hz * 2.2, _n(0.05), amp=0.6, decay=0.02, curve=2.0), _at(at))
    return _finish(b, fade_out=0.06)


def making_4():  # sewing machine
    rng = sl.rng_for("org_se_making_4")
    b = _buf(0.6)
    for i in range(10):
        at = 0.055 * i
        sl.mix_into(b, sl.noise(rng, _n(0.02), amp=0.6, decay=0.004, highpass=True), _at(at))
        sl.mix_into(b, sl.osc(sl.SQUARE, 140, _n(0.03), amp=0.25, decay=0.01, release=0.005), _at(at))
    sl.mix_into(b, sl.lowpass(sl.osc(sl.SAW, 55, _n(0.6), amp=0.1, attack=0.02, release=0.05), 0.6), 0)
    return _finish(b, fade_out=0.04)


def rankup():
    """A short fanfare: a rising run into a held chord."""
    b = _buf(2.3)
    for i, m in enumerate([72, 74, 76, 77, 79, 81, 83]):
        note = sl.osc(sl.SOFT_SAW, midi_hz(m), _n(0.09), amp=0.4, attack=0.004, release=0.02)
        sl.mix_into(b, sl.lowpass(note, 0.2), _at(0.05 * i))
    for m in (72, 76, 79, 84):
        held = sl.osc(sl.SOFT_SAW, midi_hz(m), _n(1.9), amp=0.28, attack=0.01, decay=0.9, release=0.5,
                      vibrato=0.004)
        sl.mix_into(b, sl.lowpass(held, 0.25), _at(0.38))
        sl.mix_into(b, _ding(m + 12, 1.2, 0.25, ratio=2.0, index=0.8, decay=0.3), _at(0.38))
    return _finish(sl.reverb(b, mix=0.2), rms=-13.0, fade_out=0.3)


EFFECTS = {
    "se_register.wav": register, "se_pick_coin.wav": pick_coin, "se_add_money.wav": add_money,
    "se_powa.wav": powa, "se_kirakira_1.wav": kirakira_1, "se_kirakira_2.wav": kirakira_2,
    "se_kirakira_3.wav": kirakira_3, "org_se_text.wav": text, "org_se_tab.wav": tab,
    "org_se_start_attack.wav": start_attack, "org_se_soldier_attack_1.wav": soldier_attack_1,
    "org_se_soldier_attack_2.wav": soldier_attack_2, "org_se_soldier_attack_3.wav": soldier_attack_3,
    "org_se_select.wav": select, "se_rankup.mp3": rankup, "org_se_put_item.wav": put_item,
    "org_se_pick_item.wav": pick_item, "org_se_pay.wav": pay, "org_se_open_box.wav": open_box,
    "org_se_ok.wav": ok, "org_se_cancel.wav": cancel, "org_se_monster_charge.wav": monster_charge,
    "org_se_making_success.wav": making_success, "org_se_making_1.wav": making_1,
    "org_se_making_2.wav": making_2, "org_se_making_3.wav": making_3, "org_se_making_4.wav": making_4,
    "org_se_guard.wav": guard, "org_se_error.wav": error, "org_se_drop_item_box.wav": drop_item_box,
    "org_se_drop_item.wav": drop_item, "org_se_defeat_monster.wav": defeat_monster,
    "org_se_damage.wav": damage, "org_se_customer_pay.wav": customer_pay,
    "org_se_battle_fade.wav": battle_fade,
}
