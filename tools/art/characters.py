"""Walking characters (customers, shop keepers, soldiers, the player, the adviser) and battlers.

Every character is one description (body, skin, hair, clothes, hat, held thing) drawn on the same
chibi grid: a 64 x 64 view shown at 128 px, the ground at y = 60, the head a circle of radius 13
centred at (32, 21) -- two fifths of the figure -- over a short body and legs. Four walking frames
per direction: stand, left step, stand, right step. Right-facing frames mirror the left ones.
"""
import math

from common import Svg

SIZE = 128
DIRECTIONS = ('down', 'up', 'left', 'right')

# chara_id -> description. Keys: body (adult|child|dwarf|round), skin, hair, style, top, bottom,
# dress (a skirt or robe instead of trousers), hat, beard, held, extra (apron, glasses, cape, sash).
CAST = {
    1: dict(skin='skin_tan', hair='brown', style='short', top='green', bottom='brown', hat='straw', held='basket'),
    2: dict(skin='skin_light', hair='chestnut', style='bun', top='pink', bottom='pink', dress=True, extra='apron', held='bread'),
    3: dict(skin='skin_tan', hair='white', style='bald', beard='white', top='yellow', bottom='navy', hat='cap_navy', held='rod'),
    4: dict(skin='skin_light', hair='yellow', style='pigtails', top='rose', bottom='rose', dress=True, held='flower'),
    5: dict(skin='skin', hair='red', style='spiky', top='blue', bottom='brown', held='stick'),
    6: dict(skin='skin_tan', hair='brown_dark', style='ponytail', top='forest', bottom='tan', hat='hood_forest', held='bow'),
    7: dict(body='dwarf', skin='skin', hair='orange', style='short', beard='orange', top='brown', bottom='brown_dark', hat='helmet', held='axe'),
    8: dict(skin='skin_light', hair='grey', style='short', beard='grey', top='purple', bottom='purple', dress=True, extra='glasses', held='book'),
    9: dict(skin='skin_light', hair='violet', style='long', top='black', bottom='black', dress=True, hat='witch', held='broom'),
    10: dict(skin='skin', hair='brown', style='bald', top='brown', bottom='brown', dress=True, extra='rope', held='staff'),
    11: dict(skin='skin_light', hair='gold', style='long', top='pink', bottom='pink', dress=True, hat='tiara', held='fan'),
    12: dict(skin='skin_light', hair='black', style='short', beard='moustache_black', top='navy', bottom='black', hat='tophat', extra='cape', held='cane'),
    13: dict(skin='skin_dark', hair='black', style='long', top='teal', bottom='teal', dress=True, hat='veil', held='orb'),
    14: dict(body='child', skin='skin_light', hair='brown', style='short', top='sky', bottom='navy', held='plush'),
    15: dict(body='child', skin='skin', hair='orange', style='pigtails', top='yellow', bottom='yellow', dress=True, held='lollipop'),
    16: dict(body='child', skin='goblin', hair='forest', style='spiky', top='tan', bottom='brown', ears='pointed', held='gem'),
    17: dict(body='round', skin='skin_light', hair='white', style='short', beard='moustache_white', top='gold', bottom='crimson', hat='tophat_gold', extra='monocle', held='coinbag'),
    18: dict(skin='skin', hair='grey', style='short', beard='grey', top='red', bottom='black', hat='tophat', extra='sash', held='scroll'),
    21: dict(body='round', skin='skin_tan', hair='brown', style='short', beard='moustache_brown', top='white', bottom='brown', hat='chef', held='ladle'),
    22: dict(skin='skin', hair='red', style='ponytail', top='tan', bottom='brown_dark', hat='bandana', extra='apron_leather', held='hammer'),
    23: dict(skin='skin_light', hair='silver', style='long', top='teal', bottom='teal', dress=True, held='flask'),
    24: dict(skin='skin_light', hair='yellow', style='bob', top='lime', bottom='tan', extra='glasses', held='needle'),
    31: dict(skin='skin', hair='brown', style='spiky', top='silver', bottom='navy', extra='cape_red', held='sword'),
    32: dict(skin='skin_light', hair='yellow', style='short', top='green', bottom='brown', hat='hood_green', held='bow'),
    33: dict(skin='skin_light', hair='navy', style='long', top='purple', bottom='purple', dress=True, hat='wizard', held='staff_star'),
}

