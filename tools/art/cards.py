"""Card frames (one per tier and kind) and the three power-digit sheets.

A frame has a name band at the top, a socket in the top-left corner where the power picture sits, an
art window, a category strip and a text box. The tier shows in the rim: plain ink for the normal tier,
a blue-silver double rim for the middle tier, a gold double rim with corner knots for the advanced tier.
The kind shows in the body colour and the faint motif in the art window.
"""
import json
import math
import os

from glyphs import *  # noqa: F401,F403
from raster import Canvas, Grid, bezier, box, circle, ellipse, polygon, polyline, ring, segment, star, subtract

W, H = 256, 360

KINDS = {  # kind word -> (body colour, motif)
    'Atk': (RED, 'sword'),
    'Skill': (JADE, 'lotus'),
    'Prop': (GOLD, 'gourd'),
    'Omen': (PURPLE, 'eye'),
}
TIERS = {  # tier word -> (rim colour, trim colour)
    'Normal': (BROWN, PAPER_SHADE),
    'Middle': (INDIGO, hexc('c9d6e2')),
    'Advanced': (hexc('9a6a1c'), GOLD_LIGHT),
}


def paper_fill(grain_seed, base=PAPER, amount=0.06):
    g1 = Grid(grain_seed, 2000, 2000, 23)
    g2 = Grid(grain_seed + 1, 2000, 2000, 5)

    def col(x, y):
        v = (g1.sample(x, y) - 0.5) * amount + (g2.sample(x, y) - 0.5) * amount * 0.5
        return (base[0] + v, base[1] + v, base[2] + v * 1.2)
    return col


def motif(c, name, cx, cy, col):
    a = 0.22
    if name == 'sword':
        blade, hilt = sword(cx, cy + 40, 120, 16, -math.pi / 2 - 0.6)
        c.draw(blade, col, a)
        c.draw(hilt, col, a)
        blade, hilt = sword(cx, cy + 40, 120, 16, -math.pi / 2 + 0.6)
        c.draw(blade, col, a)
        c.draw(hilt, col, a)
    elif name == 'lotus':
        for ang in (-1.0, -0.5, 0.0, 0.5, 1.0):
            L = 44 - abs(ang) * 10
            px, py = cx + math.sin(ang) * L * 0.8, cy + 20 - math.cos(ang) * L * 0.8
            e = ellipse(0, 0, 13, L * 0.75)
            f, _ = e
            ca, sa = math.cos(-ang), math.sin(-ang)
            c.draw(((lambda f, px, py, ca, sa: (lambda x, y: f((x - px) * ca - (y - py) * sa,
                                                               (x - px) * sa + (y - py) * ca)))(f, px, py, ca, sa),
                    (px - L, py - L, px + L, py + L)), col, a)
        c.draw(ellipse(cx, cy + 46, 56, 9), col, a)
    elif name == 'gourd':
        c.draw(gourd(cx, cy + 6, 44), col, a)
        c.draw(box(cx, cy - 48, 8, 6, 2), col, a)
    elif name == 'eye':
        c.draw(subtract(ellipse(cx, cy, 62, 30), ellipse(cx, cy, 26, 26)), col, a)
        c.draw(circle(cx, cy, 14), col, a * 1.4)
        for k in range(7):
            ang = math.pi + k * math.pi / 6
            c.draw(segment(cx + math.cos(ang) * 40, cy + math.sin(ang) * 40 - 4,
                           cx + math.cos(ang) * 58, cy + math.sin(ang) * 52 - 10, 2.5, 1), col, a)


