"""The one look every generated picture shares: palette, outline, light and the SVG writer.

Everything here is deterministic: the same description always gives the same bytes.
"""

# The palette. Every fill in every picture is one of these colours, or its light or shade tone.
PALETTE = {
    'ink': '#2b2135',        # the outline, eyes, lettering
    'paper': '#fff6e0',      # the lightest colour; highlights lean towards it
    'skin_light': '#ffe0c4', 'skin': '#f5c29a', 'skin_tan': '#d9965f', 'skin_dark': '#a8683f',
    'goblin': '#8fc45a',
    'black': '#3a3342', 'grey': '#8e8a99', 'silver': '#c8d0dc', 'white': '#f4f1ea',
    'brown_dark': '#5e3b25', 'brown': '#8a5a3a', 'chestnut': '#b0663a', 'tan': '#c9a06b', 'sand': '#e8d3a2',
    'red': '#d94c4c', 'crimson': '#a8324a', 'orange': '#f08a3c', 'yellow': '#f6cf4a', 'gold': '#e8b93a',
    'lime': '#a6d45a', 'green': '#6ab04c', 'forest': '#3f7f4a', 'teal': '#3fa7a0', 'sky': '#7fc4ec',
    'blue': '#4a7bd0', 'navy': '#34497a', 'purple': '#8a5ec8', 'violet': '#b98be0', 'pink': '#ef8fb4',
    'rose': '#f7c1d3', 'night': '#232a4d', 'dusk': '#4b3f7a',
}

LIGHT_MIX = 0.38   # towards paper
SHADE_MIX = 0.30   # towards ink


def _rgb(hexcolour):
    return tuple(int(hexcolour[i:i + 2], 16) for i in (1, 3, 5))


def _mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return '#%02x%02x%02x' % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def colour(name):
    """A palette colour by name; "name:light" and "name:shade" give its two tones."""
    base, _, tone = name.partition(':')
    c = PALETTE[base]
    if tone == 'light':
        return _mix(c, PALETTE['paper'], LIGHT_MIX)
    if tone == 'shade':
        return _mix(c, PALETTE['ink'], SHADE_MIX)
    if tone:
        raise KeyError(name)
    return c


def num(x):
    s = ('%.2f' % x).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


class Svg:
    """Collects shapes in paint order; fills named by palette colour get the light from the top left."""

    def __init__(self, width, height, view=None, outline_px=3.0):
        self.width, self.height = width, height
        self.view = view or (width, height)
        # Outline width in view units, so it is the same number of pixels at game size.
        self.sw = outline_px * self.view[0] / width
        self.defs = {}
        self.parts = []

    # -- paint --------------------------------------------------------------------------------
    def paint(self, fill, lit=True):
        """A fill attribute value: a palette name (lit with a light-to-shade gradient) or none."""
        if fill is None or fill == 'none':
            return 'none'
        if fill.startswith('#') or fill.startswith('url('):
            return fill
        if not lit or ':' in fill:
            return colour(fill)
        gid = 'lit_' + fill
        if gid not in self.defs:
            self.defs[gid] = (
                '<linearGradient id="%s" x1="0" y1="0" x2="1" y2="1">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.28" stop-color="%s"/>'
                '<stop offset="0.62" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
                % (gid, colour(fill + ':light'), colour(fill), colour(fill), colour(fill + ':shade')))
        return 'url(#%s)' % gid

    def gradient(self, gid, stops, vertical=True, radial=False):
        if gid in self.defs:
            return 'url(#%s)' % gid
        s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (
            num(o), colour(c), '' if a == 1 else ' stop-opacity="%s"' % num(a)) for o, c, a in stops)
        if radial:
            self.defs[gid] = '<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">%s</radialGradient>' % (gid, s)
        else:
            xy = 'x1="0" y1="0" x2="0" y2="1"' if vertical else 'x1="0" y1="0" x2="1" y2="0"'
            self.defs[gid] = '<linearGradient id="%s" %s>%s</linearGradient>' % (gid, xy, s)
        return 'url(#%s)' % gid

    def _style(self, fill, stroke, sw, lit, opacity, extra):
        a = ['fill="%s"' % self.paint(fill, lit)]
        if stroke:
            a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                colour(stroke) if not stroke.startswith('#') else stroke, num(self.sw if sw is None else sw)))
        if opacity != 1:
            a.append('opacity="%s"' % num(opacity))
        if extra:
            a.append(extra)
        return ' '.join(a)

    # -- shapes -------------------------------------------------------------------------------
    def path(self, d, fill, stroke='ink', sw=None, lit=True, opacity=1, extra=''):
        self.parts.append('<path d="%s" %s/>' % (d, self._style(fill, stroke, sw, lit, opacity, extra)))

    def poly(self, points, fill, stroke='ink', sw=None, lit=True, opacity=1, closed=True):
        d = 'M' + ' L'.join('%s %s' % (num(x), num(y)) for x, y in points) + (' Z' if closed else '')
        self.path(d, fill, stroke, sw, lit, opacity)

    def circle(self, cx, cy, r, fill, stroke='ink', sw=None, lit=True, opacity=1):
        self.parts.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (
            num(cx), num(cy), num(r), self._style(fill, stroke, sw, lit, opacity, '')))

    def ellipse(self, cx, cy, rx, ry, fill, stroke='ink', sw=None, lit=True, opacity=1, rotate=0):
        extra = 'transform="rotate(%s %s %s)"' % (num(rotate), num(cx), num(cy)) if rotate else ''
        self.parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            num(cx), num(cy), num(rx), num(ry), self._style(fill, stroke, sw, lit, opacity, extra)))

    def rect(self, x, y, w, h, fill, stroke='ink', sw=None, lit=True, opacity=1, r=0, rotate=None):
        extra = 'rx="%s"' % num(r) if r else ''
        if rotate:
            extra += ' transform="rotate(%s %s %s)"' % (num(rotate[0]), num(rotate[1]), num(rotate[2]))
        self.parts.append('<rect x="%s" y="%s" width="%s" height="%s" %s/>' % (
            num(x), num(y), num(w), num(h), self._style(fill, stroke, sw, lit, opacity, extra)))

    def line(self, points, stroke='ink', sw=None, opacity=1):
        self.poly(points, None, stroke, sw, opacity=opacity, closed=False)

    def shine(self, cx, cy, rx, ry, rotate=-35, opacity=0.85):
        """The highlight spot every lit volume carries, towards the top left."""
        self.ellipse(cx, cy, rx, ry, 'paper', None, lit=False, opacity=opacity, rotate=rotate)

    def shadow(self, cx, cy, rx, ry):
        """The soft ground shadow under anything that stands."""
        self.ellipse(cx, cy, rx, ry, 'ink', None, lit=False, opacity=0.22)

    def group(self, transform):
        self.parts.append('<g transform="%s">' % transform)

    def end(self):
        self.parts.append('</g>')

    def raw(self, text):
        self.parts.append(text)

    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %s %s">\n' % (
            self.width, self.height, num(self.view[0]), num(self.view[1]))
        defs = '<defs>%s</defs>\n' % ''.join(self.defs[k] for k in sorted(self.defs)) if self.defs else ''
        return head + defs + '\n'.join(self.parts) + '\n</svg>\n'


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    import math
    pts = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(turn + k * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts
