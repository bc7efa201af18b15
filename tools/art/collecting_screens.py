"""Pictures of the collecting screens: the world map with its dungeon pictures, the selection
frame and stars, the panel's item slot, the party window's plus, minus and tick box, the guard
button, the level-up notice and the quest banner strip.
"""
from common import Svg, star_points

MAP = (720, 1280)


def world_map():
    """Meadows at the foot, mountains and the spire at the top, a road winding between."""
    w, h = MAP
    s = Svg(w, h, outline_px=4)
    s.rect(0, 0, w, h, s.gradient('map_land', [(0, 'sky:light', 1), (0.12, 'lime:light', 1), (1, 'green', 1)]),
           None, lit=False)
    s.path('M0 230 L120 120 L210 200 L330 90 L450 210 L560 110 L720 240 L720 300 L0 300 Z', 'silver', 'ink', 4)
    s.path('M300 118 L330 90 L360 118 Z', 'paper', None, lit=False)
    for x, y in ((60, 420), (640, 520), (90, 760), (620, 880), (140, 1080), (600, 1160), (360, 620)):
        s.circle(x, y, 34, 'forest')
        s.circle(x + 22, y + 12, 26, 'green')
    s.path('M200 1240 Q560 1140 470 980 Q380 850 200 900 Q60 950 180 780 Q300 640 520 660 Q660 670 540 520 '
           'Q430 420 300 480 Q160 540 240 380 Q300 300 360 260', 'none', 'sand', 34)
    s.path('M200 1240 Q560 1140 470 980 Q380 850 200 900 Q60 950 180 780 Q300 640 520 660 Q660 670 540 520 '
           'Q430 420 300 480 Q160 540 240 380 Q300 300 360 260', 'none', 'paper', 6, opacity=0.5)
    s.path('M560 1010 Q640 990 700 1030 L720 1080 L720 1280 L520 1280 Q600 1120 560 1010 Z', 'blue', 'ink', 4)
    return s.text()


def dungeon(n):
    """The map picture of dungeon n."""
    s = Svg(120, 100, (60, 50), outline_px=3)
    s.shadow(30, 45, 24, 3)
    if n == 1:    # the meadow: a gate of flowers
        s.path('M8 44 Q30 30 52 44 Z', 'lime')
        for x, c in ((16, 'pink'), (26, 'yellow'), (36, 'rose'), (46, 'violet')):
            s.circle(x, 38, 3.5, c, sw=1)
        s.path('M18 40 L18 18 Q30 6 42 18 L42 40', 'none', 'brown', 4)
    elif n == 2:  # the cavern mouth
        s.path('M6 46 L14 20 L30 8 L46 20 L54 46 Z', 'grey')
        s.path('M20 46 Q20 24 30 22 Q40 24 40 46 Z', 'black')
        s.circle(26, 34, 2, 'lime', sw=0.8)
        s.circle(35, 30, 2, 'lime', sw=0.8)
    elif n == 3:  # amber trees
        for x, y, r in ((18, 26, 12), (40, 24, 13), (29, 16, 12)):
            s.rect(x - 2, y + 6, 4, 16, 'brown')
            s.circle(x, y, r, 'orange')
        s.circle(29, 16, 4, 'yellow', sw=1)
    elif n == 4:  # the rumbling peaks
        s.path('M4 46 L22 12 L32 28 L40 16 L56 46 Z', 'tan')
        s.path('M17 22 L22 12 L27 22 Z', 'paper', None, lit=False)
    elif n == 5:  # the sunken archive: columns in the water
        s.rect(6, 36, 48, 10, 'sky', r=4)
        for x in (14, 26, 38):
            s.rect(x, 14, 7, 26, 'white')
        s.path('M10 14 L30 4 L50 14 Z', 'silver')
    elif n == 6:  # the volcano
        s.path('M4 46 L22 12 L38 12 L56 46 Z', 'brown_dark')
        s.path('M22 12 Q30 4 38 12 L34 22 Q30 16 26 22 Z', 'orange')
        s.path('M26 6 Q24 0 28 -4 M34 6 Q36 0 33 -4', 'none', 'grey', 2)
    else:         # the starfall spire
        s.path('M22 46 L26 10 L34 10 L38 46 Z', 'navy')
        s.path('M22 12 L30 0 L38 12 Z', 'purple')
        s.poly(star_points(30, 4, 6, 2.6), 'yellow', sw=1)
        s.rect(28, 24, 4, 6, 'yellow', r=1, lit=False)
    return s.text()


