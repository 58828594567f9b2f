"""Interface pieces: panels, buttons, bars, round pips, small label icons, the price tag, plain covers,
particle sprites, map room icons and the map marker."""
import math
import os
import random

from cards import paper_fill
from glyphs import *  # noqa: F401,F403
from raster import (Canvas, Grid, bezier, box, circle, ellipse, intersect, polygon, polyline, ring, segment, star,
                    subtract, union)


def _save(c, root, path, written, opaque=False):
    full = os.path.join(root, path + '.png')
    os.makedirs(os.path.dirname(full), exist_ok=True)
    c.save(full, opaque)
    written.append(full)


# ------------------------------------------------------------------ panels

def panel_paper(w, h, seed):
    c = Canvas(w, h, ss=1)
    outer = box(w / 2, h / 2, w / 2 - 6, h / 2 - 6, 18)
    c.draw(box(w / 2 + 3, h / 2 + 5, w / 2 - 7, h / 2 - 7, 18), INK, 0.3, soft=5)
    c.draw(outer, paper_fill(seed, PAPER, 0.07))
    # darker edges, as if the paper were aged
    c.draw(subtract(outer, box(w / 2, h / 2, w / 2 - 30, h / 2 - 30, 30)), PAPER_SHADE, 0.35, soft=22)
    c.draw(outer, BROWN, stroke=6)
    c.draw(outer, INK, stroke=2)
    c.draw(box(w / 2, h / 2, w / 2 - 18, h / 2 - 18, 10), BROWN, 0.55, stroke=1.5)
    # corner cloud hooks
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        x, y = w / 2 + sx * (w / 2 - 30), h / 2 + sy * (h / 2 - 30)
        a0 = math.atan2(-sy, -sx)
        c.draw(ring(x, y, 8, 2.5, a0 - 1.6, a0 + 1.6), BROWN, 0.7)
    return c


def panel_dark(w, h, alpha=0.86):
    c = Canvas(w, h, ss=1)
    outer = box(w / 2, h / 2, w / 2 - 4, h / 2 - 4, 16)
    c.draw(outer, hexc('241c18'), alpha)
    c.draw(outer, GOLD, stroke=3)
    c.draw(box(w / 2, h / 2, w / 2 - 12, h / 2 - 12, 10), GOLD, 0.4, stroke=1.2)
    return c


def panel_scroll(w, h, seed):
    """A horizontal hanging scroll with wooden rollers at both ends."""
    c = Canvas(w, h, ss=1)
    paper = box(w / 2, h / 2, w / 2 - 34, h / 2 - 14, 4)
    c.draw(box(w / 2 + 3, h / 2 + 5, w / 2 - 34, h / 2 - 14, 4), INK, 0.3, soft=5)
    c.draw(paper, paper_fill(seed, PAPER, 0.07))
    c.draw(box(w / 2, h / 2, w / 2 - 50, h / 2 - 30, 2), hexc('a33a2a'), 0.7, stroke=2.5)
    c.draw(paper, INK, stroke=2)
    for x in (22, w - 22):
        roller = box(x, h / 2, 14, h / 2 - 4, 7)
        c.draw(roller, hexc('6b3f26'))
        c.draw(box(x - 4, h / 2, 4, h / 2 - 10, 3), WHITE, 0.25)
        c.draw(roller, INK, stroke=2.5)
        for y in (10, h - 10):
            c.ink(box(x, y, 17, 6, 3), GOLD, 2)
    return c


# ------------------------------------------------------------------ buttons

def button(w, h, col, pressed=False, disabled=False):
    c = Canvas(w, h, ss=2)
    dy = 3 if pressed else 0
    if not pressed:
        c.draw(box(w / 2, h / 2 + 4, w / 2 - 5, h / 2 - 7, h / 2 - 8), INK, 0.45, soft=2)
    base = box(w / 2, h / 2 + dy, w / 2 - 5, h / 2 - 8, h / 2 - 8)
    col = mix(col, GREY, 0.7) if disabled else col
    c.draw(base, col)
    c.draw(intersect(base, box(w / 2, h * 0.25 + dy, w / 2, h * 0.22)), WHITE, 0.18 if not pressed else 0.08)
    c.draw(intersect(base, box(w / 2, h + dy, w / 2, h * 0.3)), INK, 0.18)
    c.draw(base, INK, stroke=3)
    c.draw(box(w / 2, h / 2 + dy, w / 2 - 13, h / 2 - 15, h / 2 - 15), tint(col, 0.5), 0.55, stroke=1.5)
    return c


def round_button(s, col):
    c = Canvas(s, s, ss=2)
    c.draw(circle(s / 2, s / 2 + 3, s / 2 - 5), INK, 0.4, soft=2)
    c.ink(circle(s / 2, s / 2, s / 2 - 6), col, 3)
    c.draw(ring(s / 2, s / 2, s / 2 - 13, 1.5), tint(col, 0.5), 0.7)
    c.draw(ellipse(s / 2 - s * 0.12, s / 2 - s * 0.16, s * 0.18, s * 0.1), WHITE, 0.3, soft=3)
    return c


def close_button(s):
    c = round_button(s, RED)
    k = s * 0.18
    for a, b in (((-k, -k), (k, k)), ((-k, k), (k, -k))):
        c.ink(segment(s / 2 + a[0], s / 2 + a[1], s / 2 + b[0], s / 2 + b[1], s * 0.06), WHITE, 2)
    return c


def arrow_button(s, left):
    c = round_button(s, INDIGO)
    k = -1 if left else 1
    c.ink(polygon([(s / 2 + k * s * 0.2, s / 2), (s / 2 - k * s * 0.12, s / 2 - s * 0.22),
                   (s / 2 - k * s * 0.12, s / 2 + s * 0.22)]), WHITE, 2)
    return c


# ------------------------------------------------------------------ bars

BAR_W, BAR_H = 400, 36


def bar_back():
    c = Canvas(BAR_W, BAR_H, ss=2)
    b = box(BAR_W / 2, BAR_H / 2, BAR_W / 2 - 3, BAR_H / 2 - 4, BAR_H / 2 - 4)
    c.draw(b, hexc('3a2e28'))
    c.draw(intersect(b, box(BAR_W / 2, 6, BAR_W / 2, 5)), INK, 0.5)
    c.draw(b, INK, stroke=3)
    return c


def bar_fill(col):
    """The fill, drawn to the full width; the game scales or crops it by the amount."""
    c = Canvas(BAR_W, BAR_H, ss=2)
    b = box(BAR_W / 2, BAR_H / 2, BAR_W / 2 - 6, BAR_H / 2 - 7, BAR_H / 2 - 7)
    c.draw(b, col)
    c.draw(intersect(b, box(BAR_W / 2, BAR_H * 0.3, BAR_W / 2, BAR_H * 0.14)), WHITE, 0.35)
    c.draw(intersect(b, box(BAR_W / 2, BAR_H - 8, BAR_W / 2, 4)), INK, 0.2)
    for x in range(40, BAR_W, 40):  # brush texture flecks
        c.draw(segment(x - 10, BAR_H / 2 + 3, x + 6, BAR_H / 2 + 1, 1.2), shade(col, 0.3), 0.4)
    return c


def bar_frame():
    c = Canvas(BAR_W, BAR_H, ss=2)
    b = box(BAR_W / 2, BAR_H / 2, BAR_W / 2 - 3, BAR_H / 2 - 4, BAR_H / 2 - 4)
    c.draw(b, INK, stroke=3)
    c.draw(box(BAR_W / 2, BAR_H / 2, BAR_W / 2 - 7, BAR_H / 2 - 8, BAR_H / 2 - 8), GOLD, 0.6, stroke=1.2)
    for x in range(80, BAR_W - 10, 80):
        c.draw(box(x, BAR_H / 2, 1, BAR_H / 2 - 9), INK, 0.35)
    return c


def round_pip(on):
    c = Canvas(40, 40, ss=2)
    c.draw(circle(20, 21, 15), INK, 0.35, soft=2)
    if on:
        c.ink(circle(20, 20, 14), GOLD_LIGHT, 2.5)
        c.draw(circle(20, 20, 18), GOLD_LIGHT, 0.35, soft=4)
        c.draw(circle(16, 16, 4), WHITE, 0.8)
    else:
        c.ink(circle(20, 20, 14), hexc('5a4c42'), 2.5)
    return c