def card_frame(tier, kind, seed):
    body, mot = KINDS[kind]
    rim, trim = TIERS[tier]
    c = Canvas(W, H, ss=2)
    outer = box(W / 2, H / 2, W / 2 - 4, H / 2 - 4, 16)
    c.draw(box(W / 2 + 2, H / 2 + 4, W / 2 - 5, H / 2 - 5, 16), INK, 0.35, soft=3)
    c.draw(outer, paper_fill(seed, tint(body, 0.55), 0.08))
    c.draw(outer, rim, stroke=7)
    c.draw(outer, INK, stroke=2.2)
    if tier != 'Normal':
        inner = box(W / 2, H / 2, W / 2 - 12, H / 2 - 12, 11)
        c.draw(inner, trim, stroke=3)
        c.draw(inner, shade(rim, 0.2), stroke=1)
    if tier == 'Advanced':
        for (x, y) in ((W - 14, 14), (14, H - 14), (W - 14, H - 14)):  # the socket has the fourth corner
            c.ink(star(x, y, 9, 3.6, 4, rot=math.pi / 4), GOLD_LIGHT, 1.8)

    # art window
    win = box(W / 2, 128, 104, 70, 6)
    c.draw(win, paper_fill(seed + 5, tint(body, 0.82), 0.05))
    # a distant ink-wash hill line inside the window
    hill = polygon([(24, 198), (24, 170), (60, 150), (96, 166), (140, 138), (190, 160), (232, 148), (232, 198)])
    c.draw(hill, tint(body, 0.55), 0.5)
    motif(c, mot, W / 2, 128, shade(body, 0.35))
    c.draw(win, INK, stroke=2.5)

    # name band
    band = box(W / 2 + 12, 32, 96, 17, 8)
    c.ink(band, tint(body, 0.25), 2.5)
    c.draw(box(W / 2 + 12, 27, 90, 6, 4), WHITE, 0.22)

    # power socket in the corner (the power picture covers its centre)
    c.ink(circle(34, 34, 27), rim, 3)
    c.draw(circle(34, 34, 21), tint(rim, 0.75))
    c.draw(ring(34, 34, 21, 1.4), INK, 0.7)

    # category strip
    c.ink(box(W / 2, 214, 44, 11, 5), tint(body, 0.35), 2)

    # text box
    tb = box(W / 2, 290, 108, 56, 6)
    c.draw(tb, paper_fill(seed + 9, PAPER, 0.04))
    c.draw(tb, shade(rim, 0.1), stroke=2)
    for x in (36, W - 36):
        c.draw(circle(x, 240, 2.5), rim)
    return c


def card_back(seed):
    c = Canvas(W, H, ss=2)
    outer = box(W / 2, H / 2, W / 2 - 4, H / 2 - 4, 16)
    c.draw(outer, paper_fill(seed, hexc('5b3a2e'), 0.08))
    c.draw(outer, GOLD, stroke=6)
    c.draw(outer, INK, stroke=2)
    inner = box(W / 2, H / 2, W / 2 - 22, H / 2 - 22, 10)
    c.draw(inner, GOLD_LIGHT, 0.8, stroke=2)
    # a repeated cloud-scroll pattern
    for j in range(6):
        for i in range(4):
            x, y = 46 + i * 55, 52 + j * 52
            c.draw(ring(x, y, 12, 3, math.pi * 0.2, math.pi * 1.7), GOLD, 0.45)
    c.ink(circle(W / 2, H / 2, 44), hexc('7b4a38'), 3)
    c.draw(coin_shape(W / 2, H / 2, 34), GOLD_LIGHT)
    c.draw(coin_shape(W / 2, H / 2, 34), INK, stroke=2)
    return c


# ------------------------------------------------------------------ digits
# Each digit is a list of brush strokes in a unit box (x right, y down), drawn as tapered polylines.

def _arc(cx, cy, rx, ry, a0, a1, n=14):
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


