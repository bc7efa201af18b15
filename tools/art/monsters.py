"""Monsters: one description per row, drawn from body kinds on a 64 x 64 view, facing left
(towards the party). Four poses: idle_1, idle_2 (breathing), attack (lunging, mouth open) and
damage (recoiling, eyes shut, flushed). Size by rank: mob 160 px, mini-boss 208 px, boss 272 px.
"""
import math

from common import Svg, star_points

SIZES = {'Mob': 160, 'MiniBoss': 208, 'Boss': 272}

# id -> (kind, main colour, second colour, options)
MONSTERS = {
    1: ('slime', 'sky', 'white', {}),
    2: ('bunny', 'white', 'rose', {}),
    3: ('bee', 'yellow', 'black', {}),
    4: ('beast', 'brown', 'sand', {'tusks': True, 'spines': 'forest'}),
    5: ('mushroom', 'red', 'white', {'crown': True}),
    6: ('bird', 'purple', 'violet', {'bat': True}),
    7: ('golem', 'grey', 'silver', {}),
    8: ('tortoise', 'forest', 'lime', {}),
    9: ('crystal', 'violet', 'sky', {}),
    10: ('spider', 'dusk', 'white', {}),
    11: ('sprite', 'lime', 'green', {}),
    12: ('bird', 'brown', 'sand', {'owl': True, 'helmet': True}),
    13: ('beast', 'forest', 'lime', {'spines': 'brown', 'ears': True, 'long': True}),
    14: ('beast', 'tan', 'sand', {'antlers': 'orange', 'long': True}),
    15: ('beast', 'silver', 'white', {'horns': 'brown'}),
    16: ('bird', 'white', 'sky', {}),
    17: ('beetle', 'silver', 'navy', {}),
    18: ('golem', 'brown', 'tan', {'big': True}),
    19: ('wisp', 'dusk', 'violet', {}),
    20: ('book', 'crimson', 'sand', {}),
    21: ('siren', 'teal', 'sky', {}),
    22: ('ghost', 'navy', 'teal', {'staff': True}),
    23: ('beast', 'orange', 'yellow', {'lizard': True}),
    24: ('bird', 'grey', 'red', {'harpy': True}),
    25: ('golem', 'black', 'orange', {'lava': True}),
    26: ('dragon', 'red', 'yellow', {}),
    27: ('slime', 'violet', 'pink', {'jelly': True}),
    28: ('golem', 'gold', 'chestnut', {'gear': True}),
    29: ('bird', 'dusk', 'purple', {'raven': True}),
    30: ('golem', 'white', 'gold', {'halo': True}),
    31: ('orb', 'night', 'violet', {}),
}


def eyes(s, points, r, pose, colour='ink'):
    for x, y in points:
        if pose == 'damage':
            s.line([(x - r, y - r), (x + r * 0.6, y), (x - r, y + r)], 'ink', r * 0.7)
        else:
            s.ellipse(x, y, r * 0.8, r * 1.1, colour, None, lit=False)
            s.circle(x - r * 0.3, y - r * 0.45, r * 0.32, 'white', None, lit=False)
            if pose == 'attack':
                s.line([(x - r * 1.3, y - r * 1.9), (x + r * 1.2, y - r * 1.1)], 'ink', r * 0.55)


def mouth(s, x, y, w, pose):
    if pose == 'attack':
        s.path('M%s %s Q%s %s %s %s Z' % (x - w, y, x, y + w * 1.6, x + w, y), 'crimson', sw=1)
        s.poly([(x - w * 0.6, y), (x - w * 0.35, y + w * 0.5), (x - w * 0.1, y)], 'white', None)
    elif pose == 'damage':
        s.path('M%s %s Q%s %s %s %s' % (x - w * 0.6, y + 1, x, y - 0.5, x + w * 0.6, y + 1), 'none', 'ink', 0.9)
    else:
        s.path('M%s %s Q%s %s %s %s' % (x - w * 0.5, y, x, y + w * 0.6, x + w * 0.5, y), 'none', 'ink', 0.9)


def slime(s, c1, c2, o, pose):
    if o.get('jelly'):
        for k in range(4):
            x = 22 + k * 6.5
            s.path('M%s 46 Q%s 54 %s 60' % (x, x - 3 + (k % 2) * 6, x + 1), 'none', c1, 2.4)
    s.path('M10 56 Q8 30 32 22 Q56 30 54 56 Q32 60 10 56 Z' if not o.get('jelly') else
           'M12 48 Q10 18 32 16 Q54 18 52 48 Q32 52 12 48 Z', c1, opacity=0.95)
    s.shine(22, 32, 6, 3.5)
    y = 42 if not o.get('jelly') else 34
    eyes(s, [(24, y), (36, y)], 2.6, pose)
    mouth(s, 30, y + 6, 3, pose)


def bunny(s, c1, c2, o, pose):
    s.ellipse(26, 20, 4, 12, c1, rotate=-12)
    s.ellipse(25.5, 21, 1.8, 8, c2, None, rotate=-12)
    s.ellipse(38, 19, 4, 12, c1, rotate=14)
    s.ellipse(38.5, 20, 1.8, 8, c2, None, rotate=14)
    s.ellipse(33, 45, 17, 14, c1)
    s.circle(49, 48, 4.5, c1)
    s.ellipse(20, 57, 6, 3, c1)
    s.ellipse(38, 58, 6, 3, c1)
    s.shine(25, 37, 5, 3)
    eyes(s, [(23, 42), (33, 42)], 2.4, pose)
    s.ellipse(18, 47, 2, 1.4, c2, None)
    mouth(s, 25, 48, 2.4, pose)


def bee(s, c1, c2, o, pose):
    s.ellipse(40, 22, 8, 12, 'sky', sw=1.2, opacity=0.75, rotate=25)
    s.ellipse(30, 20, 7, 11, 'sky', sw=1.2, opacity=0.75, rotate=-15)
    s.poly([(52, 40), (60, 42), (52, 45)], 'black')
    s.ellipse(38, 40, 15, 12, c1)
    for x in (36, 44):
        s.path('M%s 29 Q%s 40 %s 51' % (x, x + 3, x), 'none', c2, 3)
    s.circle(20, 38, 10, c1)
    s.line([(18, 29), (14, 20)], 'ink', 1)
    s.line([(23, 29), (25, 19)], 'ink', 1)
    s.circle(14, 19, 1.8, c2, None)
    s.circle(25, 18.5, 1.8, c2, None)
    s.shine(16, 33, 3.5, 2)
    eyes(s, [(15, 37), (23, 37)], 2.2, pose)
    mouth(s, 18, 43, 2.2, pose)


def beast(s, c1, c2, o, pose):
    lizard, long_ = o.get('lizard'), o.get('long')
    # tail, legs behind, body, head
    if lizard:
        s.path('M44 46 Q62 44 60 30 Q58 38 44 40 Z', c1)
    else:
        s.path('M50 38 Q58 34 57 28 Q54 34 48 35 Z', c1)
    for x in (22, 44):
        s.rect(x, 46, 6, 12 if not lizard else 8, c1 + ':shade', r=2.5)
    s.ellipse(36, 40, 18 if long_ else 16, 11 if not lizard else 8, c1)
    s.path('M24 44 Q36 52 50 44 Q36 49 24 44 Z', c2, None)
    if o.get('spines'):
        for k in range(5):
            x = 26 + k * 5
            s.poly([(x, 32 - abs(k - 2) * 0.8), (x + 2.5, 22 - abs(k - 2) * 1.5), (x + 5, 31.5 - abs(k - 2) * 0.8)],
                   o['spines'], sw=1.1)
    for x in (18, 38):
        s.rect(x, 46, 6, 12 if not lizard else 8, c1, r=2.5)
    hx, hy = (16, 34) if not lizard else (14, 38)
    if o.get('horns'):
        s.path('M19 27 Q26 14 33 22 Q27 20 23 30 Z', o['horns'])
    if o.get('antlers'):
        a = o['antlers']
        s.path('M18 25 L17 12 L12 6 M17 12 L22 7 M17 17 L12 14', 'none', 'ink', 3.4)
        s.path('M18 25 L17 12 L12 6 M17 12 L22 7 M17 17 L12 14', 'none', a, 1.8)
        s.path('M24 25 L27 11 L24 4 M27 11 L32 6 M26 17 L31 15', 'none', 'ink', 3.4)
        s.path('M24 25 L27 11 L24 4 M27 11 L32 6 M26 17 L31 15', 'none', a, 1.8)
    if o.get('ears'):
        s.poly([(16, 27), (19, 17), (24, 27)], c1)
    s.ellipse(hx, hy, 11, 9 if not lizard else 7, c1)
    s.ellipse(hx - 8, hy + 3, 5, 4, c2)
    s.circle(hx - 11, hy + 1.5, 1.2, 'ink', None, lit=False)
    if o.get('tusks'):
        s.path('M%s %s Q%s %s %s %s' % (hx - 9, hy + 6, hx - 13, hy + 6, hx - 12, hy + 1), 'white', sw=1)
    s.shine(hx - 3, hy - 5, 3.5, 2)
    eyes(s, [(hx - 2, hy - 2)], 2.2, pose)
    if pose == 'attack':
        mouth(s, hx - 7, hy + 6, 2.5, pose)


def mushroom(s, c1, c2, o, pose):
    s.path('M22 34 Q20 58 24 58 L40 58 Q44 58 42 34 Z', 'sand')
    s.path('M6 36 Q6 10 32 10 Q58 10 58 36 Q32 42 6 36 Z', c1)
    for x, y, r in ((18, 22, 3.5), (32, 17, 4), (46, 24, 3.2), (26, 31, 2.6), (42, 33, 2.4)):
        s.circle(x, y, r, c2, None)
    s.shine(18, 16, 6, 2.5)
    if o.get('crown'):
        s.poly([(24, 12), (24, 2), (28, 7), (32, 0), (36, 7), (40, 2), (40, 12)], 'gold')
        s.circle(32, 7, 1.3, 'red', None)
    eyes(s, [(28, 45), (37, 45)], 2.3, pose)
    mouth(s, 32, 51, 2.6, pose)


def bird(s, c1, c2, o, pose):
    bat, owl, harpy = o.get('bat'), o.get('owl'), o.get('harpy')
    up = pose != 'idle_2'
    wing = ('M34 34 Q50 %s 62 %s Q56 38 58 44 Q50 40 46 46 Q42 40 34 42 Z' % (10 if up else 30, 14 if up else 40)
            if bat else 'M34 32 Q54 %s 60 %s Q52 42 36 44 Z' % (12 if up else 36, 18 if up else 46))
    s.path(wing, c1 + ':shade' if not bat else c1)
    if harpy:
        s.circle(28, 22, 9, 'skin_light')
        s.path('M19 22 Q18 9 29 10 Q40 11 38 28 Q34 18 26 16 Q21 18 19 22 Z', c2)
    s.ellipse(30, 40 if not harpy else 42, 13 if not bat else 10, 14 if not bat else 10, c1)
    s.ellipse(28, 44, 7, 8, c2, None)
    if owl:
        s.poly([(20, 26), (22, 16), (27, 24)], c1)
        s.poly([(34, 24), (39, 16), (40, 26)], c1)
    if bat:
        s.poly([(22, 32), (22, 22), (27, 30)], c1)
        s.poly([(32, 30), (37, 22), (37, 32)], c1)
    if o.get('helmet'):
        s.path('M18 30 Q18 18 30 18 Q42 18 42 30 Z', 'silver')
        s.rect(10, 38, 2.5, 16, 'silver', rotate=(-30, 11, 46))
    s.shine(24, 31, 3.5, 2)
    ey = 34 if not harpy else 22
    eyes(s, [(24, ey), (32, ey)] if not harpy else [(24, ey)], 2.6 if owl else 2.2, pose)
    if not bat and not harpy:
        s.poly([(20, ey + 3), (14, ey + 5.5), (20, ey + 7)], 'orange', sw=1)
    elif harpy:
        mouth(s, 22, 27, 1.8, pose)
    else:
        mouth(s, 28, 40, 2.2, pose)
        if pose != 'attack':
            s.poly([(25, 39.5), (26.5, 42), (28, 39.5)], 'white', None)
    s.path(wing.replace('62', '60').replace('34 ', '32 ', 1), c1, opacity=0.0)
    if not bat:
        s.poly([(24, 54), (22, 59), (27, 57)], 'orange', sw=1)
        s.poly([(33, 54), (33, 59), (37, 57)], 'orange', sw=1)