# ------------------------------------------------------------------ small icons for labels

def small_icon(kind):
    c = Canvas(64, 64, ss=2)
    if kind == 'Health':
        c.ink(heart(32, 33, 19), RED_LIGHT, 3)
        c.draw(circle(25, 26, 4), WHITE, 0.7)
    elif kind == 'Shield':
        c.ink(shield(32, 32, 42, 48), SKY, 3)
        c.ink(shield(32, 30, 24, 28), tint(INDIGO, 0.3), 2)
    elif kind == 'Coin':
        draw_coin(c, 32, 32, 24, 3)
    elif kind == 'Power':
        c.ink(circle(32, 32, 25), hexc('f1d57a'), 3)
        c.ink(bolt(32, 32, 17), hexc('e0682f'), 2.2)
    elif kind == 'Deck':
        card_stack(c, 32, 34, 36, 2.5)
    elif kind == 'Discard':
        for k in range(3):
            a = -0.5 + k * 0.45
            f, bb = box(32, 34, 12, 18, 3)
            ca, sa = math.cos(-a), math.sin(-a)
            g = (lambda f, ca, sa: lambda x, y: f(32 + (x - 32) * ca - (y - 40) * sa, 40 + (x - 32) * sa +
                                                     (y - 40) * ca))(f, ca, sa)
            c.ink((g, (4, 4, 60, 60)), (PAPER_DARK, tint(GREY, 0.5), WHITE)[k], 2.2)
    elif kind == 'Settings':
        teeth = union(*[segment(32 + math.cos(k * math.pi / 4) * 18, 32 + math.sin(k * math.pi / 4) * 18,
                                32 + math.cos(k * math.pi / 4) * 25, 32 + math.sin(k * math.pi / 4) * 25, 5)
                        for k in range(8)])
        c.ink(subtract(union(teeth, circle(32, 32, 20)), circle(32, 32, 8)), STONE, 2.5)
    elif kind == 'Map':
        c.ink(polygon([(8, 16), (24, 10), (40, 16), (56, 10), (56, 48), (40, 54), (24, 48), (8, 54)]), PAPER, 2.5)
        c.draw(segment(24, 10, 24, 48, 1.2), INK, 0.7)
        c.draw(segment(40, 16, 40, 54, 1.2), INK, 0.7)
        c.draw(polyline([(14, 44), (22, 34), (32, 38), (46, 24)], 1.8), RED)
        c.ink(union(segment(43, 21, 49, 27, 1.8), segment(43, 27, 49, 21, 1.8)), RED, 0)
    elif kind == 'Card':
        c.ink(box(32, 32, 17, 24, 4), WHITE, 2.5)
        c.ink(box(32, 24, 11, 9, 2), tint(RED, 0.4), 1.5)
        for y in (40, 46):
            c.draw(box(32, y, 10, 1.2), INK, 0.6)
    elif kind == 'Strength':
        draw_sword(c, 32, 44, 50, 8, -math.pi / 2, WHITE, RED, 2.5)
    return c


def price_tag():
    c = Canvas(100, 30, ss=2)
    b = polygon([(10, 3), (97, 3), (97, 27), (10, 27), (2, 15)])
    c.draw(b, hexc('7a2a22'))
    c.draw(b, GOLD, stroke=2)
    c.ink(circle(11, 15, 3), PAPER, 1)
    return c


def solid(col, s=8):
    c = Canvas(s, s, ss=1, bg=col + (1.0,))
    return c


# ------------------------------------------------------------------ particles

def particle(kind):
    if kind == 'Blood':
        c = Canvas(32, 32, ss=2)
        c.draw(circle(16, 16, 9), BLOOD)
        rng = random.Random(11)
        for _ in range(6):
            a = rng.random() * 2 * math.pi
            r = 9 + rng.random() * 5
            c.draw(circle(16 + math.cos(a) * r, 16 + math.sin(a) * r, 1.5 + rng.random() * 2), BLOOD)
        c.draw(circle(13, 13, 3), RED_LIGHT, 0.6)
    elif kind == 'Blade':
        c = Canvas(96, 24, ss=2)
        pts = bezier((4, 18), (48, 2), (92, 10), n=20)
        c.draw(polyline(pts, 1.0, 6), WHITE, 0.9, soft=1.5)
        c.draw(polyline(pts, 0.5, 2.5), WHITE)
    elif kind == 'Ice':
        c = Canvas(32, 32, ss=2)
        c.ink(polygon([(16, 2), (24, 12), (20, 30), (10, 28), (8, 10)]), ICE, 1.5)
        c.draw(polygon([(16, 4), (20, 12), (14, 26)]), WHITE, 0.6)
    elif kind == 'Spark':
        c = Canvas(32, 32, ss=2)
        c.draw(circle(16, 16, 12), GOLD_LIGHT, 0.5, soft=8)
        c.draw(star(16, 16, 12, 2.5, 4), WHITE, 0.9)
    elif kind == 'Ink':
        c = Canvas(32, 32, ss=2)
        c.draw(circle(16, 16, 10), INK, 0.85, soft=2)
        c.draw(circle(24, 10, 3), INK, 0.7)
        c.draw(circle(9, 24, 2), INK, 0.6)
    elif kind == 'Petal':
        c = Canvas(24, 24, ss=2)
        c.ink(ellipse(12, 12, 6, 10), hexc('eaa0b0'), 1.2)
    elif kind == 'Soft':
        c = Canvas(32, 32, ss=2)
        c.draw(circle(16, 16, 6), WHITE, 1.0, soft=9)
    return c


def dissolve_noise(s=128):
    """A tiling grey cloud for the dissolve effect: the fade parameter cuts through it by brightness."""
    c = Canvas(s, s, ss=1)
    grids = [(Grid(31 + k, s * 2, s * 2, s / (4 * 2 ** k)), 0.5 ** k) for k in range(4)]

    def col(x, y):
        v = sum(g.sample(x % s, y % s) * wgt for g, wgt in grids) / 1.875
        return (v, v, v)
    c.draw(box(s / 2, s / 2, s, s), col)
    return c


# ------------------------------------------------------------------ map rooms

def room_icon(kind, s=128):
    c = Canvas(s, s, ss=2)
    m = s / 2
    if kind == 'Empty':
        c.draw(circle(m, m, 10), INK, 0.25)
        c.draw(ring(m, m, 18, 2), INK, 0.2)
        return c
    colours = {'Common': RED, 'Hard': hexc('7a2a2a'), 'Shore': GOLD, 'Adventure': INDIGO, 'Yincang': PURPLE,
               'Boss': hexc('3b2220')}
    col = colours[kind]
    r = s / 2 - 8
    c.draw(circle(m, m + 3, r), INK, 0.3, soft=3)
    c.ink(circle(m, m, r), tint(col, 0.7), 4)
    c.draw(ring(m, m, r - 7, 2), col, 0.8)
    k = s / 128
    if kind == 'Common':
        draw_sword(c, m, m + 22 * k, 70 * k, 11 * k, -math.pi / 2)
    elif kind == 'Hard':
        draw_sword(c, m + 18 * k, m + 18 * k, 72 * k, 10 * k, -math.pi * 0.75)
        draw_sword(c, m - 18 * k, m + 18 * k, 72 * k, 10 * k, -math.pi * 0.25, WHITE, RED)
        c.ink(polygon([(m - 12 * k, m - 38 * k), (m, m - 52 * k), (m + 12 * k, m - 38 * k)]), RED, 2)
    elif kind == 'Shore':  # merchant's stall
        c.ink(polygon([(m - 40 * k, m - 8 * k), (m, m - 40 * k), (m + 40 * k, m - 8 * k)]), RED, 3)
        c.ink(box(m, m + 16 * k, 32 * k, 22 * k, 3), hexc('c79a5a'), 3)
        draw_coin(c, m, m + 16 * k, 13 * k, 2.5)
    elif kind == 'Adventure':  # a question in the form of a winding path and a lantern
        c.ink(box(m, m + 4 * k, 17 * k, 24 * k, 8 * k), hexc('e0682f'), 3)
        c.draw(box(m, m + 4 * k, 9 * k, 16 * k, 5 * k), GOLD_LIGHT, 0.9)
        c.ink(box(m, m - 24 * k, 11 * k, 4 * k, 2), INK, 0)
        c.ink(box(m, m + 32 * k, 11 * k, 4 * k, 2), INK, 0)
        c.draw(segment(m, m - 28 * k, m, m - 42 * k, 1.6), INK)
        c.draw(segment(m, m + 36 * k, m, m + 46 * k, 1.6), RED)
    elif kind == 'Yincang':  # hidden room: a half-closed eye behind mist
        c.draw(subtract(ellipse(m, m, 40 * k, 22 * k), ellipse(m, m - 22 * k, 44 * k, 24 * k)), INK, 0.9)
        c.ink(ellipse(m, m + 2 * k, 36 * k, 14 * k), WHITE, 2.5)
        c.draw(circle(m, m + 2 * k, 10 * k), PURPLE)
        c.draw(circle(m - 3 * k, m - 1 * k, 3 * k), WHITE)
        for y in (-28, 28):
            c.draw(segment(m - 30 * k, m + y * k, m + 30 * k, m + y * k, 3 * k, 1.5 * k), LILAC, 0.8)
    elif kind == 'Boss':
        skull = union(circle(m, m - 6 * k, 30 * k), box(m, m + 20 * k, 18 * k, 14 * k, 4))
        c.ink(skull, PAPER, 3.5)
        for sx in (-1, 1):
            c.draw(circle(m + sx * 12 * k, m - 4 * k, 8 * k), INK)
            c.draw(circle(m + sx * 12 * k, m - 4 * k, 3 * k), RED_LIGHT)
            c.ink(polygon([(m + sx * 22 * k, m - 26 * k), (m + sx * 44 * k, m - 48 * k), (m + sx * 30 * k, m - 18 * k)]),
                  PAPER, 3)
        for x in (-8, 0, 8):
            c.draw(box(m + x * k, m + 26 * k, 1.5 * k, 6 * k), INK)
    return c


