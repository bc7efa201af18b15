"""Small pictures of the screens: the UI kit (frames, buttons, tabs, plates, gauges, balloons,
marks, effects), coins, icons of shops, tools, achievements, badges and interiors, battle
pop-ups and the logo. Frames are nine-sliced: their corners are drawn inside the border the
atlas line gives them.
"""
import math

import scenery
from common import Svg, star_points, num


def coin(metal, frame):
    """Six frames of a coin turning about its upright axis."""
    s = Svg(48, 48, (48, 48))
    c = {'bronze': 'chestnut', 'silver': 'silver', 'gold': 'gold'}[metal]
    squeeze = abs(math.cos(frame * math.pi / 6))
    rx = max(3.0, 19 * squeeze)
    s.ellipse(24, 24, rx, 19, c)
    if squeeze > 0.4:
        s.ellipse(24, 24, rx * 0.68, 13, 'none', c + ':shade', 2)
        s.poly([(24 + x * squeeze, y) for x, y in star_points(0, 24, 7, 3)], c + ':shade', None)
    s.shine(24 - rx * 0.45, 15, max(1.2, rx * 0.2), 3.2, rotate=-20)
    return s.text()


def pickup(kind):
    """A sale's popularity star or energy bolt in flight: the counter's sign on a soft glow."""
    s = Svg(40, 40, (40, 40), outline_px=2.2)
    glow = {'popularity': 'pink', 'energy': 'lime'}[kind]
    s.circle(20, 20, 17, glow + ':light', None, lit=False, opacity=0.55)
    if kind == 'popularity':
        s.poly(star_points(20, 21, 13, 5.6), 'pink')
        s.shine(16, 16, 2.6, 1.5)
    else:
        s.path('M23 5 L10 22 L19 22 L16 35 L30 16 L21 16 Z', 'green')
        s.shine(19, 12, 1.4, 3.2, rotate=35)
    return s.text()


def town_shop(n):
    s = Svg(96, 96, (48, 48))
    _, b, _ = scenery.SHOPS[n]
    s.rect(6, 18, 36, 26, 'sand', r=3)
    s.path('M2 20 L8 6 L40 6 L46 20 Z', b)
    for x in range(8, 44, 8):
        s.path('M%d 20 L%d 6 L%d 6 L%d 20 Z' % (x, x + 2, x + 5, x + 4), 'white', None, lit=False, opacity=0.5)
    s.rect(10, 26, 12, 18, 'brown', r=2)
    s.rect(26, 26, 12, 10, 'sky', r=2)
    symbol = {1: 'M28 28 L36 28 L35 34 L29 34 Z', 2: 'M27 29 L37 29 L35 32 L29 32 Z',
              3: 'M32 27 Q37 31 32 35 Q27 31 32 27 Z', 4: 'M28 31 L36 31 M32 27 L32 35'}[n]
    s.path(symbol, 'gold', sw=1)
    return s.text()


def making_tool(n):
    s = Svg(160, 160, (64, 64), outline_px=4)
    s.shadow(32, 58, 22, 3)
    if n == 1:   # a stew pot over the fire
        s.path('M18 56 L26 44 L38 44 L46 56 Z', 'orange')
        s.path('M22 46 Q24 58 32 50 Q40 58 42 46', 'yellow', None)
        s.path('M12 26 L52 26 Q50 44 32 44 Q14 44 12 26 Z', 'black')
        s.ellipse(32, 26, 20, 5, 'chestnut')
        s.path('M24 18 Q22 12 25 8 M34 18 Q32 12 35 8', 'none', 'white', 1.4, opacity=0.8)
    elif n == 2:  # an anvil and hammer
        s.path('M10 26 L50 26 Q52 32 44 34 L40 34 L42 44 L48 52 L16 52 L22 44 L24 34 Q14 34 10 26 Z', 'grey')
        s.rect(30, 6, 4, 20, 'brown', rotate=(30, 32, 16))
        s.rect(22, 4, 16, 8, 'silver', r=1, rotate=(30, 32, 16))
    elif n == 3:  # the bubbling cauldron
        s.path('M10 24 L54 24 Q56 50 32 52 Q8 50 10 24 Z', 'black')
        s.ellipse(32, 24, 22, 6, 'lime')
        for x, y, r in ((24, 18, 3), (36, 14, 4), (30, 8, 2)):
            s.circle(x, y, r, 'lime', sw=1.2)
        s.rect(14, 50, 6, 8, 'black')
        s.rect(44, 50, 6, 8, 'black')
    else:        # the loom
        s.rect(10, 10, 6, 46, 'brown')
        s.rect(48, 10, 6, 46, 'brown')
        s.rect(8, 8, 48, 6, 'chestnut', r=2)
        s.rect(16, 16, 32, 28, 'teal')
        for x in range(18, 48, 5):
            s.line([(x, 16), (x, 44)], 'white', 0.8, opacity=0.7)
        s.rect(8, 44, 48, 5, 'chestnut', r=2)
    return s.text()