def golem(s, c1, c2, o, pose):
    if o.get('halo'):
        s.ellipse(32, 7, 10, 3, 'none', 'gold', 2)
    for x in (20, 36):
        s.rect(x, 46, 9, 12, c1 + ':shade', r=2)
    s.rect(14, 22, 36, 28, c1, r=7)
    s.rect(6, 26, 9, 22, c1, r=4)
    s.rect(49, 26, 9, 22, c1, r=4)
    s.rect(20, 8, 24, 18, c1, r=6)
    s.shine(20, 27, 5, 3)
    if o.get('lava'):
        s.path('M22 30 L28 36 L24 42 M40 28 L36 36 L42 44', 'none', 'orange', 1.8)
        s.path('M26 14 L30 18', 'none', 'yellow', 1.4)
    elif o.get('gear'):
        s.circle(32, 36, 7, c2)
        s.circle(32, 36, 2.4, c1, None)
        for k in range(8):
            x, y = 32 + 8 * math.cos(k * math.pi / 4), 36 + 8 * math.sin(k * math.pi / 4)
            s.circle(x, y, 1.6, c2, None)
    else:
        s.circle(24, 34, 2.4, c2, None)
        s.circle(40, 40, 3, c2, None)
        s.circle(36, 30, 1.6, c2, None)
    glow = 'yellow' if o.get('lava') or o.get('halo') else ('sky' if o.get('gear') else 'ink')
    eyes(s, [(27, 16), (37, 16)], 2.2, pose, glow)
    if pose == 'attack':
        mouth(s, 32, 21, 2.4, pose)


def tortoise(s, c1, c2, o, pose):
    for x in (16, 42):
        s.rect(x, 44, 8, 12, 'lime:shade', r=3)
    s.ellipse(12, 42, 9, 8, 'lime')
    s.path('M14 46 Q14 18 34 18 Q54 18 56 46 Z', c1)
    s.path('M22 44 L26 30 L34 24 L42 30 L46 44', 'none', c2, 1.4)
    for x, y in ((26, 26), (40, 30), (34, 36)):
        s.ellipse(x, y, 3, 2, 'green', None)
    s.rect(12, 43, 46, 5, 'sand', r=2.5)
    s.shine(26, 24, 6, 2.6)
    eyes(s, [(9, 40)], 2, pose)
    mouth(s, 6, 45, 1.8, pose)


def crystal(s, c1, c2, o, pose):
    for pts, c in (([(10, 58), (14, 26), (22, 18), (26, 58)], c2),
                   ([(38, 58), (44, 20), (50, 14), (54, 58)], c2),
                   ([(18, 58), (24, 12), (32, 2), (40, 12), (46, 58)], c1)):
        s.poly(pts, c)
    s.poly([(26, 14), (32, 5), (31, 30)], 'white', None, opacity=0.6)
    s.ellipse(32, 38, 8, 6, 'white')
    if pose == 'damage':
        eyes(s, [(32, 38)], 3, pose)
    else:
        s.circle(32, 38, 4, 'crimson', None)
        s.circle(31, 37, 1.4, 'white', None)


def spider(s, c1, c2, o, pose):
    for k in range(4):
        y = 34 + k * 4
        s.path('M30 %s Q%s %s %s 58' % (y, 16 - k * 2, y - 14, 10 - k * 2), 'none', c1, 2.4)
        s.path('M34 %s Q%s %s %s 58' % (y, 48 + k * 2, y - 14, 54 + k * 2), 'none', c1, 2.4)
    s.ellipse(40, 36, 13, 12, c1)
    s.path('M36 30 L44 30 L40 40 Z', c2, None)
    s.circle(24, 40, 9, c1)
    s.shine(36, 29, 4, 2.4)
    eyes(s, [(20, 38), (27, 38)], 2, pose, 'crimson')
    mouth(s, 23, 45, 2, pose)


def sprite(s, c1, c2, o, pose):
    s.ellipse(44, 26, 9, 5, 'sky', sw=1.2, opacity=0.75, rotate=-30)
    s.ellipse(44, 36, 7, 4, 'sky', sw=1.2, opacity=0.75, rotate=20)
    s.path('M24 58 Q14 46 24 36 Q34 46 30 58 Z', c1)
    s.path('M32 48 Q42 40 40 30 Q30 38 32 48 Z', c2)
    s.circle(29, 26, 10, 'skin_light')
    s.path('M18 24 Q14 8 30 10 Q44 8 40 26 Q38 14 28 16 Q22 17 18 24 Z', c1)
    s.path('M30 10 Q32 2 38 2 Q36 8 30 10 Z', c2, sw=1)
    eyes(s, [(24, 27), (32, 27)], 2, pose)
    mouth(s, 28, 32, 1.8, pose)