PLAYERS = {
    1: dict(skin='skin', hair='brown', style='short', top='white', bottom='navy', extra='apron_green', held=None),
    2: dict(skin='skin_light', hair='chestnut', style='ponytail', top='white', bottom='red', dress=True, extra='apron_green', held=None),
}

BODY_TRANSFORM = {
    'adult': '',
    'child': 'translate(32 60) scale(0.84) translate(-32 -60)',
    'dwarf': 'translate(32 60) scale(1.12 0.86) translate(-32 -60)',
    'round': '',
}


def _rot(px, py, cx, cy, deg):
    a = math.radians(deg)
    dx, dy = px - cx, py - cy
    return cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a)


# ---- held things, drawn with the hand at the origin, pointing down the arm ------------------
def held_thing(s, kind, x, y, angle=0):
    if not kind:
        return
    s.group('translate(%.2f %.2f) rotate(%.1f)' % (x, y, angle))
    if kind in ('sword', 'stick'):
        if kind == 'sword':
            s.rect(-1.3, 1, 2.6, 4, 'brown')
            s.rect(-4, 4.2, 8, 2, 'gold')
            s.path('M-1.8 6 L1.8 6 L1.8 19 L0 22 L-1.8 19 Z', 'silver')
        else:
            s.rect(-1.2, -1, 2.4, 17, 'tan', r=1)
    elif kind in ('staff', 'staff_star', 'broom', 'cane', 'rod'):
        top = {'staff': 'brown', 'staff_star': 'brown', 'broom': 'tan', 'cane': 'black', 'rod': 'tan'}[kind]
        s.rect(-1, -12, 2, 26, top, r=1)
        if kind == 'staff_star':
            s.circle(0, -14, 3.4, 'sky')
            s.shine(-1, -15, 1.2, 0.8)
        elif kind == 'broom':
            s.path('M-3.5 13 L3.5 13 L5 21 L-5 21 Z', 'yellow')
        elif kind == 'cane':
            s.circle(0, -12.5, 1.8, 'gold')
        elif kind == 'rod':
            s.line([(0, -12), (-6, -16)], 'ink', 0.8)
    elif kind == 'bow':
        s.path('M-1 -10 Q-8 2 -1 14', 'none', 'brown_dark', 2.2)
        s.path('M-1 -10 Q-8 2 -1 14', 'none', 'tan', 1.2)
        s.line([(-1, -10), (-1, 14)], 'white', 0.6)
    elif kind == 'axe':
        s.rect(-1, -4, 2, 16, 'brown', r=1)
        s.path('M1 -4 Q8 -5 8 1 Q8 5 1 4 Z', 'silver')
    elif kind == 'hammer':
        s.rect(-1, -2, 2, 14, 'brown', r=1)
        s.rect(-4.5, -6, 9, 5, 'grey', r=1)
    elif kind == 'ladle':
        s.rect(-0.8, -6, 1.6, 12, 'silver', r=0.8)
        s.ellipse(0, 7, 3, 2.2, 'silver')
    elif kind == 'basket':
        s.path('M-5 0 Q0 -7 5 0', 'none', 'brown', 1.4)
        s.path('M-6 0 L6 0 L4.5 6 L-4.5 6 Z', 'tan')
        s.circle(-2, -0.5, 1.8, 'red', sw=0.8)
        s.circle(1.8, -0.3, 1.8, 'green', sw=0.8)
    elif kind == 'bread':
        s.ellipse(0, 2, 6, 3.2, 'chestnut')
        s.line([(-2.5, 0.5), (-1.5, 3.5)], 'sand', 0.8)
        s.line([(1, 0.5), (2, 3.5)], 'sand', 0.8)
    elif kind == 'flower':
        s.line([(0, 6), (0, -4)], 'forest', 1.2)
        for k in range(5):
            px, py = _rot(0, -8, 0, -5, k * 72)
            s.circle(px, py, 2.1, 'pink', sw=0.7)
        s.circle(0, -5, 1.5, 'yellow', sw=0.7)
    elif kind == 'book':
        s.rect(-4.5, -1, 9, 11, 'crimson', r=1)
        s.rect(-3, 0.5, 6, 2, 'gold', None)
    elif kind == 'fan':
        s.path('M0 2 L-6 -6 Q0 -9 6 -6 Z', 'rose')
    elif kind == 'orb':
        s.circle(0, 1, 4.4, 'violet')
        s.shine(-1.5, -0.5, 1.5, 1)
    elif kind == 'plush':
        s.ellipse(-2, -4, 1.4, 3.5, 'rose', sw=0.9)
        s.ellipse(2, -4, 1.4, 3.5, 'rose', sw=0.9)
        s.circle(0, 2, 4.4, 'rose', sw=1)
        s.circle(-1.4, 1.4, 0.6, 'ink', None)
        s.circle(1.4, 1.4, 0.6, 'ink', None)
    elif kind == 'lollipop':
        s.line([(0, 6), (0, -2)], 'white', 1)
        s.circle(0, -4, 3.4, 'pink')
        s.path('M-1.5 -5 Q0 -2 1.6 -4.4', 'none', 'white', 0.8)
    elif kind == 'gem':
        s.poly([(0, -3), (3.5, 0.5), (0, 5), (-3.5, 0.5)], 'sky', sw=1)
    elif kind == 'coinbag':
        s.path('M-4 0 Q-6 7 0 7 Q6 7 4 0 Q2 -2 0 -2 Q-2 -2 -4 0 Z', 'tan')
        s.circle(0, 3, 1.6, 'gold', sw=0.7)
    elif kind == 'scroll':
        s.rect(-5, -2, 10, 6, 'sand', r=1.5)
        s.rect(-1, -2.5, 2, 7, 'red', None)
    elif kind == 'flask':
        s.rect(-1.2, -5, 2.4, 3, 'white', sw=0.9)
        s.circle(0, 1.5, 4, 'lime')
        s.shine(-1.4, 0.2, 1.2, 0.8)
    elif kind == 'needle':
        s.circle(0, 1, 3.5, 'red')
        s.line([(-2, -3), (3, 4)], 'silver', 0.8)
    s.end()


