"""Item icons: 96 px, a 48 x 48 view, the thing centred with 4 units of margin, no backdrop (the
cell behind an icon is the UI's). One drawing per shape, coloured per row.
"""
import math

from common import Svg, star_points

SIZE = 96


def apple(s, c, c2):
    s.circle(24, 28, 14, c)
    s.path('M24 15 Q25 9 28 7', 'none', 'brown', 2)
    s.ellipse(30, 11, 5, 2.6, c2, rotate=-25)
    s.shine(18, 22, 4, 2.6)


def leaf(s, c, c2):
    s.path('M24 42 L24 20', 'none', 'forest', 2)
    for (x, y, a) in ((16, 26, -40), (32, 22, 40), (18, 14, -30), (30, 12, 30), (24, 8, 0)):
        s.ellipse(x, y, 7 if a else 4, 3.5 if a else 6, c, rotate=a)


def drop(s, c, c2):
    s.path('M24 6 Q38 24 36 32 Q34 42 24 42 Q14 42 12 32 Q10 24 24 6 Z', c, opacity=0.95)
    s.shine(19, 28, 3, 5, rotate=15)


def fluff(s, c, c2):
    for x, y, r in ((16, 28, 9), (32, 28, 9), (24, 20, 10), (24, 32, 10)):
        s.circle(x, y, r, c, None)
    s.path('M8 30 Q8 20 16 18 Q20 8 30 12 Q40 14 40 26 Q42 38 30 40 Q24 44 16 40 Q6 38 8 30 Z', c)
    s.shine(19, 19, 4, 2.4)


def jar(s, c, c2):
    s.rect(14, 14, 20, 28, c, r=6)
    s.rect(12, 8, 24, 7, c2, r=2)
    s.rect(17, 24, 14, 10, 'sand', r=2)
    s.shine(18, 20, 2, 4, rotate=0)


def mushroom(s, c, c2):
    s.path('M19 26 Q17 42 20 42 L28 42 Q31 42 29 26 Z', 'sand')
    s.path('M6 28 Q6 8 24 8 Q42 8 42 28 Q24 32 6 28 Z', c)
    for x, y, r in ((16, 17, 2.6), (27, 13, 3), (34, 21, 2.2)):
        s.circle(x, y, r, c2, None)
    s.shine(14, 14, 4, 2)


def tusk(s, c, c2):
    s.path('M12 40 Q8 14 36 6 Q22 18 20 40 Z', c)
    s.rect(9, 36, 13, 6, c2, r=2)


def clump(s, c, c2):
    s.path('M6 40 Q6 26 16 26 Q18 16 28 18 Q38 16 40 28 Q44 34 42 40 Z', c)
    for x, y in ((14, 32), (24, 26), (34, 32), (28, 36)):
        s.circle(x, y, 2, c2, None)


def wing(s, c, c2):
    s.path('M6 12 Q24 8 42 16 Q38 24 40 32 Q32 28 28 36 Q22 28 14 34 Q14 22 6 12 Z', c)
    s.path('M8 13 L28 34 M20 11 L34 24', 'none', c2, 1.2)


def rock(s, c, c2):
    s.poly([(8, 34), (12, 16), (26, 8), (40, 16), (42, 34), (28, 42), (14, 40)], c)
    for x, y in ((18, 22), (30, 30), (24, 16)):
        s.poly([(x, y - 3), (x + 3, y), (x, y + 3), (x - 3, y)], c2, None)
    s.shine(16, 18, 3, 2)


def crystal(s, c, c2):
    s.poly([(14, 42), (10, 20), (16, 12), (22, 42)], c2)
    s.poly([(26, 42), (34, 16), (40, 22), (36, 42)], c2)
    s.poly([(16, 42), (20, 10), (24, 4), (28, 10), (32, 42)], c)
    s.poly([(21, 12), (24, 6), (24, 30)], 'white', None, opacity=0.6)


def gem(s, c, c2):
    s.poly([(8, 18), (16, 8), (32, 8), (40, 18), (24, 42)], c)
    s.line([(8, 18), (40, 18)], 'ink', 1)
    s.line([(16, 8), (20, 18), (24, 42), (28, 18), (32, 8)], 'ink', 1)
    s.poly([(17, 10), (20, 17), (12, 17)], 'white', None, opacity=0.7)


def round_gem(s, c, c2):
    s.circle(24, 24, 15, c2)
    s.circle(24, 24, 11, c)
    s.shine(20, 19, 4, 2.6)