MEDALS = {1: 'chestnut', 2: 'silver', 3: 'gold', 4: 'sky', 5: 'violet'}


def achievement(n):
    s = Svg(96, 96, (48, 48))
    c = MEDALS[n]
    s.path('M14 4 L22 4 L26 20 L18 22 Z', 'red')
    s.path('M34 4 L26 4 L22 20 L30 22 Z', 'blue')
    s.circle(24, 30, 14, c)
    s.circle(24, 30, 10, 'none', c + ':shade', 1.6)
    s.poly(star_points(24, 30, 7, 3), c + ':light', sw=1)
    for k in range(n - 1):
        s.circle(12 + k * 8, 45.5, 1.6, 'yellow', sw=0.8)
    s.shine(17, 23, 3, 1.8)
    return s.text()


BADGES = {1: 'bell', 2: 'drum', 3: 'compass', 4: 'crest', 5: 'gloves', 6: 'clover'}


def badge(n):
    s = Svg(96, 96, (48, 48))
    s.circle(24, 24, 20, 'sand')
    kind = BADGES[n]
    if kind == 'bell':
        s.path('M14 32 Q14 12 24 12 Q34 12 34 32 Z', 'gold')
        s.circle(24, 34, 3, 'gold')
    elif kind == 'drum':
        s.rect(12, 18, 24, 16, 'red', r=2)
        s.ellipse(24, 18, 12, 4, 'white')
        s.line([(12, 22), (36, 30)], 'gold', 1.2)
    elif kind == 'compass':
        s.circle(24, 24, 12, 'gold')
        s.poly([(24, 14), (27, 24), (24, 34), (21, 24)], 'red', sw=1)
    elif kind == 'crest':
        s.path('M14 12 L34 12 L34 24 Q34 34 24 38 Q14 34 14 24 Z', 'blue')
        s.poly(star_points(24, 23, 6, 2.6), 'gold', None)
    elif kind == 'gloves':
        s.path('M14 36 L14 20 Q14 16 17 16 L17 12 Q20 10 21 13 L22 12 Q25 10 26 13 L26 22 L30 18 Q33 18 32 22 L26 36 Z', 'tan')
    else:
        for a in (0, 90, 180, 270):
            s.ellipse(24 + 6 * math.cos(math.radians(a)), 22 + 6 * math.sin(math.radians(a)), 6, 5, 'green', rotate=a)
        s.line([(24, 26), (26, 38)], 'forest', 1.6)
    return s.text()