# ---- parts ----------------------------------------------------------------------------------
def back_hair(s, d, view):
    if d['style'] in ('long',):
        if view == 'side':
            s.path('M44 17 Q49 30 44 41 L33 41 Q36 30 34 20 Z', d['hair'])
        else:
            s.path('M19 20 Q16 37 21 42 L43 42 Q48 37 45 20 Z', d['hair'])
    elif d['style'] == 'ponytail' and view != 'down':
        if view == 'side':
            s.path('M43 16 Q52 22 47 36 Q44 30 41 24 Z', d['hair'])
        else:
            s.path('M29 20 Q26 34 32 40 Q38 34 35 20 Z', d['hair'])
    elif d['style'] == 'pigtails':
        if view == 'side':
            s.ellipse(42, 27, 3.2, 6, d['hair'], rotate=15)
        else:
            s.ellipse(17.5, 27, 3.4, 6.2, d['hair'], rotate=-18)
            s.ellipse(46.5, 27, 3.4, 6.2, d['hair'], rotate=18)
    elif d['style'] == 'bun' and view == 'up':
        s.circle(32, 9, 5, d['hair'])


def hair(s, d, view):
    st, c = d['style'], d['hair']
    if st == 'bald':
        if view == 'side':
            s.path('M40 25 Q45 27 45 21 Q44 17 41 17', c, sw=1.2)
        elif view == 'down':
            s.path('M19.5 24 Q18 18 21 17 L23 25 Z', c, sw=1.2)
            s.path('M44.5 24 Q46 18 43 17 L41 25 Z', c, sw=1.2)
        else:
            s.path('M19.5 25 Q19 16 23 15 Q32 20 41 15 Q45 16 44.5 25 Q32 30 19.5 25 Z', c, sw=1.2)
        return
    if view == 'up':
        s.circle(32, 21, 13.4, c)
        s.shine(26, 13.5, 4, 2.2)
        if st == 'bun':
            s.circle(32, 9, 5, c)
        return
    if view == 'side':
        fringe = {'spiky': 'M20 17 L17 13 L23 12 L22 7 L29 9 L31 4 L36 8 L41 6 L42 11 L47 12 L45 17',
                  'bob': 'M19.5 17 Q20 7 32 7.2 Q45 7.5 45.6 20 Q46 29 43 31',
                  }.get(st, 'M19.4 17 Q20 7.6 32 7.4 Q45 7.6 45.5 20')
        s.path(fringe + ' Q45 30 40 30 Q38 22 34 19 Q27 17 19.4 17 Z', c)
        s.shine(27, 10.5, 4, 1.8)
        if st == 'bun':
            s.circle(44, 11, 4.5, c)
        return
    # front
    edge = {
        'spiky': 'M18.6 24 L17 15 L21 15 L21 8 L27 10 L30 4 L34 9 L40 6 L41 11 L47 14 L45.4 24 '
                 'Q43 16 38 16 L35 19 L32 15.5 L28 19 L25 15.5 Q21 17 18.6 24 Z',
        'bob': 'M18.5 28 Q16 7 32 7.4 Q48 7 45.5 28 Q44 19 40 16 Q32 19 24 16 Q20 19 18.5 28 Z',
    }.get(st, 'M18.8 24 Q17.6 7.4 32 7.4 Q46.4 7.4 45.2 24 Q43.5 17 38 15.5 Q34 18.5 30 15.6 Q24 15.5 18.8 24 Z')
    s.path(edge, c)
    s.shine(25.5, 11, 4.2, 1.8)
    if st == 'bun':
        s.circle(32, 7.5, 4.6, c)