def shell(s, c, c2):
    s.path('M6 30 Q6 8 24 8 Q42 8 42 30 Q24 40 6 30 Z', c)
    for k in range(5):
        x = 12 + k * 6
        s.line([(24, 34), (x, 12 + abs(k - 2) * 2)], c2, 1.2)
    s.rect(18, 32, 12, 8, c, r=2)


def spool(s, c, c2):
    s.rect(10, 8, 28, 6, 'brown', r=2)
    s.rect(10, 34, 28, 6, 'brown', r=2)
    s.rect(14, 14, 20, 20, c)
    for y in (18, 23, 28):
        s.line([(14, y), (34, y + 2)], c2, 1)


def berry(s, c, c2):
    for x, y in ((18, 30), (30, 30), (24, 20), (14, 20), (34, 20), (24, 38)):
        s.circle(x, y, 7, c)
        s.circle(x - 2, y - 2, 1.4, 'white', None, opacity=0.8)
    s.ellipse(24, 10, 6, 3, c2)


def log(s, c, c2):
    s.rect(6, 16, 34, 18, c, r=3)
    s.ellipse(38, 25, 5, 9, c2)
    s.ellipse(38, 25, 2.4, 4.5, 'none', 'brown', 1)
    s.line([(10, 22), (30, 22)], 'brown_dark', 1)


def feather(s, c, c2):
    s.path('M10 42 Q14 14 38 6 Q40 26 18 36 Z', c)
    s.line([(10, 42), (34, 10)], c2, 1.4)
    for k in range(4):
        s.line([(16 + k * 5, 34 - k * 7), (24 + k * 4, 34 - k * 6)], c2, 0.9)


def pelt(s, c, c2):
    s.path('M8 12 L16 16 L32 16 L40 12 L38 22 L42 34 L34 32 L30 42 L18 42 L14 32 L6 34 L10 22 Z', c)
    s.path('M18 22 Q24 30 30 22', 'none', c2, 1.4)


def heart_gem(s, c, c2):
    s.path('M24 42 Q6 30 8 18 Q10 8 18 9 Q22 10 24 15 Q26 10 30 9 Q38 8 40 18 Q42 30 24 42 Z', c)
    s.shine(16, 17, 3.5, 2.2)


def bottle(s, c, c2, shape='round'):
    if shape == 'round':
        s.rect(19, 6, 10, 10, 'white', r=2)
        s.rect(18, 4, 12, 4, c2, r=1)
        s.circle(24, 29, 13, 'white')
        s.path('M12 30 Q24 26 36 30 Q36 42 24 42 Q12 42 12 30 Z', c, None)
        s.circle(24, 29, 13, 'none')
    elif shape == 'tall':
        s.rect(20, 4, 8, 9, c2, r=1)
        s.path('M18 12 L30 12 L34 22 L34 42 L14 42 L14 22 Z', c)
        s.rect(17, 26, 14, 10, 'sand', r=1.5)
    elif shape == 'tear':
        s.rect(21, 4, 6, 6, c2, r=1)
        s.path('M24 8 Q38 26 36 32 Q34 42 24 42 Q14 42 12 32 Q10 26 24 8 Z', c)
        s.poly(star_points(24, 31, 5, 2.2), 'white', None)
    elif shape == 'spray':
        s.rect(20, 6, 8, 6, 'gold', r=1)
        s.circle(14, 9, 3, c2, sw=1)
        s.path('M12 16 L36 16 L38 40 Q24 44 10 40 Z', c, opacity=0.95)
    elif shape == 'ink':
        s.rect(17, 8, 14, 7, 'black', r=1)
        s.path('M10 22 Q10 15 17 15 L31 15 Q38 15 38 22 L38 42 L10 42 Z', c)
        s.path('M30 2 Q34 10 28 20', 'none', 'white', 1.6)
    s.shine(17, 22, 2, 4, rotate=10)


def bowl(s, c, c2):
    s.ellipse(24, 22, 18, 5, c)
    for x, y in ((16, 21), (26, 20), (32, 23)):
        s.circle(x, y, 2.4, c2, None)
    s.path('M6 22 Q8 40 24 40 Q40 40 42 22 Q24 28 6 22 Z', 'white')
    s.rect(16, 38, 16, 4, 'white', r=2)
    s.path('M16 12 Q14 8 17 4 M24 12 Q22 8 25 4 M32 12 Q30 8 33 4', 'none', 'white', 1.2, opacity=0.8)


def cup(s, c, c2):
    s.ellipse(24, 40, 18, 4, 'white')
    s.path('M8 18 L36 18 Q36 38 22 38 Q8 38 8 18 Z', 'white')
    s.path('M36 22 Q44 22 42 30 Q40 34 34 32', 'none', 'ink', 2.4)
    s.ellipse(22, 18, 14, 3, c)
    s.path('M16 14 Q14 10 17 6 M26 14 Q24 10 27 6', 'none', 'white', 1.2, opacity=0.8)


def tart(s, c, c2):
    s.path('M6 28 L42 28 L38 40 L10 40 Z', 'tan')
    s.ellipse(24, 28, 18, 6, c)
    for x in (14, 22, 30):
        s.circle(x, 27, 3, c2, sw=1)


def scone(s, c, c2):
    s.path('M8 38 Q6 18 24 14 Q42 18 40 38 Z', 'sand')
    s.ellipse(24, 22, 12, 4, c, sw=1)
    s.shine(16, 24, 3, 2)


def cheese(s, c, c2):
    s.poly([(6, 30), (38, 14), (42, 24), (42, 38), (6, 38)], c)
    s.line([(6, 30), (42, 24)], 'ink', 1)
    for x, y, r in ((16, 34, 2.2), (30, 32, 3), (36, 21, 1.6)):
        s.circle(x, y, r, c2, None)


def parfait(s, c, c2):
    s.path('M12 8 L36 8 L30 32 L18 32 Z', 'white', opacity=0.9)
    s.path('M13 14 L35 14 L33 20 L15 20 Z', c, None)
    s.path('M15 22 L33 22 L31 28 L17 28 Z', c2, None)
    s.rect(22, 32, 4, 6, 'white')
    s.ellipse(24, 40, 9, 2.6, 'white')
    s.poly(star_points(24, 6, 5, 2.2), 'yellow', sw=1)


def blade(s, c, c2, length=30, width=3.2, guard='gold'):
    s.group('rotate(45 24 24) translate(24 26) scale(1.3) translate(-24 -26)')
    top = 40 - length
    s.path('M%s 34 L%s %s L24 %s L%s %s L%s 34 Z' % (24 - width, 24 - width, top + 4, top, 24 + width, top + 4, 24 + width), c)
    s.line([(24, top + 3), (24, 33)], 'white', 0.8)
    s.rect(16, 34, 16, 3.5, guard, r=1.5)
    s.rect(22, 37, 4, 7, 'brown', r=1)
    s.circle(24, 45, 2, guard, sw=1)
    s.end()


def bow(s, c, c2):
    s.path('M12 4 Q44 24 12 44', 'none', 'ink', 5)
    s.path('M12 4 Q44 24 12 44', 'none', c, 3)
    s.line([(12, 4), (12, 44)], 'white', 0.9)
    s.rect(24, 20, 5, 8, c2, r=1, sw=1)


def hammer(s, c, c2):
    s.group('rotate(35 24 24)')
    s.rect(22, 14, 4, 32, 'brown', r=1.5)
    s.rect(10, 4, 28, 12, c, r=2)
    s.rect(10, 4, 6, 12, c2, None)
    s.end()


def shield_round(s, c, c2):
    s.circle(24, 24, 18, c2)
    s.circle(24, 24, 13, c)
    s.circle(24, 24, 4, c2, sw=1)
    s.shine(17, 16, 4, 2.2)


def shield_kite(s, c, c2):
    s.path('M8 8 Q24 4 40 8 Q40 32 24 44 Q8 32 8 8 Z', c)
    s.path('M24 10 L24 38 M12 18 L36 18', 'none', c2, 2.4)
    s.shine(15, 13, 3.5, 2)


def mail(s, c, c2):
    s.path('M14 6 L20 10 L28 10 L34 6 L42 14 L36 20 L36 42 L12 42 L12 20 L6 14 Z', c)
    for y in (20, 27, 34):
        s.path('M14 %s Q18 %s 22 %s Q26 %s 30 %s Q34 %s 34 %s' % (y, y + 3, y, y + 3, y, y + 3, y), 'none', c2, 1)


def amulet(s, c, c2):
    s.path('M10 6 Q24 30 38 6', 'none', 'gold', 1.8)
    s.circle(24, 30, 10, c2)
    s.circle(24, 30, 6, c)
    s.shine(21, 27, 2, 1.4)