def interior_icon(category, n):
    """A swatch of the piece: the wall, floor or mat pattern, or the furniture itself."""
    s = Svg(96, 96, (48, 48))
    if category == 'wall':
        a, b = scenery.WALLS[n]
        s.rect(4, 4, 40, 40, a, r=8)
        for x in range(10, 40, 10):
            s.rect(x, 6, 4, 28, b, None, lit=False, opacity=0.6)
        s.rect(5, 32, 38, 11, 'brown', None, lit=False)
    elif category == 'floor':
        a, b = scenery.FLOORS[n]
        s.rect(4, 4, 40, 40, a, r=8)
        for y in range(8, 40, 10):
            s.line([(6, y), (42, y)], b, 1.4)
    elif category == 'mat':
        a, b = scenery.MATS[n]
        s.rect(4, 12, 40, 24, a, r=6)
        s.rect(9, 17, 30, 14, 'none', b, 1.6, r=3)
    else:
        s.rect(4, 4, 40, 40, 'sand', r=8)
        # the furniture picture itself, shrunk into the frame
        inner = scenery.furniture(n)
        body = inner.split('\n', 2)[2].rsplit('</svg>', 1)[0]
        defs = ''
        if body.startswith('<defs>'):
            defs, body = body.split('\n', 1)
        s.raw('<g transform="translate(10 5) scale(0.28)">%s</g>' % body)
        if defs:
            for part in defs[len('<defs>'):-len('</defs>')].split('</linearGradient>'):
                if part:
                    gid = part.split('id="', 1)[1].split('"', 1)[0]
                    s.defs.setdefault(gid, part + '</linearGradient>')
    return s.text()


def critical(soldier):
    s = Svg(240, 120, (120, 60), outline_px=4)
    c = {1: 'red', 2: 'green', 3: 'purple'}[soldier]
    s.poly(star_points(60, 30, 58, 30, 9, turn=-90), 'yellow')
    s.poly(star_points(60, 30, 40, 22, 9, turn=-70), c)
    # a bold "!!" mark that needs no language
    for x in (52, 66):
        s.path('M%d 12 L%d 12 L%d 34 L%d 34 Z' % (x - 4, x + 4, x + 2, x - 2), 'white')
        s.circle(x, 42, 3.4, 'white')
    return s.text()


def treasure_box(opened):
    s = Svg(128, 128, (64, 64))
    s.shadow(32, 58, 24, 3)
    s.rect(10, 28, 44, 28, 'chestnut', r=3)
    s.rect(10, 38, 44, 5, 'gold', None)
    if opened:
        s.path('M10 28 L14 8 L50 8 L54 28 Z', 'chestnut')
        s.path('M16 28 Q32 10 48 28 Z', 'yellow', None, opacity=0.85)
        for x, y in ((22, 16), (40, 12), (32, 6)):
            s.poly(star_points(x, y, 4, 1.6, 4), 'paper', None)
    else:
        s.path('M10 28 Q10 14 32 14 Q54 14 54 28 Z', 'chestnut')
        s.rect(28, 24, 8, 10, 'gold', r=1.5)
    return s.text()


def emotion(kind):
    s = Svg(64, 64, (32, 32))
    if kind == 'angry':
        for a in (0, 90, 180, 270):
            s.group('rotate(%d 16 16)' % a)
            s.path('M12 4 Q16 10 20 4', 'none', 'red', 3)
            s.end()
    elif kind == 'laugh':
        for x, y in ((10, 8), (22, 12), (14, 22)):
            s.poly(star_points(x, y, 6, 2.4, 4), 'yellow', sw=1)
    elif kind == 'shock':
        s.path('M12 2 L20 2 L18 20 L14 20 Z', 'yellow')
        s.circle(16, 26, 3, 'yellow')
    else:
        s.path('M16 4 Q26 16 22 22 Q16 28 10 22 Q6 16 16 4 Z', 'sky')
        s.shine(13, 18, 1.6, 3, rotate=10)
    return s.text()


def damage_effect(frame):
    s = Svg(128, 128, (64, 64))
    r = 22 if frame == 1 else 28
    s.poly(star_points(32, 32, r, r * 0.45, 8, turn=-90 + frame * 10), 'yellow', opacity=0.95)
    s.poly(star_points(32, 32, r * 0.55, r * 0.25, 8, turn=-80), 'white', None)
    return s.text()


# ---- the UI kit -----------------------------------------------------------------------------
def window_frame():
    s = Svg(96, 96, outline_px=5)
    s.rect(3, 3, 90, 90, 'paper', 'ink', 5, lit=False, r=22)
    s.rect(11, 11, 74, 74, 'none', 'tan', 3, r=15)
    return s.text()