def hat(s, d, view):
    h = d.get('hat')
    if not h:
        return
    side = view == 'side'
    if h == 'straw':
        s.ellipse(32, 13.5, 19, 4, 'sand')
        s.path('M22 13 Q22 3 32 3 Q42 3 42 13 Z', 'sand')
        s.rect(22, 10, 20, 3, 'red', None)
    elif h.startswith('cap'):
        s.path('M19.5 15 Q20 5 32 5 Q44 5 44.5 15 Z', 'navy')
        if view == 'down':
            s.ellipse(32, 15, 12, 2.4, 'navy')
        elif side:
            s.path('M21 15 L12 16.5 L20 12 Z', 'navy')
    elif h.startswith('hood'):
        c = h.split('_')[1]
        s.path('M17.5 27 Q15 5 32 5 Q49 5 46.5 27 Q45 15 32 14 Q19 15 17.5 27 Z' if not side else
               'M19 17 Q20 5 33 5 Q48 6 47 24 Q47 33 41 35 Q40 22 34 16 Q26 14 19 17 Z', c)
        if view == 'up':
            s.path('M19 12 Q32 0 45 12 Q46 28 32 34 Q18 28 19 12 Z', c)
    elif h == 'helmet':
        s.path('M18 19 Q18 4 32 4 Q46 4 46 19 Z', 'silver')
        s.rect(17, 17, 30, 3.5, 'grey', r=1)
        if view != 'up':
            s.path('M20 8 L14 2 L21 5 Z', 'white', sw=1)
            s.path('M44 8 L50 2 L43 5 Z', 'white', sw=1)
    elif h in ('witch', 'wizard'):
        c = 'black' if h == 'witch' else 'navy'
        s.ellipse(32, 12.5, 20, 4, c)
        s.path('M22 12 L30 -6 Q34 -8 36 -3 L42 12 Z' if not side else 'M23 12 L36 -6 Q40 -6 40 -2 L42 12 Z', c)
        s.rect(22.5, 9, 19, 3, 'purple' if h == 'witch' else 'gold', None)
        if h == 'wizard':
            s.circle(34, 3, 1.4, 'yellow', None)
    elif h == 'tiara':
        if view != 'up':
            s.poly([(25, 10), (27, 5), (29.5, 8.5), (32, 3), (34.5, 8.5), (37, 5), (39, 10)], 'gold', sw=1)
            s.circle(32, 7.5, 1, 'pink', None)
    elif h.startswith('tophat'):
        c = 'gold' if h == 'tophat_gold' else 'black'
        s.ellipse(32, 9, 14, 3, c)
        s.rect(24, -6, 16, 15, c, r=1.5)
        s.rect(24, 4, 16, 3, 'crimson' if c == 'gold' else 'red', None)
    elif h == 'veil':
        s.path('M18 24 Q16 4 32 4 Q48 4 46 24 Q44 13 32 12 Q20 13 18 24 Z', 'purple')
        s.circle(32, 7, 2, 'gold', sw=0.8)
    elif h == 'chef':
        s.rect(23, 3, 18, 9, 'white', r=1)
        s.circle(25.5, 2, 5, 'white')
        s.circle(32, 0, 5.5, 'white')
        s.circle(38.5, 2, 5, 'white')
        s.rect(23.6, 6, 16.8, 6, 'white', None)
    elif h == 'bandana':
        s.path('M19 17 Q19 6 32 6 Q45 6 45 17 Q32 12 19 17 Z', 'crimson')
        if view != 'down':
            s.path('M44 15 L50 19 L46 21 Z' if side else 'M30 15 L34 15 L36 21 L28 21 Z', 'crimson', sw=1)