def beetle(s, c1, c2, o, pose):
    for k in range(3):
        s.line([(24 + k * 8, 48), (20 + k * 9, 58)], 'ink', 2.2)
    s.path('M14 48 Q14 20 36 18 Q58 20 58 48 Z', c1)
    s.line([(36, 19), (36, 48)], 'ink', 1.2)
    s.shine(28, 26, 6, 3)
    s.circle(14, 42, 9, c2)
    s.path('M8 36 Q2 24 10 16 Q8 26 13 33 Z', c1)
    eyes(s, [(11, 41)], 2.2, pose, 'sky')
    mouth(s, 10, 47, 2, pose)


def wisp(s, c1, c2, o, pose):
    s.path('M32 6 Q40 18 48 20 Q56 40 44 54 Q32 62 20 54 Q8 40 16 20 Q24 18 32 6 Z', c1, opacity=0.95)
    s.path('M32 18 Q38 28 42 30 Q46 42 38 50 Q32 54 26 50 Q18 42 22 30 Q27 28 32 18 Z', c2, None, opacity=0.8)
    eyes(s, [(26, 38), (36, 38)], 2.6, pose, 'white' if pose != 'damage' else 'ink')
    mouth(s, 31, 45, 2.4, pose)


def book(s, c1, c2, o, pose):
    open_ = pose == 'attack'
    s.poly([(10, 52), (54, 52), (50, 30 if not open_ else 20), (14, 30 if not open_ else 20)], c1)
    s.rect(14, 42, 36, 8, c2, sw=1)
    if open_:
        s.poly([(14, 20), (50, 20), (56, 4), (8, 4)], c1)
        s.rect(12, 10, 40, 8, c2, sw=1)
        for x in range(16, 50, 6):
            s.poly([(x, 18), (x + 3, 25), (x + 6, 18)], 'white', sw=0.8)
        s.rect(16, 20, 32, 6, 'crimson', None)
    else:
        s.poly([(14, 30), (50, 30), (54, 20), (10, 20)], c1)
        for x in range(16, 48, 6):
            s.poly([(x, 30), (x + 3, 35), (x + 6, 30)], 'white', sw=0.8)
        s.rect(30, 40, 4, 6, 'gold', sw=0.8)
    eyes(s, [(24, 25 if not open_ else 8), (40, 25 if not open_ else 8)], 2.3, pose, 'yellow')


def siren(s, c1, c2, o, pose):
    s.path('M30 40 Q48 44 50 56 Q56 60 60 54 Q54 52 52 46 Q46 34 34 32 Z', c1)
    s.path('M56 50 L62 44 L60 56 Z', c2)
    s.path('M22 30 Q22 26 28 26 L34 26 Q38 26 38 32 L36 44 L24 44 Z', c1)
    s.circle(29, 18, 9, 'skin_light')
    s.path('M20 20 Q18 6 30 8 Q42 8 40 20 Q42 34 36 40 Q38 24 30 14 Q24 16 20 20 Z', c2)
    s.circle(22, 34, 2.4, 'white', sw=1)
    eyes(s, [(25, 19), (32, 19)], 1.8, pose)
    mouth(s, 28, 24, 1.6, pose)


def ghost(s, c1, c2, o, pose):
    if o.get('staff'):
        s.rect(8, 12, 2.6, 46, 'brown', r=1.3)
        s.circle(9.3, 10, 4.5, c2)
        s.shine(8, 8.5, 1.6, 1)
    s.path('M14 56 Q12 20 32 10 Q52 20 50 56 L44 52 L38 58 L32 52 L26 58 L20 52 Z', c1, opacity=0.95)
    s.path('M20 30 Q20 16 32 14 Q44 16 44 30 Q32 36 20 30 Z', 'black', None)
    s.path('M24 36 Q32 48 40 36 Q38 44 32 50 Q26 44 24 36 Z', 'white', sw=1)
    eyes(s, [(27, 26), (37, 26)], 2.3, pose, c2)
    s.circle(12, 40, 3, 'skin_light', sw=1)


def dragon(s, c1, c2, o, pose):
    up = pose != 'idle_2'
    s.path('M36 30 Q50 %s 62 %s Q58 28 62 34 Q52 34 50 40 Z' % (4 if up else 16, 6 if up else 22), c1 + ':shade')
    s.path('M44 48 Q62 50 60 36 Q58 44 46 42 Z', c1)
    for x in (26, 42):
        s.rect(x, 48, 7, 10, c1 + ':shade', r=3)
    s.ellipse(38, 42, 15, 11, c1)
    s.path('M26 46 Q38 54 50 46 Q38 50 26 46 Z', c2, None)
    for x in (32, 40):
        s.rect(x - 4, 48, 7, 10, c1, r=3)
    s.path('M30 36 Q24 26 22 20 L30 22 Q32 30 36 34 Z', c1)
    s.ellipse(17, 19, 10, 7.5, c1)
    s.path('M18 12 L24 3 L23 13 Z', c2)
    s.path('M12 13 L14 4 L17 12 Z', c2)
    s.ellipse(9, 22, 5, 3.6, c1)
    s.shine(15, 15, 3, 1.6)
    eyes(s, [(17, 17)], 2.2, pose, 'ink')
    if pose == 'attack':
        s.path('M5 22 Q-4 20 -8 26 Q-2 30 6 26 Z', 'orange', None, opacity=0.9)
        s.path('M5 23 Q0 23 -2 25 Q2 27 6 25 Z', 'yellow', None)
        s.path('M3 22 L12 24', 'none', 'ink', 1.2)
    s.circle(28, 36, 1, c2, None)


def orb(s, c1, c2, o, pose):
    for k in range(6):
        a = math.radians(k * 60 + 15)
        s.path('M%s %s L%s %s' % (32 + 20 * math.cos(a), 34 + 20 * math.sin(a),
                                 32 + 29 * math.cos(a), 34 + 29 * math.sin(a)), 'none', c2, 3)
    s.circle(32, 34, 22, c1)
    for x, y in ((22, 22), (44, 26), (40, 46), (20, 44)):
        s.poly(star_points(x, y, 2.6, 1, 4), 'yellow', None)
    s.shine(22, 24, 6, 3, opacity=0.35)
    if pose == 'attack':
        s.ellipse(32, 40, 12, 8, 'black')
        for x in range(22, 42, 4):
            s.poly([(x, 33), (x + 2, 37), (x + 4, 33)], 'white', sw=0.8)
    else:
        mouth(s, 32, 40, 6, pose)
    eyes(s, [(25, 30), (39, 30)], 3, pose, 'yellow')


KINDS = dict(slime=slime, bunny=bunny, bee=bee, beast=beast, mushroom=mushroom, bird=bird, golem=golem,
             tortoise=tortoise, crystal=crystal, spider=spider, sprite=sprite, beetle=beetle, wisp=wisp,
             book=book, siren=siren, ghost=ghost, dragon=dragon, orb=orb)

POSES = ('idle_1', 'idle_2', 'attack', 'damage')


def monster(monster_id, category, pose):
    kind, c1, c2, o = MONSTERS[monster_id]
    size = SIZES[category]
    s = Svg(size, size, (64, 64), outline_px=3.0 if size <= 160 else 4.0)
    flying = kind in ('bee', 'bird', 'sprite', 'wisp', 'ghost', 'orb') and not o.get('helmet')
    s.shadow(32, 60, 18, 2.6)
    transform = {
        'idle_1': '',
        'idle_2': ('translate(0 -2)' if flying else 'translate(32 60) scale(1.04 0.95) translate(-32 -60)'),
        'attack': 'translate(-5 0) rotate(-7 32 60)',
        'damage': 'translate(4 0) rotate(6 32 60)',
    }[pose]
    s.group('translate(32 60) scale(0.9) translate(-32 -60) ' + transform)
    KINDS[kind](s, c1, c2, o, pose)
    s.end()
    if pose == 'damage':
        for x, y, a in ((50, 14, 0), (56, 24, 30), (46, 8, -30)):
            s.line([(x, y), (x + 5 * math.cos(math.radians(a - 30)), y - 5 * math.sin(math.radians(a + 60)))],
                   'yellow', 1.4)
    return s.text()