def necklace(s, c, c2):
    for k in range(9):
        a = math.radians(200 - k * 27.5)
        s.circle(24 + 15 * math.cos(a), 24 - 18 * math.sin(a), 3.2, c, sw=1)
    s.circle(24, 44, 3.6, c2)


def plush(s, c, c2):
    s.ellipse(17, 12, 4, 10, c, rotate=-10)
    s.ellipse(31, 12, 4, 10, c, rotate=10)
    s.circle(24, 27, 12, c)
    s.ellipse(24, 41, 10, 4, c)
    s.circle(19, 25, 1.6, 'ink', None)
    s.circle(29, 25, 1.6, 'ink', None)
    s.ellipse(24, 30, 2, 1.4, c2, None)
    s.rect(17, 35, 14, 3, 'sky', None)


def scarf(s, c, c2):
    s.path('M8 16 Q24 6 40 16 Q40 24 34 24 Q24 18 14 24 Q8 24 8 16 Z', c)
    s.path('M30 22 L36 22 L38 42 L30 42 Z', c)
    s.line([(30, 40), (38, 40)], c2, 1.4)
    s.line([(9, 17), (39, 17)], c2, 1.2)


def cloak(s, c, c2):
    s.path('M16 6 L32 6 L42 42 Q24 46 6 42 Z', c)
    s.path('M14 6 Q24 14 34 6 Q34 12 24 16 Q14 12 14 6 Z', c2)
    s.circle(24, 16, 2.4, 'gold', sw=1)


def robe(s, c, c2):
    s.path('M16 6 L32 6 L40 14 L36 18 L38 42 L10 42 L12 18 L8 14 Z', c)
    s.line([(24, 8), (24, 42)], c2, 1.6)
    for y in (22, 32):
        s.poly(star_points(18, y, 2.6, 1.1, 4), c2, None)


def gown(s, c, c2):
    s.path('M18 6 L30 6 L30 18 L42 42 Q24 46 6 42 L18 18 Z', c)
    s.rect(17, 16, 14, 3, c2, None)
    for x, y in ((16, 32), (28, 28), (32, 38), (20, 40)):
        s.poly(star_points(x, y, 2.4, 1, 4), 'white', None)


def hat(s, c, c2):
    s.ellipse(24, 34, 20, 6, c)
    s.path('M12 34 Q12 14 24 14 Q36 14 36 34 Z', c)
    s.rect(12, 28, 24, 4, c2, None)
    s.path('M30 28 Q44 10 38 4 Q34 14 28 26 Z', 'white')


def lantern(s, c, c2):
    s.path('M18 8 Q24 2 30 8', 'none', 'ink', 2)
    s.rect(14, 8, 20, 5, 'black', r=1.5)
    s.rect(15, 13, 18, 22, c2, opacity=0.9)
    s.path('M24 18 Q30 26 24 32 Q18 26 24 18 Z', c, None)
    s.rect(14, 35, 20, 5, 'black', r=1.5)


def pouch(s, c, c2):
    s.path('M14 16 Q6 40 24 42 Q42 40 34 16 Z', c)
    s.rect(16, 12, 16, 5, c2, r=2)
    for x, y in ((20, 28), (28, 32), (25, 24)):
        s.poly(star_points(x, y, 2.4, 1, 4), 'yellow', None)


def sack(s, c, c2):
    s.path('M10 42 Q6 22 16 14 L14 8 L34 8 L32 14 Q42 22 38 42 Z', 'sand')
    s.ellipse(24, 16, 9, 3, c)
    s.rect(20, 26, 8, 8, c2, r=1, sw=1)


def block(s, c, c2):
    s.poly([(8, 18), (24, 10), (40, 18), (24, 26)], c + ':light')
    s.poly([(8, 18), (24, 26), (24, 42), (8, 34)], c)
    s.poly([(24, 26), (40, 18), (40, 34), (24, 42)], c + ':shade')
    s.circle(16, 30, 1.4, c2, None)
    s.circle(31, 33, 1.6, c2, None)


def core(s, c, c2):
    for k in range(8):
        a = math.radians(k * 45)
        s.line([(24 + 14 * math.cos(a), 24 + 14 * math.sin(a)), (24 + 20 * math.cos(a), 24 + 20 * math.sin(a))], c2, 2)
    s.circle(24, 24, 12, c)
    s.circle(24, 24, 5, c2, None)
    s.shine(19, 19, 3, 2)


def page(s, c, c2):
    s.path('M10 8 L34 6 L38 40 L14 42 Z', c)
    for y in (14, 20, 26, 32):
        s.line([(15, y), (32, y - 1.5)], c2, 1)
    s.path('M34 6 Q30 12 38 14', 'none', 'ink', 1)


def pearl(s, c, c2):
    s.path('M6 32 Q6 18 24 16 Q42 18 42 32 Q24 40 6 32 Z', c2)
    s.circle(24, 26, 8, c)
    s.shine(21, 23, 2.6, 1.8)


def kelp(s, c, c2):
    for x, h in ((14, 6), (24, 2), (34, 8)):
        s.path('M%s 44 Q%s 30 %s %s Q%s 20 %s 10' % (x, x - 6, x + 2, 28, x + 8, x + 1) if h else '', c)
        s.path('M%s 44 Q%s 30 %s %s Q%s 18 %s %s' % (x, x - 5, x + 2, 26, x + 7, x, h), 'none', c, 3.2)
    s.path('M8 44 L40 44', 'none', c2, 2)


def pepper(s, c, c2):
    s.path('M14 14 Q10 34 30 42 Q40 44 36 38 Q24 30 24 14 Z', c)
    s.path('M14 14 Q18 8 26 12 Q22 6 18 6', c2, sw=1.2)
    s.shine(17, 22, 2, 4, rotate=-10)


def scale(s, c, c2):
    s.path('M24 42 Q8 30 10 12 Q24 4 38 12 Q40 30 24 42 Z', c)
    s.path('M24 38 Q14 28 15 15 Q24 10 33 15 Q34 28 24 38 Z', c2, None, opacity=0.6)
    s.shine(17, 16, 3, 2)


def shard(s, c, c2):
    s.poly([(10, 38), (18, 6), (28, 14), (40, 10), (32, 42)], c)
    s.line([(18, 6), (22, 30), (32, 42)], c2, 1)
    s.poly([(18, 9), (21, 26), (14, 30)], 'white', None, opacity=0.3)


def comet(s, c, c2):
    s.path('M8 40 Q20 22 28 14 L34 20 Q26 28 8 40 Z', c2, None, opacity=0.8)
    s.poly([(24, 20), (30, 8), (42, 12), (40, 26), (28, 28)], c)
    s.shine(31, 13, 3, 1.8)


def cog(s, c, c2):
    for k in range(8):
        a = k * 45
        s.rect(21, 4, 6, 8, c, r=1, rotate=(a, 24, 24))
    s.circle(24, 24, 15, c)
    s.circle(24, 24, 5, c2)


def ingot(s, c, c2):
    s.poly([(6, 34), (12, 20), (36, 20), (42, 34)], c)
    s.poly([(12, 20), (16, 12), (32, 12), (36, 20)], c + ':light')
    s.line([(14, 27), (34, 27)], c2, 1)


def star(s, c, c2):
    s.poly(star_points(24, 25, 19, 8), c)
    s.poly(star_points(24, 25, 8, 3.5), c2, None, opacity=0.7)
    s.shine(18, 17, 3, 1.8)


def eye(s, c, c2):
    s.path('M4 24 Q24 4 44 24 Q24 44 4 24 Z', 'white')
    s.circle(24, 24, 9, c)
    s.circle(24, 24, 4, 'ink', None)
    s.circle(21, 21, 2, 'white', None)


def plate(s, c, c2):
    s.ellipse(24, 30, 20, 8, 'white')
    s.ellipse(18, 27, 10, 5, 'sand', None)
    s.ellipse(29, 28, 10, 5, c, None)
    s.circle(30, 27, 1.6, c2, None)
    s.path('M18 18 Q16 14 19 10 M28 18 Q26 14 29 10', 'none', 'white', 1.2, opacity=0.8)


def dagger(s, c, c2):
    blade(s, c, c2, length=20, width=3)


def rapier(s, c, c2):
    blade(s, c, c2, length=34, width=1.8)


def sword(s, c, c2):
    blade(s, c, c2, length=32, width=4)


def milk(s, c, c2):
    s.rect(18, 4, 12, 6, c2, r=1)
    s.path('M18 10 L30 10 L34 18 L34 42 L14 42 L14 18 Z', c)
    s.rect(14, 24, 20, 10, c2, None)