def face(s, d, view):
    if view == 'up':
        return
    beard = d.get('beard')
    if view == 'down':
        s.ellipse(27, 24, 1.6, 2.2, 'ink', None, lit=False)
        s.ellipse(37, 24, 1.6, 2.2, 'ink', None, lit=False)
        s.circle(26.5, 23.1, 0.6, 'white', None, lit=False)
        s.circle(36.5, 23.1, 0.6, 'white', None, lit=False)
        s.ellipse(24, 28, 2.2, 1.2, 'pink', None, lit=False, opacity=0.55)
        s.ellipse(40, 28, 2.2, 1.2, 'pink', None, lit=False, opacity=0.55)
        if beard and not beard.startswith('moustache'):
            s.path('M21 26 Q22 37 32 38 Q42 37 43 26 Q38 31 32 29.5 Q26 31 21 26 Z', beard)
        elif beard:
            c = beard.split('_')[1]
            s.path('M26 29 Q29 27 32 28.5 Q35 27 38 29 Q35 31 32 30 Q29 31 26 29 Z', c, sw=0.9)
        else:
            s.path('M30.5 29 Q32 30.6 33.5 29', 'none', 'ink', 0.9)
        if 'glasses' in d.get('extra', '') or 'monocle' in d.get('extra', ''):
            s.circle(37, 24, 3.2, 'none', 'ink', 0.8)
            if 'glasses' in d.get('extra', ''):
                s.circle(27, 24, 3.2, 'none', 'ink', 0.8)
                s.line([(30.2, 24), (33.8, 24)], 'ink', 0.8)
    else:
        s.ellipse(24.5, 24, 1.5, 2.2, 'ink', None, lit=False)
        s.circle(24, 23.1, 0.55, 'white', None, lit=False)
        s.ellipse(23, 28, 2, 1.1, 'pink', None, lit=False, opacity=0.55)
        if beard and not beard.startswith('moustache'):
            s.path('M19.5 26 Q20 36 30 36 Q35 33 35 27 Q28 30 19.5 26 Z', beard)
        elif beard:
            s.path('M19.5 28.5 Q23 27 26 29 Q23 30.5 19.5 28.5 Z', beard.split('_')[1], sw=0.9)
        else:
            s.path('M20.2 29.3 Q21.5 30.4 23 29.6', 'none', 'ink', 0.9)
        if 'glasses' in d.get('extra', '') or 'monocle' in d.get('extra', ''):
            s.circle(24.5, 24, 3, 'none', 'ink', 0.8)


def ears(s, d, view):
    if view == 'up':
        return
    skin = d['skin']
    if d.get('ears') == 'pointed':
        if view == 'side':
            s.path('M34 22 L44 16 L38 27 Z', skin, sw=1.2)
        else:
            s.path('M20 21 L11 15 L21 27 Z', skin, sw=1.2)
            s.path('M44 21 L53 15 L43 27 Z', skin, sw=1.2)
    elif view == 'side':
        s.ellipse(37, 23.5, 2.2, 3, skin, sw=1.2)
    else:
        s.ellipse(19.4, 23.5, 2.2, 3, skin, sw=1.2)
        s.ellipse(44.6, 23.5, 2.2, 3, skin, sw=1.2)


