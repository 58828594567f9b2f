"""Shared motifs (drops, hearts, shields, coins, swords, flames...) built from raster shapes, and the
palette of the ink-and-paper look."""
import math

from raster import (INK, bezier, box, circle, ellipse, hexc, mix, polygon, polyline, regular, ring, segment,
                    star, subtract, union)

PAPER = hexc('f2e8d2')
PAPER_DARK = hexc('dccaa4')
PAPER_SHADE = hexc('c9b48a')
RED = hexc('b5382a')
RED_LIGHT = hexc('e0715a')
BLOOD = hexc('9e1c22')
JADE = hexc('3f8065')
JADE_LIGHT = hexc('86bd98')
INDIGO = hexc('34577a')
SKY = hexc('7fa9cc')
ICE = hexc('b6e0ee')
GOLD = hexc('c8922f')
GOLD_LIGHT = hexc('efcb6e')
PURPLE = hexc('6c4a80')
LILAC = hexc('b497c4')
GREY = hexc('8b8377')
STONE = hexc('a39d90')
POISON = hexc('7da13a')
BROWN = hexc('7a5234')
WHITE = hexc('fbf7ec')


def tint(c, t):
    """c lightened towards paper by t."""
    return mix(c, PAPER, t)


def shade(c, t):
    return mix(c, INK, t)


def drop(cx, cy, r):
    """A liquid drop: round bottom centred at (cx, cy), tip above."""
    tip = (cx, cy - r * 2.1)
    dist = r * 2.1
    a = math.asin(r / dist)
    # tangent points of the tip's lines on the circle
    phi = math.pi / 2 - a
    p1 = (cx - r * math.sin(phi), cy - r * math.cos(phi))
    p2 = (cx + r * math.sin(phi), cy - r * math.cos(phi))
    return union(circle(cx, cy, r), polygon([tip, p2, (cx, cy), p1]))


def heart(cx, cy, s):
    r = s * 0.52
    return union(circle(cx - s * 0.48, cy - s * 0.25, r), circle(cx + s * 0.48, cy - s * 0.25, r),
                 polygon([(cx - s * 0.98, cy - s * 0.08), (cx + s * 0.98, cy - s * 0.08), (cx, cy + s * 1.0)]))


def shield(cx, cy, w, h):
    top = cy - h / 2
    pts = bezier((cx - w / 2, top), (cx, top + h * 0.12), (cx + w / 2, top), n=8)
    pts += bezier((cx + w / 2, top), (cx + w * 0.5, top + h * 0.75), (cx, cy + h / 2), n=10)[1:]
    pts += bezier((cx, cy + h / 2), (cx - w * 0.5, top + h * 0.75), (cx - w / 2, top), n=10)[1:-1]
    return polygon(pts)


def coin_shape(cx, cy, r):
    """A round coin with a square hole."""
    return subtract(circle(cx, cy, r), box(cx, cy, r * 0.3, r * 0.3, r * 0.05))


def draw_coin(c, cx, cy, r, w=3):
    c.ink(coin_shape(cx, cy, r), GOLD_LIGHT, w)
    c.draw(ring(cx, cy, r * 0.68, max(1.2, w * 0.5)), shade(GOLD, 0.2))


def sword(cx, cy, length, width, angle=-math.pi / 2):
    """A straight jian pointing along angle from its hilt centred at (cx, cy)."""
    ux, uy = math.cos(angle), math.sin(angle)
    px, py = -uy, ux
    w = width / 2
    blade_len = length * 0.72
    base = (cx + ux * length * 0.05, cy + uy * length * 0.05)
    tip = (base[0] + ux * blade_len, base[1] + uy * blade_len)
    shoulder = (base[0] + ux * blade_len * 0.86, base[1] + uy * blade_len * 0.86)
    blade = polygon([(base[0] + px * w, base[1] + py * w), (shoulder[0] + px * w, shoulder[1] + py * w), tip,
                     (shoulder[0] - px * w, shoulder[1] - py * w), (base[0] - px * w, base[1] - py * w)])
    guard = segment(cx + px * width * 1.6, cy + py * width * 1.6, cx - px * width * 1.6, cy - py * width * 1.6,
                    width * 0.42)
    grip_end = (cx - ux * length * 0.22, cy - uy * length * 0.22)
    grip = segment(cx, cy, grip_end[0], grip_end[1], width * 0.32)
    pommel = circle(grip_end[0] - ux * width * 0.3, grip_end[1] - uy * width * 0.3, width * 0.5)
    return blade, union(guard, grip, pommel)


def draw_sword(c, cx, cy, length, width, angle=-math.pi / 2, blade_col=WHITE, hilt_col=GOLD, w=3):
    blade, hilt = sword(cx, cy, length, width, angle)
    c.ink(blade, blade_col, w)
    ux, uy = math.cos(angle), math.sin(angle)
    c.draw(segment(cx + ux * length * 0.1, cy + uy * length * 0.1, cx + ux * length * 0.62, cy + uy * length * 0.62,
                   max(0.8, width * 0.06)), shade(blade_col, 0.35))
    c.ink(hilt, hilt_col, w)