def button(fill):
    s = Svg(96, 72, outline_px=5)
    s.rect(3, 8, 90, 61, fill + ':shade', 'ink', 5, lit=False, r=22)
    s.rect(3, 3, 90, 58, s.gradient('btn_' + fill, [(0, fill + ':light', 1), (0.5, fill, 1), (1, fill, 1)]),
           'ink', 5, r=22)
    s.rect(22, 12, 52, 6, 'paper', None, lit=False, opacity=0.5, r=3)
    return s.text()


def dim():
    """Plain white, tinted and faded to dim the screen behind a window."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">\n'
            '<rect width="8" height="8" fill="#ffffff"/>\n</svg>\n')


def close_button():
    s = Svg(80, 80, (40, 40))
    s.circle(20, 21, 16, 'red:shade', lit=False)
    s.circle(20, 19, 16, 'red')
    s.line([(14, 13), (26, 25)], 'paper', 3.4)
    s.line([(26, 13), (14, 25)], 'paper', 3.4)
    return s.text()


def tab(selected):
    s = Svg(160, 72, outline_px=4)
    fill = 'gold' if selected else 'tan'
    s.path('M4 72 L4 22 Q4 4 22 4 L138 4 Q156 4 156 22 L156 72', fill if selected else fill + ':shade', 'ink', 4,
           lit=False)
    if selected:
        s.rect(20, 12, 120, 10, 'paper', None, lit=False, opacity=0.5, r=5)
    return s.text()


def plate():
    s = Svg(64, 56, outline_px=4)
    s.rect(3, 3, 58, 50, 'brown_dark', 'ink', 4, lit=False, r=22)
    s.rect(9, 8, 46, 10, 'paper', None, lit=False, opacity=0.15, r=5)
    return s.text()


def balloon():
    """The tail sits in the bottom-left corner slice, so it keeps its shape however wide the balloon."""
    s = Svg(128, 96, outline_px=5)
    s.path('M26 4 L102 4 Q124 4 124 26 L124 50 Q124 72 102 72 L42 72 L18 92 L24 72 Q4 72 4 50 L4 26 '
           'Q4 4 26 4 Z', 'white', 'ink', 5, lit=False)
    return s.text()


def gauge(part):
    s = Svg(96, 32, outline_px=3)
    if part == 'frame':
        s.rect(2, 2, 92, 28, 'black', 'ink', 3, lit=False, r=14)
    else:
        s.rect(0, 0, 96, 32, s.gradient('gauge_fill', [(0, 'lime:light', 1), (0.5, 'lime', 1), (1, 'green', 1)]),
               None, r=12)
    return s.text()


def new_mark():
    s = Svg(72, 40, (36, 20))
    s.rect(2, 2, 32, 16, 'red', r=8)
    # the letters N, E, W as strokes
    s.path('M8 14 L8 6 L13 14 L13 6 M17 6 L17 14 L21 14 M17 10 L20 10 M17 6 L21 6 M23 6 L25 14 L27 9 L29 14 L31 6',
           'none', 'paper', 1.6)
    return s.text()


def fever_effect(frame):
    s = Svg(256, 256, (128, 128), outline_px=4)
    for k in range(12):
        a = math.radians(k * 30 + frame * 15)
        s.poly([(64, 64), (64 + 62 * math.cos(a - 0.1), 64 + 62 * math.sin(a - 0.1)),
                (64 + 62 * math.cos(a + 0.1), 64 + 62 * math.sin(a + 0.1))],
               'orange' if k % 2 else 'yellow', None, lit=False, opacity=0.7)
    s.circle(64, 64, 20, 'yellow', None, lit=False, opacity=0.9)
    return s.text()


def rank_up_effect(frame):
    s = Svg(256, 256, (128, 128), outline_px=4)
    r = 30 + frame * 10
    s.circle(64, 64, r, 'none', 'gold', 5, opacity=1 - frame * 0.2)
    for k in range(8):
        a = math.radians(k * 45 + frame * 10)
        s.poly(star_points(64 + r * math.cos(a), 64 + r * math.sin(a), 7, 3, 4), 'yellow', sw=1.2)
    return s.text()


def sparkle():
    s = Svg(32, 32, (32, 32), outline_px=0.01)
    s.poly(star_points(16, 16, 15, 4, 4), 'paper', None, lit=False)
    return s.text()


# ---- the logo: the game's name in a stroke lettering, on a ribbon ---------------------------
LETTERS = {
    'M': 'M0 40 L0 0 L12 22 L24 0 L24 40', 'A': 'M0 40 L12 0 L24 40 M5 26 L19 26',
    'R': 'M0 40 L0 0 L14 0 Q24 0 24 11 Q24 22 12 22 L0 22 M12 22 L24 40',
    'Q': 'M12 0 Q0 0 0 20 Q0 40 12 40 Q24 40 24 20 Q24 0 12 0 Z M15 30 L25 42',
    'U': 'M0 0 L0 28 Q0 40 12 40 Q24 40 24 28 L24 0',
    'E': 'M24 0 L0 0 L0 40 L24 40 M0 20 L18 20', 'T': 'M0 0 L24 0 M12 0 L12 40',
}


def logo():
    s = Svg(600, 240, outline_px=4)
    s.path('M20 70 L580 70 L560 120 L580 170 L20 170 L40 120 Z', 'red', 'ink', 6)
    word = 'MARQUET'
    x0 = 300 - (len(word) * 34 - 10) * 1.5 / 2
    s.group('translate(%s 90) scale(1.5)' % num(x0))
    for k, ch in enumerate(word):
        s.raw('<path d="%s" transform="translate(%d 0)" fill="none" stroke="%s" stroke-width="12" '
              'stroke-linejoin="round" stroke-linecap="round"/>' % (LETTERS[ch], k * 34, '#2b2135'))
        s.raw('<path d="%s" transform="translate(%d 0)" fill="none" stroke="%s" stroke-width="6" '
              'stroke-linejoin="round" stroke-linecap="round"/>' % (LETTERS[ch], k * 34, '#fff6e0'))
    s.end()
    s.poly(star_points(540, 40, 26, 11), 'yellow', 'ink', 5)
    return s.text()


# ---- the store's letters, adviser, interiors and badges ----------------------------------------
def cell():
    """The light plate a list row or an item button sits on."""
    s = Svg(64, 64, outline_px=3)
    s.rect(2, 2, 60, 60, 'sand:light', 'tan', 3, lit=False, r=16)
    return s.text()


def select_frame():
    """The frame around the chosen item: only its rim is drawn, so the item shows through."""
    s = Svg(64, 64, outline_px=4)
    s.rect(3, 3, 58, 58, 'none', 'orange', 6, lit=False, r=16)
    return s.text()


def check():
    s = Svg(64, 64, (32, 32), outline_px=3)
    s.circle(16, 16, 14, 'green')
    s.path('M9 16 L14 21 L23 10', 'none', 'paper', 3.4)
    return s.text()


def lock_cover():
    """The dark veil over what the rank does not open yet; the padlock sits in the centre."""
    s = Svg(64, 64, outline_px=3)
    s.rect(2, 2, 60, 60, 'black', None, lit=False, opacity=0.72, r=16)
    return s.text()


def padlock():
    s = Svg(48, 48, (24, 24), outline_px=3)
    s.path('M7 11 L7 7 Q7 2 12 2 Q17 2 17 7 L17 11', 'none', 'silver', 2.6)
    s.rect(4, 10, 16, 12, 'gold', r=2)
    s.circle(12, 15, 1.8, 'ink', None, lit=False)
    return s.text()


def price_plate():
    s = Svg(64, 40, outline_px=3)
    s.rect(2, 2, 60, 36, 'gold', 'ink', 3, r=12)
    return s.text()


def post_box():
    """The store's mailbox: a red post on a stand, a letter sticking out of its slot."""
    s = Svg(128, 160, (64, 80), outline_px=4)
    s.shadow(32, 76, 16, 3)
    s.rect(28, 50, 8, 26, 'brown_dark')
    s.path('M12 24 Q12 8 32 8 Q52 8 52 24 L52 54 L12 54 Z', 'red')
    s.rect(18, 24, 28, 5, 'ink', None, lit=False, r=2)
    s.rect(22, 14, 20, 13, 'paper', sw=1.6, rotate=(-8, 32, 20))
    s.path('M22 15 L32 22 L42 15', 'none', 'tan', 1.4)
    s.rect(16, 36, 32, 10, 'crimson', None, lit=False, r=3)
    return s.text()