def torso(s, d, view, bob):
    top, bottom = d['top'], d['bottom']
    wide = 3 if d.get('body') == 'round' else 0
    extra = d.get('extra', '')
    if 'cape' in extra and view != 'down':
        c = 'red' if extra == 'cape_red' else 'crimson'
        s.path('M%s 33 L%s 52 L%s 52 L%s 33 Z' % ((24, 20, 44, 40) if view == 'up' else (30, 34, 46, 40)), c)
    if d.get('dress'):
        if view == 'side':
            s.path('M26 33 Q26 31 30 31 L35 31 Q39 31 39 34 L43 54 L22 54 Z', top)
        else:
            s.path('M%s 34 Q%s 31 26 31 L38 31 Q%s 31 %s 34 L%s 54 L%s 54 Z' % (
                23 - wide, 23 - wide, 41 + wide, 41 + wide, 46 + wide, 18 - wide), top)
    else:
        if view == 'side':
            s.path('M26 34 Q26 31 30 31 L35 31 Q39 31 39 34 L39.5 48 L25.5 48 Z', top)
        else:
            s.path('M%s 34 Q%s 31 26 31 L38 31 Q%s 31 %s 34 L%s 48 L%s 48 Z' % (
                22 - wide, 22 - wide, 42 + wide, 42 + wide, 43 + wide, 21 - wide), top)
        s.rect(21 - wide if view != 'side' else 25.5, 45, 22 + 2 * wide if view != 'side' else 14, 3.2, bottom, None)
    if 'apron' in extra and view != 'up':
        c = {'apron': 'white', 'apron_leather': 'brown', 'apron_green': 'green'}[extra]
        if view == 'side':
            s.path('M24.5 36 L30 36 L30 52 L23.5 52 Z', c)
        else:
            s.path('M25 35 L39 35 L40.5 %s L23.5 %s Z' % ((52, 52) if d.get('dress') else (49, 49)), c)
    if extra == 'sash' and view != 'up':
        s.path('M25 32 L29 32 L41 47 L37 47 Z' if view == 'down' else 'M28 32 L31 32 L35 47 L32 47 Z', 'gold', sw=1)
    if extra == 'rope' and view != 'up':
        s.rect(22 if view == 'down' else 25.5, 41, 20 if view == 'down' else 14, 2, 'sand', sw=1)
    if extra == 'cape' and view == 'down':
        s.path('M21 33 L23 33 L21 50 L17 50 Z', 'crimson', sw=1.2)
        s.path('M43 33 L41 33 L43 50 L47 50 Z', 'crimson', sw=1.2)
    if view != 'up' and top in ('gold', 'navy') and d.get('body') == 'round':
        s.circle(32, 38, 1, 'yellow', None)
        s.circle(32, 42, 1, 'yellow', None)


def legs_front(s, d, step):
    c, shoe = d['bottom'], 'brown_dark'
    top = 53 if d.get('dress') else 46
    for x, lifted in ((26, step == 2), (33, step == 4)):
        lift = 2 if lifted else 0
        s.rect(x, top, 5, 58 - top - lift, c if not d.get('dress') else d['skin'], r=1.5)
        s.ellipse(x + 2.5, 58.5 - lift, 3.4, 2, shoe)


def legs_side(s, d, step):
    c = d['skin'] if d.get('dress') else d['bottom']
    top = 52 if d.get('dress') else 46
    swing = {1: 0, 2: 22, 3: 0, 4: -22}[step]
    for k, angle in ((0, -swing), (1, swing)):
        s.group('rotate(%.1f 32 %d)' % (angle, top))
        s.rect(29.5, top, 5, 58 - top, c if k else c, r=1.5)
        s.ellipse(30.5, 58.5, 3.6, 2, 'brown_dark')
        s.end()


def arm(s, d, sx, sy, angle, held=None, held_angle=0):
    s.group('rotate(%.1f %.2f %.2f)' % (angle, sx, sy))
    s.rect(sx - 2.4, sy - 1, 4.8, 11.5, d['top'], r=2.4)
    s.circle(sx, sy + 11, 2.4, d['skin'], sw=1.2)
    s.end()
    if held:
        hx, hy = _rot(sx, sy + 11, sx, sy, angle)
        held_thing(s, held, hx, hy, angle + held_angle)