def arrow(ax, ay, bx, by, w, head=None):
    head = head or w * 2.4
    dx, dy = bx - ax, by - ay
    L = math.hypot(dx, dy)
    ux, uy = dx / L, dy / L
    px, py = -uy, ux
    neck = (bx - ux * head * 1.1, by - uy * head * 1.1)
    return union(segment(ax, ay, neck[0], neck[1], w / 2),
                 polygon([(bx, by), (neck[0] + px * head, neck[1] + py * head),
                          (neck[0] - px * head, neck[1] - py * head)]))


def flame(cx, cy, s):
    """A flame standing on (cx, cy + s*0.55), about 1.9*s tall."""
    b = cy + s * 0.55
    pts = bezier((cx, b), (cx + s * 0.95, b), (cx + s * 0.55, cy - s * 0.55), (cx + s * 0.15, cy - s * 1.35), n=12)
    pts += bezier((cx + s * 0.15, cy - s * 1.35), (cx + s * 0.05, cy - s * 0.75), (cx - s * 0.3, cy - s * 0.8),
                  (cx - s * 0.35, cy - s * 1.05), n=8)[1:]
    pts += bezier((cx - s * 0.35, cy - s * 1.05), (cx - s * 1.0, cy - s * 0.3), (cx - s * 0.9, b), (cx, b), n=12)[1:-1]
    return polygon(pts)


def cloud(cx, cy, s):
    return union(circle(cx - s * 0.55, cy + s * 0.1, s * 0.42), circle(cx, cy - s * 0.18, s * 0.55),
                 circle(cx + s * 0.55, cy + s * 0.08, s * 0.45), box(cx, cy + s * 0.3, s * 0.62, s * 0.22, s * 0.2))


def bolt(cx, cy, s):
    return polygon([(cx + s * 0.25, cy - s), (cx - s * 0.45, cy + s * 0.12), (cx - s * 0.02, cy + s * 0.12),
                    (cx - s * 0.3, cy + s), (cx + s * 0.48, cy - s * 0.2), (cx + s * 0.05, cy - s * 0.2),
                    (cx + s * 0.42, cy - s)])


def snowflake(c, cx, cy, r, col, w):
    for k in range(3):
        a = k * math.pi / 3 + math.pi / 2
        ux, uy = math.cos(a), math.sin(a)
        c.draw(segment(cx - ux * r, cy - uy * r, cx + ux * r, cy + uy * r, w / 2), col)
        for sgn in (-1, 1):
            bx, by = cx + sgn * ux * r * 0.6, cy + sgn * uy * r * 0.6
            for t in (-1, 1):
                b = a + t * math.pi / 4 * (1 if sgn > 0 else -1) + (0 if sgn > 0 else math.pi)
                c.draw(segment(bx, by, bx + math.cos(b) * r * 0.32, by + math.sin(b) * r * 0.32, w * 0.38), col)


def moon(cx, cy, r):
    return subtract(circle(cx, cy, r), circle(cx + r * 0.45, cy - r * 0.3, r * 0.85))


def sun(c, cx, cy, r, w=3):
    for k in range(8):
        a = k * math.pi / 4
        c.ink(segment(cx + math.cos(a) * r * 1.25, cy + math.sin(a) * r * 1.25,
                      cx + math.cos(a) * r * 1.7, cy + math.sin(a) * r * 1.7, r * 0.12, r * 0.04), GOLD, w * 0.6)
    c.ink(circle(cx, cy, r), hexc('e6a33a'), w)
    c.draw(circle(cx - r * 0.3, cy - r * 0.3, r * 0.35), GOLD_LIGHT, 0.6)


def hourglass(c, cx, cy, h, sand_top=0.3, sand_bottom=0.6, col=GOLD_LIGHT, w=3):
    hw = h * 0.36
    top, bot = cy - h / 2, cy + h / 2
    glass = union(polygon([(cx - hw, top + h * 0.08), (cx + hw, top + h * 0.08), (cx + 2, cy), (cx - 2, cy)]),
                  polygon([(cx - 2, cy), (cx + 2, cy), (cx + hw, bot - h * 0.08), (cx - hw, bot - h * 0.08)]))
    c.ink(glass, tint(SKY, 0.55), w * 0.8)
    if sand_top > 0:
        y = cy - (h * 0.42) * sand_top
        k = (cy - y) / (h * 0.42)
        c.draw(polygon([(cx - hw * k, y), (cx + hw * k, y), (cx + 1.5, cy - 1), (cx - 1.5, cy - 1)]), col)
    if sand_bottom > 0:
        y = bot - h * 0.08 - (h * 0.42) * sand_bottom
        c.draw(polygon([(cx, y), (cx + hw * 0.95, bot - h * 0.09), (cx - hw * 0.95, bot - h * 0.09)]), col)
    c.ink(box(cx, top + h * 0.04, hw * 1.25, h * 0.05, 2), BROWN, w * 0.8)
    c.ink(box(cx, bot - h * 0.04, hw * 1.25, h * 0.05, 2), BROWN, w * 0.8)