def adviser_balloon():
    """A small speech balloon with an exclamation, over the adviser's head."""
    s = Svg(72, 72, (36, 36), outline_px=3)
    s.path('M6 4 L30 4 Q34 4 34 8 L34 22 Q34 26 30 26 L20 26 L14 33 L14 26 L6 26 Q2 26 2 22 L2 8 Q2 4 6 4 Z',
           'white')
    s.rect(16.5, 8, 3, 10, 'red', None, lit=False, r=1.5)
    s.circle(18, 22, 1.8, 'red', None, lit=False)
    return s.text()


def badge_shelf():
    """The wooden shelf the six badges stand on."""
    s = Svg(480, 96, (240, 48), outline_px=4)
    s.rect(4, 30, 232, 12, 'brown')
    s.rect(4, 40, 232, 5, 'brown_dark', None, lit=False)
    for x in (16, 220):
        s.path('M%d 42 L%d 48 L%d 48 L%d 42 Z' % (x, x + 2, x + 6, x + 8), 'brown_dark')
    s.rect(12, 31, 216, 2, 'tan', None, lit=False, opacity=0.6)
    return s.text()


# ---- the menus --------------------------------------------------------------------------------
def banner():
    """The achievement banner: a gold-edged ribbon plate, nine-sliced."""
    s = Svg(128, 96, outline_px=5)
    s.rect(3, 6, 122, 87, 'gold:shade', 'ink', 5, lit=False, r=26)
    s.rect(3, 3, 122, 84, s.gradient('banner_fill', [(0, 'paper', 1), (1, 'sand', 1)]), 'ink', 5, r=26)
    s.rect(12, 11, 104, 68, 'none', 'gold', 3, lit=False, r=18)
    return s.text()


