"""The battle's own pictures: the shots, the charge spark, the ground shadow, the guard and auto
buttons and the hit-point gauge."""
import math

from common import Svg, star_points

# What each monster shot is: its look and its colours.
MONSTER_SHOTS = {
    'blow_1': ('blow', 'tan'), 'blow_2': ('blow', 'brown'),
    'scratch_1': ('scratch', 'crimson'), 'scratch_2': ('scratch', 'purple'),
    'magic_1': ('magic', 'violet'), 'magic_2': ('magic', 'teal'),
    'boss_1': ('orb', 'lime'), 'boss_2': ('orb', 'teal'), 'boss_3': ('orb', 'orange'),
    'boss_4': ('stone', 'grey'), 'boss_5': ('circle', 'violet'), 'boss_6': ('fire', 'orange'),
    'boss_7': ('laser', 'sky'),
}


def shot(name):
    """A shot sprite by its name after "shot_": a monster effect or soldier_{1..3}."""
    if name.startswith('soldier_'):
        return _soldier_shot(int(name.split('_')[1]))
    look, fill = MONSTER_SHOTS[name]
    return {'blow': _blow, 'scratch': _scratch, 'magic': _magic, 'orb': _orb, 'stone': _stone,
            'circle': _magic_circle, 'fire': _fire, 'laser': _laser}[look](fill)


def _blow(fill):
    s = Svg(64, 64, (32, 32))
    for y in (10, 16, 22):
        s.line([(30, y), (24 + abs(16 - y) * 0.3, y)], 'paper', 2, opacity=0.8)
    s.circle(14, 16, 9, fill)
    s.shine(11, 13, 3, 2)
    return s.text()


def _scratch(fill):
    s = Svg(64, 64, (32, 32))
    for k in range(3):
        x = 9 + k * 6
        s.path('M%d 5 Q%d 16 %d 27' % (x + 4, x - 3, x + 2), 'none', 'ink', 5.2)
        s.path('M%d 5 Q%d 16 %d 27' % (x + 4, x - 3, x + 2), 'none', fill, 2.6)
    return s.text()


def _magic(fill):
    s = Svg(64, 64, (32, 32))
    s.circle(16, 16, 12, fill, None, lit=False, opacity=0.35)
    s.circle(16, 16, 7.5, fill)
    s.shine(13.5, 13.5, 2.4, 1.6)
    for x, y in ((5, 6), (27, 9), (24, 27)):
        s.poly(star_points(x, y, 3.2, 1.2, 4), 'paper', None, lit=False)
    return s.text()


def _orb(fill):
    s = Svg(96, 96, (48, 48))
    s.circle(24, 24, 20, fill, None, lit=False, opacity=0.3)
    s.circle(24, 24, 13, fill)
    s.circle(24, 24, 6, 'paper', None, lit=False, opacity=0.7)
    s.shine(19, 18, 3.5, 2.2)
    return s.text()


def _stone(fill):
    s = Svg(96, 96, (48, 48))
    s.poly([(10, 18), (18, 8), (32, 6), (41, 15), (40, 32), (28, 42), (13, 38), (7, 28)], fill)
    s.line([(18, 16), (26, 22), (24, 32)], 'ink', 1.4)
    s.line([(32, 12), (34, 22)], 'ink', 1.2)
    s.shine(17, 13, 4, 2)
    return s.text()


def _magic_circle(fill):
    s = Svg(128, 128, (64, 64))
    s.circle(32, 32, 28, 'none', 'ink', 5)
    s.circle(32, 32, 28, 'none', fill, 2.6)
    s.circle(32, 32, 19, 'none', fill, 1.6)
    s.poly(star_points(32, 32, 19, 7.5, 6), 'none', fill, 1.6, lit=False)
    for k in range(8):
        a = math.radians(k * 45)
        s.circle(32 + 23.5 * math.cos(a), 32 + 23.5 * math.sin(a), 1.8, 'paper', None, lit=False)
    s.circle(32, 32, 5, fill, None, lit=False, opacity=0.6)
    return s.text()


def _fire(fill):
    s = Svg(96, 96, (48, 48))
    s.path('M6 24 Q14 8 30 10 Q22 16 30 20 Q42 14 42 24 Q42 36 28 38 Q12 40 6 24 Z', 'red')
    s.path('M14 24 Q20 16 28 18 Q26 22 32 24 Q34 32 24 32 Q16 32 14 24 Z', fill, None)
    s.circle(24, 26, 3.5, 'yellow', None, lit=False)
    return s.text()