def map_border(top, w=1920, h=140):
    """The map's top or bottom edge: a band of paper on a wooden roller, like the ends of a hanging
    scroll, with a red double rule and cloud hooks. The bottom one is the top one upside down."""
    c = Canvas(w, h, ss=1)

    def Y(y):
        return y if top else h - y

    band = box(w / 2, Y(58), w / 2 + 10, 54)
    c.draw(box(w / 2, Y(64), w / 2 + 10, 54), INK, 0.28, soft=10)
    c.draw(band, paper_fill(11 if top else 12, PAPER_DARK, 0.08))
    c.draw(box(w / 2, Y(100), w / 2 + 10, 1.6), hexc('a33a2a'), 0.8)
    c.draw(box(w / 2, Y(106), w / 2 + 10, 0.8), hexc('a33a2a'), 0.6)
    c.draw(box(w / 2, Y(112), w / 2 + 10, 1.5), INK, 0.7)
    # a thin cord across the band, knotted with small diamonds
    c.draw(box(w / 2, Y(70), w / 2 - 60, 0.8), BROWN, 0.4)
    for i in range(17):
        x = 120 + i * 105
        c.draw(polygon([(x - 9, Y(70)), (x, Y(61)), (x + 9, Y(70)), (x, Y(79))]), BROWN, 0.45 if i % 2 else 0.3)
    rod = box(w / 2, Y(22), w / 2 - 36, 15, 7)
    c.draw(box(w / 2, Y(27), w / 2 - 36, 15, 7), INK, 0.35, soft=4)
    c.draw(rod, hexc('6b3f26'))
    c.draw(box(w / 2, Y(16), w / 2 - 44, 3.5, 2), WHITE, 0.22)
    c.draw(rod, INK, stroke=2.5)
    for x in (30, w - 30):
        c.ink(box(x, Y(22), 22, 19, 6), GOLD, 2.5)
        c.draw(box(x, Y(16), 16, 3, 2), GOLD_LIGHT, 0.7)
    return c


def player_marker():
    c = Canvas(64, 80, ss=2)
    c.draw(ellipse(32, 74, 16, 4), INK, 0.3, soft=2)
    pin = union(circle(32, 28, 22), polygon([(14, 38), (50, 38), (32, 72)]))
    c.ink(pin, RED, 3.5)
    c.ink(circle(32, 28, 12), PAPER, 2.5)
    c.draw(circle(32, 24, 5), INK)
    c.draw(polygon([(24, 38), (40, 38), (36, 30), (28, 30)]), INK)
    return c