def gourd(cx, cy, s):
    return union(circle(cx, cy + s * 0.35, s * 0.62), circle(cx, cy - s * 0.45, s * 0.4),
                 box(cx, cy - s * 0.05, s * 0.18, s * 0.3))


def mountain(cx, cy, s):
    return union(polygon([(cx - s, cy + s * 0.6), (cx - s * 0.25, cy - s * 0.7), (cx + s * 0.35, cy + s * 0.6)]),
                 polygon([(cx - s * 0.2, cy + s * 0.6), (cx + s * 0.45, cy - s * 0.25), (cx + s, cy + s * 0.6)]))


def mushroom(c, cx, cy, s, cap=PURPLE, spot=LILAC, w=3):
    c.ink(polygon(bezier((cx - s * 0.28, cy + s * 0.9), (cx - s * 0.2, cy + s * 0.2), (cx - s * 0.22, cy - s * 0.1),
                         n=6) + bezier((cx + s * 0.22, cy - s * 0.1), (cx + s * 0.2, cy + s * 0.2),
                                       (cx + s * 0.28, cy + s * 0.9), n=6)), WHITE, w)
    capshape = subtract(ellipse(cx, cy - s * 0.15, s * 0.9, s * 0.72), box(cx, cy + s * 0.5, s, s * 0.55))
    c.ink(capshape, cap, w)
    for (dx, dy, r) in ((-0.45, -0.25, 0.14), (0.05, -0.55, 0.12), (0.45, -0.2, 0.16), (-0.05, -0.15, 0.09)):
        c.draw(circle(cx + dx * s, cy + dy * s, r * s), spot)


def card_stack(c, cx, cy, s, w=3):
    for k, col in enumerate((PAPER_DARK, tint(GOLD, 0.5), WHITE)):
        off = (k - 1) * s * 0.22
        c.ink(box(cx + off, cy - off * 0.5, s * 0.42, s * 0.6, s * 0.08), col, w * 0.8)


def scroll(c, cx, cy, s, w=3, col=WHITE):
    c.ink(box(cx, cy, s * 0.55, s * 0.75, 2), col, w)
    c.ink(box(cx, cy - s * 0.78, s * 0.7, s * 0.1, s * 0.09), BROWN, w * 0.8)
    c.ink(box(cx, cy + s * 0.78, s * 0.7, s * 0.1, s * 0.09), BROWN, w * 0.8)


def chest(c, cx, cy, s, w=3):
    c.ink(box(cx, cy + s * 0.25, s * 0.9, s * 0.5, s * 0.06), BROWN, w)
    c.ink(subtract(ellipse(cx, cy - s * 0.1, s * 0.9, s * 0.5), box(cx, cy + s * 0.4, s, s * 0.45)),
          shade(BROWN, 0.1), w)
    c.draw(box(cx, cy + s * 0.25, s * 0.9, s * 0.06), GOLD, 1.0)
    c.ink(box(cx, cy + s * 0.05, s * 0.16, s * 0.2, s * 0.04), GOLD_LIGHT, w * 0.7)
    for sx in (-0.6, 0.6):
        c.draw(box(cx + sx * s, cy + s * 0.2, s * 0.07, s * 0.56), GOLD, 0.9)


def scales(c, cx, cy, s, w=3):
    c.ink(box(cx, cy - s * 0.05, s * 0.06, s * 0.8), BROWN, w * 0.8)
    c.ink(box(cx, cy + s * 0.78, s * 0.4, s * 0.08, 3), BROWN, w * 0.8)
    c.ink(box(cx, cy - s * 0.62, s * 0.85, s * 0.05, 2), GOLD, w * 0.8)
    for sx in (-1, 1):
        x = cx + sx * s * 0.78
        c.draw(segment(x, cy - s * 0.6, x - s * 0.25, cy + s * 0.05, 1.2), INK)
        c.draw(segment(x, cy - s * 0.6, x + s * 0.25, cy + s * 0.05, 1.2), INK)
        c.ink(subtract(circle(x, cy - s * 0.05, s * 0.32), box(x, cy - s * 0.3, s * 0.4, s * 0.25)), GOLD_LIGHT, w * 0.8)
    c.ink(circle(cx, cy - s * 0.78, s * 0.09), GOLD, w * 0.6)


def eye(c, cx, cy, r, iris=INK, white=WHITE, w=2.5, look=(0, 0)):
    c.ink(circle(cx, cy, r), white, w)
    c.draw(circle(cx + look[0] * r * 0.35, cy + look[1] * r * 0.35, r * 0.52), iris)
    c.draw(circle(cx + look[0] * r * 0.35 - r * 0.18, cy + look[1] * r * 0.35 - r * 0.2, r * 0.16), WHITE)


def chevron(cx, cy, s, w, up=True):
    k = -1 if up else 1
    return polyline([(cx - s, cy - k * s * 0.5), (cx, cy + k * s * 0.5), (cx + s, cy - k * s * 0.5)], w)


__all__ = [n for n in dir() if not n.startswith('_')] + ['INK', 'regular', 'star']