def star():
    s = Svg(32, 32, (32, 32))
    s.poly(star_points(16, 16, 14, 6), 'yellow', sw=2)
    return s.text()


def select_frame():
    """A golden ring round the selected dungeon; nine-sliced."""
    s = Svg(96, 96, outline_px=4)
    s.rect(4, 4, 88, 88, 'none', 'gold', 8, lit=False, r=26)
    s.rect(4, 4, 88, 88, 'none', 'paper', 2, lit=False, r=26, opacity=0.7)
    return s.text()


def item_slot():
    s = Svg(72, 72, outline_px=4)
    s.rect(3, 3, 66, 66, 'sand', 'ink', 4, lit=False, r=14)
    s.rect(9, 9, 54, 54, 'none', 'tan', 2, lit=False, r=10)
    return s.text()


def level_up_notice():
    s = Svg(48, 48, (48, 48))
    s.circle(24, 24, 20, 'red')
    s.path('M24 11 L35 24 L28 24 L28 36 L20 36 L20 24 L13 24 Z', 'paper', None, lit=False)
    return s.text()


def plus_minus(plus):
    s = Svg(84, 84, (42, 42))
    fill = 'green' if plus else 'red'
    s.circle(21, 23, 18, fill + ':shade', lit=False)
    s.circle(21, 21, 18, fill)
    s.line([(12, 21), (30, 21)], 'paper', 4.5)
    if plus:
        s.line([(21, 12), (21, 30)], 'paper', 4.5)
    return s.text()


def tick_box():
    s = Svg(48, 48, (48, 48))
    s.rect(6, 6, 36, 36, 'paper', 'ink', 3.5, lit=False, r=8)
    return s.text()


def tick():
    s = Svg(48, 48, (48, 48))
    s.path('M12 24 L21 34 L38 12', 'none', 'green', 7)
    return s.text()


def guard_button():
    """The wide shield button held to guard; nine-sliced."""
    s = Svg(128, 96, outline_px=5)
    s.rect(3, 10, 122, 83, 'blue:shade', 'ink', 5, lit=False, r=28)
    s.rect(3, 3, 122, 82, s.gradient('guard', [(0, 'sky:light', 1), (0.5, 'sky', 1), (1, 'blue', 1)]), 'ink', 5, r=28)
    s.path('M14 28 L24 22 L34 28 L34 44 Q24 58 14 44 Z', 'silver', 'ink', 3)
    return s.text()


def banner_strip():
    s = Svg(128, 64, outline_px=4)
    s.rect(0, 6, 128, 52, s.gradient('banner', [(0, 'crimson', 1), (0.5, 'red', 1), (1, 'crimson', 1)]), None)
    s.rect(0, 8, 128, 4, 'gold', None, lit=False)
    s.rect(0, 52, 128, 4, 'gold', None, lit=False)
    return s.text()


def picture(name):
    """The SVG of one of these pictures, or None for another name."""
    if name == 'world_map':
        return world_map()
    if name.startswith('map_dungeon_'):
        return dungeon(int(name.rsplit('_', 1)[1]))
    simple = {'map_star': star, 'map_select_frame': select_frame, 'map_item_slot': item_slot,
              'map_level_up_notice': level_up_notice, 'ui_plus': lambda: plus_minus(True),
              'ui_minus': lambda: plus_minus(False), 'ui_tick_box': tick_box, 'ui_tick': tick,
              'quest_guard_button': guard_button, 'quest_banner_strip': banner_strip}
    return simple[name]() if name in simple else None