def figure(s, d, view, step, held=True, arm_angle=None, held_angle=0):
    """One character at one step. view: down, up or side (facing left)."""
    bob = -1 if step in (2, 4) else 0
    body = d.get('body', 'adult')
    t = BODY_TRANSFORM[body]
    s.shadow(32, 59.5, 13, 2.6)
    # The whole figure sits at 0.9 so that tall hats stay inside the frame.
    s.group('translate(32 60) scale(0.9) translate(-32 -60) ' + t)
    thing = d.get('held') if held else None
    swing = {1: 0, 2: 14, 3: 0, 4: -14}[step]
    if view == 'side':
        back_hair(s, d, 'side')
        legs_side(s, d, step)
        s.group('translate(0 %d)' % bob)
        torso(s, d, 'side', bob)
        ears(s, d, 'side')
        s.circle(32, 21, 13, d['skin'])
        s.shine(27, 15, 3.4, 2)
        face(s, d, 'side')
        hair(s, d, 'side')
        hat(s, d, 'side')
        arm(s, d, 32, 34, arm_angle if arm_angle is not None else swing, thing, held_angle)
        s.end()
    else:
        if view == 'up':
            arm(s, d, 20.5, 34, -swing, thing, 0)
        legs_front(s, d, step)
        s.group('translate(0 %d)' % bob)
        back_hair(s, d, view)
        torso(s, d, view, bob)
        if view == 'down':
            arm(s, d, 20.5, 34, 8 + swing, None)
            arm(s, d, 43.5, 34, -8 + swing, thing, -8)
        else:
            arm(s, d, 43.5, 34, -8 + swing, None)
        ears(s, d, view)
        s.circle(32, 21, 13, d['skin'])
        if view == 'down':
            s.shine(26, 14.5, 3.6, 2)
        face(s, d, view)
        hair(s, d, view)
        hat(s, d, view)
        s.end()
    s.end()


def walker(d, direction, step):
    s = Svg(SIZE, SIZE, (64, 64))
    if direction == 'right':
        s.group('translate(64 0) scale(-1 1)')
    figure(s, d, {'down': 'down', 'up': 'up', 'left': 'side', 'right': 'side'}[direction], step)
    if direction == 'right':
        s.end()
    return s.text()


# ---- the adviser: a small shop sprite who floats instead of walking -------------------------
def adviser(direction, step):
    s = Svg(SIZE, SIZE, (64, 64))
    lift = {1: 0, 2: -1.5, 3: -2.5, 4: -1.5}[step]
    flap = {1: 1.0, 2: 0.7, 3: 0.45, 4: 0.7}[step]
    s.shadow(32, 59.5, 9 + lift, 2)
    if direction == 'right':
        s.group('translate(64 0) scale(-1 1)')
    s.group('translate(0 %.1f)' % lift)
    view = {'down': 'down', 'up': 'up', 'left': 'side', 'right': 'side'}[direction]
    # wings behind (in front when seen from the back)
    def wings():
        for sx in ((-1, 1) if view != 'side' else (1,)):
            s.group('translate(%d 36) scale(%.2f 1)' % (32 + sx * 6 if view != 'side' else 38, flap * sx))
            s.ellipse(9, -6, 10, 6.5, 'sky', sw=1.2, opacity=0.85, rotate=-25)
            s.ellipse(7, 4, 6.5, 4.2, 'sky', sw=1.2, opacity=0.85, rotate=20)
            s.end()
    if view != 'up':
        wings()
    # body: a bell-shaped dress, tiny feet
    s.ellipse(28.5, 55, 2.4, 1.8, 'teal')
    s.ellipse(35.5, 55, 2.4, 1.8, 'teal')
    s.path('M26 36 Q25 33 29 33 L35 33 Q39 33 38 36 L43 53 Q32 57 21 53 Z', 'teal')
    s.path('M22 51 Q32 55 42 51', 'none', 'white', 1.2)
    if view == 'side':
        s.circle(32, 44, 2.3, 'skin_light', sw=1.2)
    else:
        s.circle(23.5, 43, 2.3, 'skin_light', sw=1.2)
        s.circle(40.5, 43, 2.3, 'skin_light', sw=1.2)
    # head with leaf-green hair and a star antenna
    s.line([(34, 11), (38, 3)], 'ink', 1)
    s.poly([(38 + 3.4 * math.cos(math.radians(-90 + k * 36)) * (1 if k % 2 == 0 else 0.45),
             3 + 3.4 * math.sin(math.radians(-90 + k * 36)) * (1 if k % 2 == 0 else 0.45)) for k in range(10)],
           'yellow', sw=1)
    s.circle(32, 23, 12, 'skin_light')
    if view == 'up':
        s.circle(32, 23, 12.4, 'lime')
        s.shine(27, 16, 3.6, 2)
    elif view == 'side':
        s.path('M20.5 19 Q22 10 32 10.5 Q44 11 44.3 23 Q44 30 40 31 Q39 22 33 19 Q27 17 20.5 19 Z', 'lime')
        s.ellipse(25, 25, 1.6, 2.3, 'ink', None, lit=False)
        s.circle(24.5, 24.1, 0.6, 'white', None, lit=False)
        s.ellipse(23.5, 29, 2, 1.1, 'pink', None, lit=False, opacity=0.6)
    else:
        s.path('M20.2 24 Q19 10.5 32 10.5 Q45 10.5 43.8 24 Q41 17 35 17 L32 19.5 L29 17 Q23 17 20.2 24 Z', 'lime')
        s.shine(26, 14, 3.6, 1.6)
        s.ellipse(27.5, 25.5, 1.7, 2.4, 'ink', None, lit=False)
        s.ellipse(36.5, 25.5, 1.7, 2.4, 'ink', None, lit=False)
        s.circle(27, 24.5, 0.65, 'white', None, lit=False)
        s.circle(36, 24.5, 0.65, 'white', None, lit=False)
        s.ellipse(24.5, 29.5, 2.1, 1.1, 'pink', None, lit=False, opacity=0.6)
        s.ellipse(39.5, 29.5, 2.1, 1.1, 'pink', None, lit=False, opacity=0.6)
        s.path('M30.6 30 Q32 31.4 33.4 30', 'none', 'ink', 0.9)
    if view == 'up':
        wings()
    s.end()
    if direction == 'right':
        s.end()
    return s.text()