SHAPES = {k: v for k, v in globals().items() if callable(v) and k not in ('Svg', 'star_points')}

# item id -> (shape, colour, second colour[, bottle shape])
ITEMS = {
    1: ('apple', 'red', 'green'), 2: ('leaf', 'green', 'forest'), 3: ('drop', 'sky', 'white'),
    4: ('fluff', 'white', 'rose'), 5: ('jar', 'gold', 'red'), 6: ('mushroom', 'chestnut', 'sand'),
    7: ('mushroom', 'gold', 'white'), 8: ('tusk', 'white', 'brown'), 9: ('clump', 'lime', 'sky'),
    10: ('wing', 'purple', 'dusk'), 11: ('rock', 'grey', 'chestnut'), 12: ('crystal', 'white', 'sky'),
    13: ('shell', 'forest', 'lime'), 14: ('round_gem', 'sky', 'silver'), 15: ('spool', 'white', 'silver'),
    16: ('drop', 'orange', 'yellow'), 17: ('berry', 'purple', 'green'), 18: ('log', 'brown', 'tan'),
    19: ('feather', 'tan', 'brown'), 20: ('pelt', 'grey', 'silver'), 21: ('heart_gem', 'orange', 'yellow'),
    22: ('milk', 'white', 'sky'), 23: ('rock', 'silver', 'white'), 24: ('feather', 'sky', 'blue'),
    25: ('gem', 'red', 'crimson'), 26: ('sack', 'white', 'blue'), 27: ('block', 'grey', 'black'),
    28: ('core', 'brown', 'yellow'), 29: ('bottle', 'black', 'purple', 'ink'), 30: ('page', 'sand', 'brown'),
    31: ('pearl', 'white', 'rose'), 32: ('kelp', 'teal', 'forest'), 33: ('crystal', 'violet', 'sky'),
    34: ('eye', 'blue', 'sky'), 35: ('pepper', 'red', 'green'), 36: ('scale', 'orange', 'yellow'),
    37: ('shard', 'black', 'dusk'), 38: ('core', 'red', 'orange'), 39: ('scale', 'crimson', 'red'),
    40: ('gem', 'orange', 'red'), 41: ('pouch', 'navy', 'violet'), 42: ('comet', 'sky', 'white'),
    43: ('cog', 'gold', 'chestnut'), 44: ('ingot', 'teal', 'forest'), 45: ('feather', 'dusk', 'black'),
    46: ('crystal', 'yellow', 'white'), 47: ('star', 'yellow', 'white'),
    48: ('cup', 'lime', 'white'), 49: ('tart', 'gold', 'red'), 50: ('bowl', 'chestnut', 'tan'),
    51: ('scone', 'purple', 'white'), 52: ('cheese', 'yellow', 'gold'), 53: ('bowl', 'teal', 'forest'),
    54: ('plate', 'orange', 'red'), 55: ('parfait', 'pink', 'violet'), 56: ('dagger', 'silver', 'grey'),
    57: ('shield_round', 'sky', 'silver'), 58: ('bow', 'brown', 'green'), 59: ('rapier', 'silver', 'blue'),
    60: ('hammer', 'grey', 'black'), 61: ('mail', 'orange', 'red'), 62: ('shield_kite', 'red', 'gold'),
    63: ('sword', 'teal', 'gold'), 64: ('bottle', 'lime', 'brown', 'round'), 65: ('bottle', 'purple', 'brown', 'tall'),
    66: ('bottle', 'orange', 'rose', 'spray'), 67: ('bottle', 'sky', 'grey', 'tall'), 68: ('bottle', 'blue', 'sky', 'ink'),
    69: ('amulet', 'sky', 'silver'), 70: ('bottle', 'red', 'gold', 'round'), 71: ('bottle', 'violet', 'gold', 'tear'),
    72: ('plush', 'rose', 'pink'), 73: ('scarf', 'white', 'sky'), 74: ('cloak', 'grey', 'white'),
    75: ('hat', 'green', 'gold'), 76: ('necklace', 'white', 'rose'), 77: ('robe', 'navy', 'gold'),
    78: ('lantern', 'orange', 'yellow'), 79: ('gown', 'night', 'yellow'),
}


def item(item_id):
    shape, c, c2, *rest = ITEMS[item_id]
    s = Svg(SIZE, SIZE, (48, 48))
    if rest:
        bottle(s, c, c2, rest[0])
    else:
        SHAPES[shape](s, c, c2)
    return s.text()