def _laser(fill):
    s = Svg(200, 48, (100, 24))
    s.rect(2, 4, 96, 16, fill, None, lit=False, opacity=0.4, r=8)
    s.rect(4, 7, 92, 10, fill, 'ink', 2.4, r=5)
    s.rect(10, 10, 84, 4, 'paper', None, lit=False, opacity=0.9, r=2)
    return s.text()


def _soldier_shot(soldier):
    s = Svg(64, 64, (32, 32))
    if soldier == 1:  # a sword's crescent slash
        s.path('M8 3 Q28 8 26 29 Q22 14 8 3 Z', 'silver')
        s.path('M12 6 Q23 11 24 22', 'none', 'paper', 1.2)
    elif soldier == 2:  # an arrow, pointing right
        s.line([(3, 16), (24, 16)], 'ink', 4.2)
        s.line([(3, 16), (24, 16)], 'brown', 2)
        s.poly([(22, 11), (30, 16), (22, 21)], 'silver')
        s.poly([(2, 12), (7, 16), (2, 20), (5, 16)], 'red', sw=1.4)
    else:  # a star bolt
        s.circle(16, 16, 12, 'violet', None, lit=False, opacity=0.35)
        s.poly(star_points(16, 16, 10, 4.2, 5), 'violet')
        s.shine(13, 12, 2, 1.3)
    return s.text()


def charge_spark():
    s = Svg(64, 64, (32, 32))
    s.poly(star_points(16, 16, 14, 4, 4), 'yellow', sw=1.6)
    s.circle(16, 16, 2.5, 'paper', None, lit=False)
    return s.text()


def shadow():
    s = Svg(128, 32, (128, 32))
    s.ellipse(64, 16, 60, 13, 'ink', None, lit=False, opacity=0.18)
    s.ellipse(64, 16, 42, 9, 'ink', None, lit=False, opacity=0.12)
    return s.text()


def guard_button():
    """The round button held to guard: a shield on sky blue. Its glow is a look of its material."""
    s = Svg(200, 200, (100, 100), outline_px=5)
    s.circle(50, 53, 44, 'blue:shade', lit=False)
    s.circle(50, 50, 44, s.gradient('guard_face', [(0, 'sky:light', 1), (0.55, 'sky', 1), (1, 'blue', 1)]))
    s.path('M50 22 Q62 28 72 28 Q72 58 50 74 Q28 58 28 28 Q38 28 50 22 Z', 'silver')
    s.path('M50 30 Q58 34 64 34 Q63 54 50 65 Z', 'white', None, opacity=0.7)
    s.ellipse(38, 20, 14, 5, 'paper', None, lit=False, opacity=0.45, rotate=-20)
    return s.text()


def auto_box():
    """The auto-battle toggle: a plate with an empty check box at its left; the tick goes over it."""
    s = Svg(240, 88, (120, 44), outline_px=4)
    s.rect(2, 5, 116, 37, 'navy:shade', lit=False, r=16)
    s.rect(2, 2, 116, 37, s.gradient('auto_face', [(0, 'navy:light', 1), (0.6, 'navy', 1), (1, 'navy', 1)]), r=16)
    s.rect(10, 9, 23, 23, 'paper', lit=False, r=5)
    return s.text()


def auto_tick():
    s = Svg(48, 48, (24, 24))
    s.path('M4 12 L10 18 L20 5', 'none', 'ink', 6.2)
    s.path('M4 12 L10 18 L20 5', 'none', 'green', 3.2)
    return s.text()


def hp_gauge(part):
    s = Svg(96, 20, outline_px=3)
    if part == 'frame':
        s.rect(1.5, 1.5, 93, 17, 'black', 'ink', 3, lit=False, r=8)
    else:
        s.rect(0, 0, 96, 20, s.gradient('hp_fill', [(0, 'lime:light', 1), (0.5, 'lime', 1), (1, 'green', 1)]), None, r=7)
    return s.text()


def ground(n):
    """The dungeon's ground carried on below its backdrop, so the whole battle stands on it. Its top
    row takes the colour the backdrop's ground ends in."""
    import scenery
    _, (g1, g2), _ = scenery.DUNGEONS[n]
    w, h = 720, 480
    s = Svg(w, h, outline_px=4)
    s.rect(0, 0, w, h, s.gradient('floor_%d' % n, [(0, g1 + ':shade', 1), (1, g1 + ':shade', 1)]), None)
    for k in range(14):
        s.ellipse((k * 131 + 40) % w, 30 + (k * 67) % (h - 60), 30, 9, g2, None, lit=False, opacity=0.45)
    return s.text()