def line_dot():
    c = Canvas(16, 16, ss=2)
    c.draw(circle(8, 8, 4), INK, 0.85)
    return c


def chart_dot():
    # white inside an ink ring: the chart tints it with its line's colour
    c = Canvas(24, 24, ss=2)
    c.draw(circle(12, 12, 10), INK)
    c.draw(circle(12, 12, 7), (1.0, 1.0, 1.0))
    return c


# ------------------------------------------------------------------ build

def build(root):
    w = []
    _save(panel_paper(640, 480, 3), root, 'Art/UI/Panel/Panel_Paper', w)
    _save(panel_paper(960, 640, 4), root, 'Art/UI/Panel/Panel_Paper_Large', w)
    _save(panel_dark(512, 320), root, 'Art/UI/Panel/Panel_Dark', w)
    # the same ink-dark board without see-through, for panels laid over the battle
    _save(panel_dark(512, 320, 1.0), root, 'Art/UI/Panel/Panel_Dark_Solid', w)
    _save(panel_scroll(800, 300, 5), root, 'Art/UI/Panel/Panel_Scroll', w)
    _save(button(240, 80, hexc('c9a36a')), root, 'Art/UI/Button/Button_Normal', w)
    _save(button(240, 80, hexc('c9a36a'), pressed=True), root, 'Art/UI/Button/Button_Pressed', w)
    _save(button(240, 80, hexc('c9a36a'), disabled=True), root, 'Art/UI/Button/Button_Disabled', w)
    _save(button(240, 80, RED), root, 'Art/UI/Button/Button_Red', w)
    _save(button(240, 80, JADE), root, 'Art/UI/Button/Button_Jade', w)
    _save(round_button(96, GOLD), root, 'Art/UI/Button/Button_Round', w)
    _save(close_button(64), root, 'Art/UI/Button/Button_Close', w)
    _save(arrow_button(64, True), root, 'Art/UI/Button/Button_ArrowLeft', w)
    _save(arrow_button(64, False), root, 'Art/UI/Button/Button_ArrowRight', w)
    _save(bar_back(), root, 'Art/UI/Bar/Bar_Back', w)
    _save(bar_fill(hexc('c23b30')), root, 'Art/UI/Bar/Bar_Health', w)
    _save(bar_fill(hexc('4f86b8')), root, 'Art/UI/Bar/Bar_Shield', w)
    _save(bar_fill(hexc('d9a53a')), root, 'Art/UI/Bar/Bar_Round', w)
    _save(bar_frame(), root, 'Art/UI/Bar/Bar_Frame', w)
    _save(round_pip(True), root, 'Art/UI/Bar/Round_Pip_On', w)
    _save(round_pip(False), root, 'Art/UI/Bar/Round_Pip_Off', w)
    for k in ('Health', 'Shield', 'Coin', 'Power', 'Deck', 'Discard', 'Settings', 'Map', 'Card', 'Strength'):
        _save(small_icon(k), root, 'Art/UI/Icon/Icon_' + k, w)
    _save(price_tag(), root, 'Art/UI/PriceTag', w)
    _save(solid((0.0, 0.0, 0.0)), root, 'Art/UI/Black', w)
    _save(solid((1.0, 1.0, 1.0)), root, 'Art/UI/White', w)
    for k in ('Blood', 'Blade', 'Ice', 'Spark', 'Ink', 'Petal', 'Soft'):
        _save(particle(k), root, 'Art/Effects/Particle_' + k, w)
    _save(dissolve_noise(), root, 'Art/Effects/DissolveNoise', w, opaque=True)
    for k in ('Common', 'Hard', 'Shore', 'Adventure', 'Yincang', 'Empty'):
        _save(room_icon(k), root, 'Art/Map/Room_' + k, w)
    _save(room_icon('Boss', 160), root, 'Art/Map/Room_Boss', w)
    _save(player_marker(), root, 'Art/Map/PlayerMarker', w)
    _save(line_dot(), root, 'Art/Map/LineDot', w)
    _save(chart_dot(), root, 'Art/UI/Chart/Dot', w)
    _save(map_border(True), root, 'Art/Map/MapTop', w)
    _save(map_border(False), root, 'Art/Map/MapButtom', w)
    return w
