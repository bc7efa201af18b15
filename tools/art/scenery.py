"""Single pictures: the store's walls, floors, mats, furniture and tables, the town shops, the
dungeon backgrounds and covers, the story backgrounds and the ending pictures. Flat planes with
the same outline and light as the sprites; patterns are drawn, never noise.
"""

import characters
from common import Svg, star_points

WALL = (720, 480)
FLOOR = (720, 800)
MAT = (320, 64)
FURNITURE = (200, 280)
TABLES = (640, 520)
SHOP_BG = (720, 900)
MASTER = (360, 540)
DUNGEON = (720, 720)
COVER = (640, 240)
STORY = (720, 1280)

WALLS = {1: ('sand', 'tan'), 2: ('rose', 'green'), 3: ('lime', 'forest'), 4: ('sky', 'white'),
         5: ('night', 'yellow'), 6: ('crimson', 'gold')}
FLOORS = {1: ('tan', 'brown'), 2: ('white', 'black'), 3: ('chestnut', 'brown'), 4: ('grey', 'lime'),
          5: ('white', 'silver'), 6: ('navy', 'sky')}
MATS = {1: ('sand', 'tan'), 2: ('red', 'gold'), 3: ('pink', 'lime'), 4: ('orange', 'teal'),
        5: ('white', 'sky'), 6: ('crimson', 'black')}


def wall(n):
    w, h = WALL
    s = Svg(w, h)
    base, accent = WALLS[n]
    s.rect(0, 0, w, h, base, None, lit=False)
    if n == 1:
        for x, y in ((80, 90), (300, 200), (520, 120), (620, 330), (160, 360)):
            s.ellipse(x, y, 40, 14, 'paper', None, lit=False, opacity=0.35)
    elif n == 2:
        for x in range(40, w, 120):
            s.path('M%d 0 Q%d 120 %d 240 Q%d 360 %d 480' % (x, x + 30, x, x - 30, x), 'none', accent, 5)
            for y in range(40, h, 90):
                s.circle(x + (12 if y % 180 else -12), y, 9, 'pink', sw=2)
    elif n == 3:
        for x in range(0, w, 80):
            s.rect(x, 0, 40, h, accent, None, lit=False, opacity=0.45)
    elif n == 4:
        for y in range(0, h, 60):
            for x in range(0 if y % 120 else 30, w, 60):
                s.path('M%d %d Q%d %d %d %d Z' % (x, y + 50, x + 25, y, x + 50, y + 50), accent, None, lit=False, opacity=0.5)
    elif n == 5:
        for k in range(40):
            x, y = (k * 137) % w, (k * 89) % h
            s.poly(star_points(x, y, 8 if k % 3 else 13, 3.5 if k % 3 else 5), accent, None, lit=False)
    elif n == 6:
        for y in range(40, h, 100):
            for x in range(40 if y % 200 == 40 else 100, w, 120):
                s.path('M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z' % (
                    x, y - 30, x + 26, y, x, y + 30, x - 26, y, x, y - 30, x, y, x, y - 30), accent, None, lit=False, opacity=0.6)
    # a wainscot and its rail at the foot of the wall
    s.rect(0, h - 110, w, 110, 'brown', None, lit=False)
    s.rect(0, h - 122, w, 16, 'chestnut', 'ink', 3, lit=False)
    for x in range(30, w, 120):
        s.rect(x, h - 92, 80, 72, 'brown:shade', None, lit=False, opacity=0.6, r=6)
    return s.text()