def menu_cell(cleared):
    """A list row's card; the cleared one is only its gold edge, laid over the card."""
    s = Svg(96, 96, outline_px=4)
    if cleared:
        s.rect(3, 3, 90, 90, 'none', 'gold', 5, lit=False, r=20)
        s.rect(9, 9, 78, 78, 'none', 'yellow', 2, lit=False, r=15)
    else:
        s.rect(3, 3, 90, 90, 'paper', 'tan', 3, lit=False, r=20)
    return s.text()


def menu_select_frame():
    s = Svg(96, 96, outline_px=4)
    s.rect(3, 3, 90, 90, 'none', 'orange', 6, lit=False, r=20)
    return s.text()


def lock():
    s = Svg(64, 64, (32, 32))
    s.path('M10 15 L10 10 Q10 3 16 3 Q22 3 22 10 L22 15', 'none', 'silver', 3.2)
    s.rect(6, 14, 20, 15, 'gold', r=3)
    s.circle(16, 20.5, 2.4, 'ink', lit=False)
    s.rect(15, 21, 2, 4.5, 'ink', None, lit=False)
    return s.text()


def menu_check():
    s = Svg(64, 64, (32, 32))
    s.circle(16, 16, 14, 'green')
    s.line([(9, 16.5), (14, 21.5), (23, 11)], 'paper', 3.6)
    return s.text()


def slider_handle():
    s = Svg(64, 64, (32, 32))
    s.circle(16, 17, 13, 'brown_dark', lit=False)
    s.circle(16, 15.5, 13, 'paper')
    s.circle(16, 15.5, 6, 'gold')
    return s.text()