DIGITS = {
    0: [_arc(0.5, 0.5, 0.3, 0.42, -math.pi / 2, 1.5 * math.pi + 0.15, 28)],
    1: [[(0.32, 0.26), (0.55, 0.1), (0.55, 0.92)], [(0.34, 0.92), (0.76, 0.92)]],
    2: [_arc(0.5, 0.33, 0.27, 0.23, math.pi * 1.05, math.pi * 2.15, 12) + [(0.22, 0.9), (0.8, 0.9)]],
    3: [_arc(0.48, 0.3, 0.26, 0.2, math.pi * 1.1, math.pi * 2.5, 12),
        _arc(0.48, 0.69, 0.3, 0.23, math.pi * 1.5, math.pi * 2.85, 14)],
    4: [[(0.62, 0.9), (0.62, 0.1), (0.18, 0.66), (0.84, 0.66)]],
    5: [[(0.76, 0.12), (0.3, 0.12), (0.26, 0.46)] + _arc(0.5, 0.64, 0.29, 0.26, math.pi * 1.2, math.pi * 2.8, 16)],
    6: [bezier((0.7, 0.12), (0.32, 0.2), (0.2, 0.5), n=8) + _arc(0.5, 0.66, 0.29, 0.25, math.pi, math.pi * 3.05, 22)],
    7: [[(0.2, 0.12), (0.8, 0.12), (0.42, 0.92)]],
    8: [_arc(0.5, 0.29, 0.23, 0.19, 0, 2 * math.pi + 0.1, 20), _arc(0.5, 0.69, 0.28, 0.22, 0, 2 * math.pi + 0.1, 22)],
    9: [_arc(0.5, 0.34, 0.28, 0.24, 0, 2 * math.pi + 0.1, 22) +
        bezier((0.78, 0.34), (0.78, 0.75), (0.36, 0.9), n=8)[1:]],
}


def draw_digit(c, d, x, y, w, h, col, width, outline=None):
    for stroke in DIGITS[d]:
        pts = [(x + px * w, y + py * h) for px, py in stroke]
        shape = polyline(pts, width * 0.55, width * 0.42)
        if outline:
            c.draw(polyline(pts, width * 0.55 + outline, width * 0.42 + outline), WHITE)
        c.draw(shape, col)


POWER_SHEETS = {  # sheet name -> (rim colour, face colour)
    'Beginner_Card_value': (BROWN, PAPER),
    'Middle_Card_value': (INDIGO, hexc('e4ecf2')),
    'Advanced_Card_value': (hexc('9a6a1c'), hexc('fbeebf')),
}
FRAME = 80


def power_sheet(name, rim, face):
    order = [1, 2, 3, 4, 5, 6, 7, 8, 9, 0]
    c = Canvas(FRAME * len(order), FRAME, ss=2)
    frames = []
    for k, d in enumerate(order):
        cx = k * FRAME + FRAME / 2
        cy = FRAME / 2
        c.ink(circle(cx, cy, 34), rim, 3)
        c.draw(circle(cx, cy, 28), face)
        if name.startswith('Advanced'):
            c.draw(ring(cx, cy, 31, 1.6), GOLD_LIGHT)
        draw_digit(c, d, cx - 15, cy - 21, 30, 42, INK, 7.5)
        frames.append({'name': '%s_%d' % (name, d), 'rect': [k * FRAME, 0, FRAME, FRAME], 'pivot': [0.5, 0.5]})
    return c, {'frames': frames}


def build(out_root):
    written = []
    folder = os.path.join(out_root, 'Art/UI/Card')
    os.makedirs(folder, exist_ok=True)
    seed = 100
    for tier in TIERS:
        for kind in KINDS:
            seed += 17
            p = os.path.join(folder, 'CardFrame_%s_%s.png' % (tier, kind))
            card_frame(tier, kind, seed).save(p)
            written.append(p)
    p = os.path.join(folder, 'CardBack.png')
    card_back(7).save(p)
    written.append(p)

    folder = os.path.join(out_root, 'Art/UI/sprites/icon_card')
    os.makedirs(folder, exist_ok=True)
    for name, (rim, face) in POWER_SHEETS.items():
        c, sheet = power_sheet(name, rim, face)
        p = os.path.join(folder, name + '.png')
        c.save(p)
        with open(os.path.join(folder, name + '.sheet.json'), 'w') as fh:
            json.dump(sheet, fh, indent=1)
            fh.write('\n')
        written.append(p)
    return written