def floor(n):
    w, h = FLOOR
    s = Svg(w, h)
    a, b = FLOORS[n]
    s.rect(0, 0, w, h, a, None, lit=False)
    if n == 1:
        for y in range(0, h, 64):
            s.line([(0, y), (w, y)], b, 3)
            for x in range((y // 64 % 2) * 90, w, 180):
                s.line([(x, y), (x, y + 64)], b, 3)
    elif n == 2:
        for y in range(0, h, 80):
            for x in range((y // 80 % 2) * 80, w, 160):
                s.rect(x, y, 80, 80, b, None, lit=False, opacity=0.85)
    elif n == 3:
        for y in range(-40, h, 60):
            for x in range(0, w, 80):
                s.poly([(x, y), (x + 40, y + 40), (x + 40, y + 70), (x, y + 30)], b, 'ink', 2, lit=False, opacity=0.7)
    elif n == 4:
        for y in range(0, h, 110):
            for x in range((y // 110 % 2) * 60, w, 130):
                s.rect(x + 6, y + 6, 116, 98, 'silver', 'ink', 3, lit=False, r=18)
                s.ellipse(x + 30, y + 90, 20, 7, b, None, lit=False, opacity=0.8)
    elif n == 5:
        for y in range(0, h, 120):
            for x in range(0, w, 120):
                s.rect(x, y, 120, 120, a if (x + y) // 120 % 2 else 'silver', 'grey', 2, lit=False)
        s.path('M40 0 Q200 300 120 800 M500 0 Q420 400 640 800', 'none', 'grey', 2, opacity=0.5)
    elif n == 6:
        for y in range(0, h, 100):
            for x in range(0, w, 100):
                s.rect(x + 4, y + 4, 92, 92, b, None, lit=False, opacity=0.35, r=6)
        for k in range(24):
            s.poly(star_points((k * 173) % w, (k * 97) % h, 7, 3), 'white', None, lit=False, opacity=0.8)
    return s.text()


def mat(n, half):
    w, h = MAT
    s = Svg(w, h)
    a, b = MATS[n]
    r = 24 if n in (5, 6) else 8
    y = 4 if half == 'top' else -h
    s.rect(4, y, w - 8, 2 * h - 8, a, r=r)
    s.rect(20, y + 14, w - 40, 2 * h - 36, 'none', b, 4, r=max(r - 8, 2))
    for x in range(40, w - 20, 40):
        s.poly(star_points(x, h if half == 'top' else 0, 9, 4, 4), b, None, lit=False)
    return s.text()


def furniture(n):
    w, h = FURNITURE
    s = Svg(w, h, (100, 140), outline_px=4)
    s.shadow(50, 134, 40, 5)
    if n == 1:
        for y in (40, 80, 120):
            s.rect(14, y - 30, 72, 32, 'tan')
            s.line([(14, y - 14), (86, y - 14)], 'brown', 2)
        for x, c in ((28, 'red'), (50, 'gold'), (70, 'green')):
            s.circle(x, 16, 6, c)
    elif n == 2:
        s.path('M30 134 L34 100 L66 100 L70 134 Z', 'chestnut')
        for a in (-60, -30, 0, 30, 60):
            s.ellipse(50 + a * 0.5, 70 - abs(a) * 0.1, 9, 32, 'green', rotate=a)
    elif n == 3:
        s.rect(44, 80, 12, 50, 'brown')
        s.path('M20 40 L50 10 L80 40 L80 90 L20 90 Z', 'chestnut')
        s.circle(50, 52, 18, 'paper')
        s.line([(50, 52), (50, 40)], 'ink', 3)
        s.line([(50, 52), (59, 56)], 'ink', 3)
        s.ellipse(50, 112, 5, 10, 'gold')
    elif n == 4:
        s.rect(38, 20, 24, 26, 'silver', r=8)
        s.rect(30, 46, 40, 44, 'silver', r=6)
        s.rect(20, 48, 10, 36, 'grey', r=4)
        s.rect(70, 48, 10, 36, 'grey', r=4)
        s.rect(36, 90, 11, 40, 'grey', r=3)
        s.rect(53, 90, 11, 40, 'grey', r=3)
        s.rect(40, 30, 20, 4, 'ink', None)
        s.path('M50 20 Q54 6 62 4', 'none', 'red', 4)
    elif n == 5:
        s.rect(10, 100, 80, 34, 'brown')
        s.rect(12, 30, 76, 70, 'sky', opacity=0.85, r=4)
        s.ellipse(36, 60, 10, 6, 'orange', sw=2)
        s.ellipse(64, 76, 8, 5, 'yellow', sw=2)
        s.path('M24 98 Q20 80 28 70 M76 98 Q80 84 72 74', 'none', 'green', 4)
    elif n == 6:
        s.path('M24 130 L24 30 Q40 6 70 16 Q84 60 70 130 Z', 'gold')
        for x in range(32, 68, 7):
            s.line([(x, 30 + (x - 32) * 0.2), (x, 126)], 'paper', 1.4)
        s.rect(18, 124, 60, 10, 'gold', r=3)
    return s.text()


TABLE_SLOTS = [(160, 150), (480, 150), (160, 300), (480, 300), (160, 450), (480, 450)]


def tables(n):
    """n sales tables, placed row by row in two columns (slot centres in TABLE_SLOTS)."""
    w, h = TABLES
    s = Svg(w, h, outline_px=4)
    for k in range(n):
        x, y = TABLE_SLOTS[k]
        s.shadow(x, y + 56, 130, 14)
        s.rect(x - 118, y + 10, 14, 44, 'brown_dark', r=3)
        s.rect(x + 104, y + 10, 14, 44, 'brown_dark', r=3)
        s.rect(x - 130, y - 36, 260, 56, 'chestnut', r=10)
        s.rect(x - 130, y + 8, 260, 14, 'brown', r=6)
        s.rect(x - 100, y - 30, 200, 30, 'white', None, lit=False, opacity=0.5, r=8)
    return s.text()


SHOPS = {1: ('chestnut', 'orange', 'pot'), 2: ('grey', 'red', 'anvil'), 3: ('dusk', 'violet', 'cauldron'),
         4: ('rose', 'teal', 'loom')}


def shop_bg(n):
    w, h = SHOP_BG
    s = Svg(w, h, outline_px=4)
    a, b, _ = SHOPS[n]
    s.rect(0, 0, w, h, s.gradient('shop_%d' % n, [(0, a + ':light', 1), (1, a, 1)]), None)
    for x in range(0, w, 90):
        s.rect(x, 0, 12, 560, a + ':shade', None, lit=False, opacity=0.4)
    for y in (160, 330):
        s.rect(40, y, 640, 18, 'brown', r=4)
        for k in range(8):
            c = ('red', 'gold', 'green', 'sky', 'violet', 'orange')[(k + n + y) % 6]
            s.rect(70 + k * 76, y - 52, 40, 52, c, r=8)
    s.rect(0, 560, w, h - 560, 'brown', None, lit=False)
    for y in range(590, h, 70):
        s.line([(0, y), (w, y)], 'brown_dark', 3)
    s.rect(60, 640, 600, 90, 'chestnut', r=14)
    s.rect(60, 700, 600, 30, 'brown', r=8)
    return s.text()


def shop_master(n):
    w, h = MASTER
    s = Svg(w, h, (64, 96), outline_px=6)
    s.group('translate(0 8) scale(1 1)')
    s.group('translate(32 60) scale(1.45) translate(-32 -60) translate(0 -8)')
    characters.figure(s, characters.CAST[20 + n], 'down', 1)
    s.end()
    s.end()
    return s.text()


DUNGEONS = {
    1: (('sky', 'white'), ('lime', 'green'), 'hills'),
    2: (('dusk', 'night'), ('grey', 'teal'), 'cave'),
    3: (('orange', 'yellow'), ('forest', 'green'), 'trees'),
    4: (('sky', 'silver'), ('grey', 'brown'), 'peaks'),
    5: (('navy', 'teal'), ('teal', 'sand'), 'shelves'),
    6: (('crimson', 'orange'), ('black', 'red'), 'peaks'),
    7: (('night', 'dusk'), ('dusk', 'violet'), 'stars'),
}


def landscape(s, n, w, h, depth):
    (sky1, sky2), (g1, g2), motif = DUNGEONS[n]
    s.rect(0, 0, w, h, s.gradient('sky_%d_%d' % (n, depth), [(0, sky1 + (':shade' if depth == 3 else ''), 1), (1, sky2, 1)]), None)
    horizon = h * 0.62
    if motif in ('stars', 'cave') or depth == 3:
        for k in range(30):
            s.poly(star_points((k * 131) % w, (k * 71) % int(horizon), 5, 2, 4), 'paper', None, lit=False,
                   opacity=0.7)
    if motif == 'hills':
        s.path('M0 %d Q%d %d %d %d T%d %d L%d %d L0 %d Z' % (horizon, w * 0.25, horizon - 90, w * 0.5, horizon,
                                                        w, horizon - 20, w, h, h), g2, None, lit=False)
    elif motif in ('peaks',):
        pts = [(0, horizon)] + [(w * k / 8, horizon - (160 if k % 2 else 40) + (depth * 10)) for k in range(1, 8)] + [(w, horizon), (w, h), (0, h)]
        s.poly(pts, g2, 'ink', 3, lit=False)
        if n == 6:
            s.poly([(w * 0.4, horizon - 150), (w * 0.45, horizon - 240), (w * 0.55, horizon - 240), (w * 0.6, horizon - 150)], 'black', 'ink', 3, lit=False)
            s.ellipse(w * 0.5, horizon - 250, 60, 24, 'orange', None, lit=False, opacity=0.7)
    elif motif == 'trees':
        for k in range(9):
            x = k * w / 8
            s.rect(x - 10, horizon - 140, 20, 150, 'brown', 'ink', 3, lit=False)
            s.circle(x, horizon - 170, 70 - (k % 3) * 10, g2 if k % 2 else g1, 'ink', 3, lit=False)
    elif motif == 'cave':
        s.path('M0 0 L%d 0 L%d 80 Q%d 160 %d 60 Q%d 140 %d 40 Q%d 170 0 90 Z' % (w, w, w * 0.8, w * 0.6, w * 0.4,
                                                                           w * 0.25, w * 0.1), 'black', 'ink', 3, lit=False)
        for x in range(60, w, 150):
            s.poly([(x, horizon), (x + 20, horizon - 70), (x + 40, horizon)], 'violet', 'ink', 3, lit=False)
    elif motif == 'shelves':
        for x in range(0, w, 180):
            s.rect(x + 10, horizon - 300, 160, 300, 'brown', 'ink', 3, lit=False)
            for y in range(int(horizon) - 280, int(horizon), 70):
                for k in range(6):
                    s.rect(x + 20 + k * 24, y, 18, 56, ('crimson', 'navy', 'forest', 'gold')[(k + y) % 4], 'ink', 2, lit=False)
        s.rect(0, 0, w, horizon, 'teal', None, lit=False, opacity=0.25)
    elif motif == 'stars':
        s.poly([(w * 0.35, horizon), (w * 0.45, horizon - 330), (w * 0.55, horizon - 330), (w * 0.65, horizon)], 'dusk', 'ink', 3, lit=False)
        s.poly(star_points(w * 0.5, horizon - 360, 40, 16), 'yellow', 'ink', 3)
    s.rect(0, horizon, w, h - horizon, s.gradient('ground_%d' % n, [(0, g1, 1), (1, g1 + ':shade', 1)]), 'ink', 3)
    for k in range(12):
        s.ellipse((k * 97) % w, horizon + 30 + (k * 53) % int(h - horizon - 40), 26, 8, g2, None, lit=False, opacity=0.6)
    if depth == 2:
        s.rect(0, 0, w, h, 'ink', None, lit=False, opacity=0.12)
    if depth == 3:
        s.rect(0, 0, w, h, 'crimson', None, lit=False, opacity=0.14)


def dungeon_bg(n, depth):
    w, h = DUNGEON
    s = Svg(w, h, outline_px=4)
    landscape(s, n, w, h, depth)
    return s.text()


def dungeon_cover(n):
    w, h = COVER
    s = Svg(w, h, outline_px=4)
    landscape(s, n, w, h, 1)
    s.rect(2, 2, w - 4, h - 4, 'none', 'ink', 4, r=16)
    return s.text()


def town(s, w, h, night):
    s.rect(0, 0, w, h, s.gradient('town_%d' % night, [(0, 'night' if night else 'sky', 1), (1, 'dusk' if night else 'white', 1)]), None)
    if night:
        for k in range(50):
            s.poly(star_points((k * 137) % w, (k * 59) % int(h * 0.5), 5 if k % 4 else 9, 2, 4), 'paper', None, lit=False)
        s.path('M%d %d Q%d %d %d %d' % (w * 0.1, h * 0.08, w * 0.5, h * 0.02, w * 0.8, h * 0.2), 'none', 'white', 5, opacity=0.6)
        s.poly(star_points(w * 0.8, h * 0.2, 22, 9), 'yellow')
    base = h * 0.62
    for k in range(5):
        x = k * w / 4.5
        hh = 260 + (k % 3) * 70
        s.rect(x, base - hh, w / 5, hh, ('sand', 'rose', 'sky', 'white', 'tan')[k], lit=not night)
        s.poly([(x - 14, base - hh), (x + w / 10, base - hh - 110), (x + w / 5 + 14, base - hh)], ('red', 'navy', 'chestnut', 'teal', 'crimson')[k])
        for r in range(2):
            s.rect(x + 30, base - hh + 50 + r * 100, 40, 50, 'yellow' if night else 'sky', r=4, lit=False)
    s.rect(0, base, w, h - base, 'sand' if not night else 'dusk', 'ink', 3, lit=False)
    if night:
        for k in range(8):
            x = 40 + k * (w - 80) / 7
            s.line([(x, base - 20), (x + (w - 80) / 7, base - 20)], 'ink', 2)
            s.ellipse(x, base - 10, 14, 20, ('red', 'orange', 'yellow')[k % 3])


def story_bg(kind):
    w, h = STORY
    s = Svg(w, h, outline_px=4)
    if kind == 'interior':
        s.rect(0, 0, w, h * 0.6, 'sand', None, lit=False)
        s.rect(0, h * 0.6, w, h * 0.4, 'tan', 'ink', 3, lit=False)
        for y in range(int(h * 0.6) + 60, h, 70):
            s.line([(0, y), (w, y)], 'brown', 3)
        s.rect(80, 200, 560, 260, 'sky', 'ink', 6, r=12, lit=False)
        s.line([(360, 200), (360, 460)], 'ink', 6)
        s.rect(60, 540, 600, 40, 'brown', r=8)
    else:
        town(s, w, h, kind == 'exterior_night')
    return s.text()


def ending(looks):
    w, h = STORY
    s = Svg(w, h, outline_px=4)
    town(s, w, h, True)
    # The shopkeeper stands above the two buttons along the bottom edge.
    s.group('translate(360 1090) scale(5.2) translate(-32 -60)')
    characters.figure(s, characters.PLAYERS[looks], 'down', 1, held=False)
    s.end()
    return s.text()


def white_chip():
    return '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">\n<rect width="8" height="8" fill="#ffffff"/>\n</svg>\n'


def town_map():
    """The town seen from above: grass, a winding road past the four shop plots, a fountain,
    trees and cottages. The shop buttons stand on the four paved plots."""
    w, h = STORY
    s = Svg(w, h, outline_px=4)
    s.rect(0, 0, w, h, s.gradient('town_grass', [(0, 'lime:light', 1), (1, 'green', 1)]), None)
    for k in range(60):
        x, y = (k * 173) % w, (k * 97) % h
        s.path('M%d %d l6 -14 l6 14' % (x, y), 'none', 'forest', 3, opacity=0.5)
    road = 'M360 -20 C360 140 150 200 190 340 C230 480 530 400 530 520 C530 640 190 600 190 720 C190 840 530 800 530 920 C530 1040 360 1100 360 1300'
    s.path(road, 'none', 'ink', 112)
    s.path(road, 'none', 'sand', 100)
    s.path(road, 'none', 'tan', 4, opacity=0.8, extra=' stroke-dasharray="18 22"')
    for cx, cy in ((190, 340), (530, 520), (190, 720), (530, 920)):
        s.ellipse(cx, cy + 20, 150, 95, 'sand:light', 'ink', 4, lit=False)
        s.ellipse(cx, cy + 20, 118, 70, 'tan:light', None, lit=False, opacity=0.6)
    s.circle(360, 620, 62, 'silver', 'ink', 5)
    s.circle(360, 620, 44, 'sky', 'ink', 4)
    s.circle(360, 620, 12, 'white', 'ink', 3)
    for k in range(6):
        s.circle(360 + 24 * ((k % 3) - 1), 604 + 10 * (k // 3), 5, 'white', None, lit=False, opacity=0.8)
    for x, y in ((70, 140), (650, 200), (620, 330), (70, 520), (660, 700), (60, 900), (640, 1060), (110, 1060),
                 (420, 230), (300, 840)):
        s.ellipse(x, y + 36, 34, 12, 'forest:shade', None, lit=False, opacity=0.35)
        s.rect(x - 7, y + 6, 14, 30, 'brown')
        s.circle(x, y, 34, 'forest')
        s.circle(x - 10, y - 10, 14, 'green', None, opacity=0.7)
    for x, y, c in ((560, 60, 'rose'), (90, 1180, 'sky'), (600, 1170, 'sand')):
        s.rect(x - 60, y - 30, 120, 80, c)
        s.poly([(x - 74, y - 30), (x, y - 86), (x + 74, y - 30)], 'red')
        s.rect(x - 14, y + 14, 28, 36, 'brown', r=4)
    return s.text()


def time_balloon(part):
    """The making-time balloon over a shop button: a rounded body and, apart, its downward tail."""
    if part == 'tail':
        s = Svg(40, 28, outline_px=4)
        s.poly([(4, 2), (36, 2), (20, 26)], 'white', 'ink', 4, lit=False)
        s.rect(6, 0, 28, 5, 'white', None, lit=False)
        return s.text()
    s = Svg(96, 64, outline_px=4)
    s.rect(3, 3, 90, 58, 'white', 'ink', 4, lit=False, r=22)
    return s.text()