# ---- battlers: the soldiers in battle, drawn facing right -----------------------------------
def battler(chara_id, pose, step):
    d = CAST[chara_id]
    s = Svg(SIZE, SIZE, (64, 64))
    s.group('translate(64 0) scale(-1 1)')   # drawn facing left, shown facing right
    weapon = d['held']
    if pose in ('right', 'left'):
        if pose == 'left':
            s.end()
            s.group('')   # walking back: facing left as drawn
        figure(s, d, 'side', step)
    elif pose == 'attack':
        if weapon == 'bow':
            angle = {1: 60, 2: 90, 3: 90, 4: 40}[step]
            figure(s, d, 'side', 1, arm_angle=angle, held_angle=0)
            if step == 2:
                hx, hy = _rot(32, 45, 32, 34, angle)
                s.line([(hx - 1, hy - 10), (hx + 7, hy), (hx - 1, hy + 10)], 'white', 0.7)
                s.line([(hx + 7, hy), (hx - 10, hy)], 'brown', 1.2)
                s.poly([(hx - 10, hy - 1.6), (hx - 13.5, hy), (hx - 10, hy + 1.6)], 'silver', sw=0.8)
            if step == 3:
                s.line([(2, 38), (12, 38)], 'white', 1, opacity=0.8)
                s.line([(4, 42), (10, 42)], 'white', 1, opacity=0.8)
        elif weapon == 'staff_star':
            angle = {1: 150, 2: 110, 3: 95, 4: 40}[step]
            figure(s, d, 'side', 1, arm_angle=angle, held_angle=180)
            if step in (2, 3):
                r = 4 if step == 2 else 7
                s.circle(10, 30, r, 'sky', sw=1.2, opacity=0.9)
                s.circle(10, 30, r * 0.5, 'white', None, opacity=0.9)
        else:
            angle = {1: 200, 2: 120, 3: 70, 4: 30}[step]
            figure(s, d, 'side', 3 if step != 3 else 2, arm_angle=angle, held_angle=180)
            if step == 3:
                s.path('M10 14 Q2 34 14 52', 'none', 'white', 1.6, opacity=0.85)
    else:  # guard
        shake = {1: 0, 2: 0.6, 3: 0, 4: -0.6}[step]
        s.group('translate(%.1f 1)' % shake)
        figure(s, d, 'side', 1, arm_angle=85, held_angle=90 if weapon == 'sword' else 180)
        s.end()
        s.path('M12 14 Q4 34 12 54', 'none', 'sky', 2.4, opacity=0.75)
        s.path('M14 18 Q8 34 14 50', 'none', 'white', 1, opacity=0.7)
    s.end()
    return s.text()
