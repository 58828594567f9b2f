"""The picture in each card's art window: one per card, the player's and the monsters', drawn from what
the card is called and what it does, in the house look (ink outlines, flat washes, a paper ground with
a far hill line in the kind's colour).

Each picture is 208x140, the size of the frame's window, saved as Art/UI/Card/Art/<card id>.png.
"""
import math
import os

from glyphs import *  # noqa: F401,F403
from raster import Canvas, Grid, box, circle, ellipse, polygon, polyline, ring, segment, star, subtract, union, bezier

W, H = 208, 140
CX, CY = W / 2, H / 2 + 4

KIND_COLOURS = {'Atk': RED, 'Skill': JADE, 'Prop': GOLD, 'Omen': PURPLE}


def ground(c, kind, seed):
    body = KIND_COLOURS[kind]
    g1 = Grid(seed, 800, 600, 19)
    base = tint(body, 0.84)

    def paper(x, y):
        v = (g1.sample(x, y) - 0.5) * 0.06
        return (base[0] + v, base[1] + v, base[2] + v * 1.2)
    c.draw(box(W / 2, H / 2, W / 2, H / 2), paper)
    far = polygon([(0, H), (0, 96), (30, 82), (64, 94), (104, 72), (150, 90), (186, 78), (W, 86), (W, H)])
    c.draw(far, tint(body, 0.6), 0.55)
    near = polygon([(0, H), (0, 118), (48, 108), (96, 120), (140, 104), (W, 116), (W, H)])
    c.draw(near, tint(body, 0.45), 0.35)


# ------------------------------------------------------------------ small pieces

def brush(c, pts, w0, w1, col=INK, alpha=1.0):
    c.draw(polyline(pts, w0, w1), col, alpha)


def slash(c, x0, y0, x1, y1, w=7, col=RED):
    """A tapered cut through the air with a dark edge."""
    pts = bezier((x0, y0), ((x0 + x1) / 2 + (y1 - y0) * 0.12, (y0 + y1) / 2 - (x1 - x0) * 0.12), (x1, y1), n=12)
    c.draw(polyline(pts, w * 0.55 + 1.4, 0.6), INK)
    c.draw(polyline(pts, w * 0.55, 0.3), col)


def claws(c, cx, cy, n=3, s=1.0, col=BLOOD):
    for k in range(n):
        dx = (k - (n - 1) / 2) * 18 * s
        slash(c, cx + dx - 20 * s, cy - 34 * s, cx + dx + 16 * s, cy + 34 * s, 8 * s, col)


def fang(c, cx, cy, s, flip=False):
    k = -1 if flip else 1
    pts = bezier((cx - s * 0.5 * k, cy - s), (cx - s * 0.6 * k, cy), (cx + s * 0.1 * k, cy + s * 0.9), n=10)
    pts += bezier((cx + s * 0.1 * k, cy + s * 0.9), (cx + s * 0.2 * k, cy + s * 0.1), (cx + s * 0.5 * k, cy - s), n=10)[1:]
    c.ink(polygon(pts), WHITE, 2.5)


def drops(c, pts, r=7, col=BLOOD):
    for x, y in pts:
        c.ink(drop(x, y, r), col, 2)


def rings(c, cx, cy, radii, col=GOLD, w=3, alpha=0.8):
    for r in radii:
        c.draw(ring(cx, cy, r, w), col, alpha)


def dizzy(c, cx, cy, r=30):
    c.draw(ring(cx, cy, r, 2.2, math.pi * 0.1, math.pi * 1.9), INK, 0.6)
    for k in range(3):
        a = -math.pi / 2 + k * 2 * math.pi / 3
        c.ink(star(cx + math.cos(a) * r, cy + math.sin(a) * r * 0.45, 9, 4, 5), GOLD_LIGHT, 1.8)


def note(c, x, y, s=1.0, col=INK):
    c.draw(ellipse(x, y, 7 * s, 5 * s), col)
    c.draw(segment(x + 6 * s, y, x + 6 * s, y - 26 * s, 1.6 * s), col)
    c.draw(polyline([(x + 6 * s, y - 26 * s), (x + 15 * s, y - 20 * s), (x + 14 * s, y - 12 * s)], 1.8 * s, 1.0 * s), col)


def arrow_up(c, cx, cy, s, col=GOLD_LIGHT):
    c.ink(union(box(cx, cy + s * 0.3, s * 0.22, s * 0.55), polygon([(cx - s * 0.55, cy - s * 0.1),
                                                                  (cx, cy - s * 0.85), (cx + s * 0.55, cy - s * 0.1)])),
          col, 2.5)


def fist(c, cx, cy, s, col=hexc('e8c39a')):
    c.ink(box(cx, cy, s * 0.55, s * 0.45, s * 0.2), col, 2.5)
    for k in range(4):
        c.draw(segment(cx - s * 0.42 + k * s * 0.28, cy - s * 0.42, cx - s * 0.42 + k * s * 0.28, cy - s * 0.05, 1.0), INK)
    c.ink(box(cx - s * 0.62, cy + s * 0.1, s * 0.18, s * 0.3, s * 0.12), col, 2.2)


def big_shield(c, cx, cy, w, h, col=SKY, boss=GOLD_LIGHT):
    c.ink(shield(cx, cy, w, h), col, 3)
    c.draw(shield(cx, cy + 2, w * 0.7, h * 0.7), tint(col, 0.35), 0.8)
    c.ink(circle(cx, cy - h * 0.05, w * 0.12), boss, 2)


def crack(c, pts, w=2.2):
    c.draw(polyline(pts, w, w * 0.4), INK)


def z_letters(c, x, y, s):
    for k, (dx, dy, ss) in enumerate(((0, 0, 1.0), (16, -16, 0.8), (28, -30, 0.6))):
        q = s * ss
        c.draw(polyline([(x + dx, y + dy), (x + dx + q, y + dy), (x + dx, y + dy + q), (x + dx + q, y + dy + q)],
                        1.8, 1.8), INK, 0.85)


def boulder(c, cx, cy, s, col=STONE):
    pts = [(cx + math.cos(a) * s * r, cy + math.sin(a) * s * r * 0.85)
           for a, r in zip([i * math.pi / 4 for i in range(8)], (1.0, 0.86, 0.95, 0.82, 1.0, 0.9, 0.8, 0.92))]
    c.ink(polygon(pts), col, 3)
    crack(c, [(cx - s * 0.3, cy - s * 0.5), (cx - s * 0.05, cy - s * 0.1), (cx - s * 0.2, cy + s * 0.3)])


def ghost(c, cx, cy, s, col=hexc('e6e3ee')):
    top = circle(cx, cy - s * 0.3, s * 0.6)
    body = box(cx, cy + s * 0.2, s * 0.6, s * 0.5)
    tail = union(*[circle(cx - s * 0.45 + k * s * 0.3, cy + s * 0.7, s * 0.17) for k in range(4)])
    c.ink(union(top, body, tail), col, 2.5)
    c.draw(ellipse(cx - s * 0.2, cy - s * 0.35, s * 0.09, s * 0.15), INK)
    c.draw(ellipse(cx + s * 0.2, cy - s * 0.35, s * 0.09, s * 0.15), INK)
    c.draw(ellipse(cx, cy, s * 0.14, s * 0.2), INK)


def hoof(c, cx, cy, s, col=BROWN):
    c.ink(union(subtract(ellipse(cx, cy, s * 0.7, s * 0.55), box(cx, cy - s * 0.6, s, s * 0.25)),
                box(cx, cy - s * 0.3, s * 0.55, s * 0.35)), col, 2.5)
    c.draw(segment(cx, cy - s * 0.1, cx, cy + s * 0.5, 1.6), INK)


def dust(c, cx, cy, s):
    for dx, dy, r in ((-1.0, 0.2, 0.28), (-0.5, 0.35, 0.36), (0.1, 0.3, 0.3), (0.6, 0.4, 0.24)):
        c.draw(circle(cx + dx * s, cy + dy * s, r * s), PAPER_SHADE, 0.8)


def face(c, cx, cy, s, col=hexc('efd3b0'), frown=True):
    c.ink(circle(cx, cy, s), col, 2.5)
    c.draw(segment(cx - s * 0.55, cy - s * 0.4, cx - s * 0.15, cy - s * 0.25, 2.2), INK)
    c.draw(segment(cx + s * 0.55, cy - s * 0.4, cx + s * 0.15, cy - s * 0.25, 2.2), INK)
    c.draw(circle(cx - s * 0.33, cy - s * 0.08, s * 0.09), INK)
    c.draw(circle(cx + s * 0.33, cy - s * 0.08, s * 0.09), INK)
    if frown:
        c.draw(ring(cx, cy + s * 0.65, s * 0.35, 2.0, math.pi * 1.15, math.pi * 1.85), INK)
    else:
        c.draw(ring(cx, cy + s * 0.15, s * 0.35, 2.0, math.pi * 0.15, math.pi * 0.85), INK)


def swirl(c, cx, cy, r, col=LILAC, turns=2.2, w=3):
    pts = [(cx + math.cos(t) * r * t / (turns * 2 * math.pi), cy + math.sin(t) * r * 0.7 * t / (turns * 2 * math.pi))
           for t in [i * turns * 2 * math.pi / 60 for i in range(61)]]
    c.draw(polyline(pts, w * 0.3, w), col)


def jaws(c, cx, cy, s, col=WHITE):
    for k in range(5):
        x = cx - s + k * s * 0.5
        c.ink(polygon([(x - s * 0.2, cy - s * 0.55), (x + s * 0.2, cy - s * 0.55), (x, cy - s * 0.05)]), col, 2)
        c.ink(polygon([(x - s * 0.2 + s * 0.25, cy + s * 0.55), (x + s * 0.2 + s * 0.25, cy + s * 0.55),
                       (x + s * 0.25, cy + s * 0.05)]), col, 2)


def cup(c, cx, cy, s, fill=BLOOD):
    bowl = subtract(ellipse(cx, cy - s * 0.1, s * 0.7, s * 0.6), box(cx, cy - s * 0.7, s, s * 0.6))
    c.ink(bowl, GOLD_LIGHT, 2.5)
    c.draw(ellipse(cx, cy - s * 0.1, s * 0.62, s * 0.14), fill)
    c.ink(box(cx, cy + s * 0.65, s * 0.08, s * 0.22), GOLD, 2)
    c.ink(box(cx, cy + s * 0.9, s * 0.4, s * 0.08, 3), GOLD, 2)


def bricks(c, cx, cy, cols, rows, bw, bh, col=STONE):
    for r in range(rows):
        off = (r % 2) * bw / 2
        for k in range(cols):
            x = cx - cols * bw / 2 + k * bw + off
            if x + bw / 2 > cx + cols * bw / 2 + 1:
                continue
            c.ink(box(x + bw / 2, cy - rows * bh / 2 + r * bh + bh / 2, bw / 2 - 1.5, bh / 2 - 1.5, 2), col, 2)


def target(c, cx, cy, r):
    for k, col in enumerate((RED_LIGHT, WHITE, RED_LIGHT, WHITE)):
        c.ink(circle(cx, cy, r * (1 - k * 0.25)), col, 2)
    c.draw(circle(cx, cy, r * 0.12), RED)


def axe(c, cx, cy, s, angle=-0.5):
    ux, uy = math.cos(angle - math.pi / 2), math.sin(angle - math.pi / 2)
    hx, hy = cx + ux * s, cy + uy * s
    c.ink(segment(cx - ux * s * 0.6, cy - uy * s * 0.6, hx, hy, 3.5), BROWN, 2)
    px, py = -uy, ux
    blade = polygon([(hx - ux * s * 0.05, hy - uy * s * 0.05), (hx + px * s * 0.55 - ux * s * 0.35, hy + py * s * 0.55 - uy * s * 0.35),
                     (hx + px * s * 0.6 + ux * s * 0.3, hy + py * s * 0.6 + uy * s * 0.3), (hx + ux * s * 0.1, hy + uy * s * 0.1)])
    c.ink(blade, tint(SKY, 0.5), 2.5)


def curved_arrow(c, cx, cy, r, a0, a1, col=GOLD_LIGHT, w=6):
    pts = [(cx + math.cos(a0 + (a1 - a0) * i / 20) * r, cy + math.sin(a0 + (a1 - a0) * i / 20) * r) for i in range(21)]
    c.draw(polyline(pts, w / 2 + 1.5), INK)
    c.draw(polyline(pts, w / 2), col)
    ex, ey = pts[-1]
    tx, ty = -math.sin(a1) * (1 if a1 > a0 else -1), math.cos(a1) * (1 if a1 > a0 else -1)
    head = polygon([(ex + tx * 12, ey + ty * 12), (ex - ty * 9 - tx * 2, ey + tx * 9 - ty * 2),
                    (ex + ty * 9 - tx * 2, ey - tx * 9 - ty * 2)])
    c.ink(head, col, 2)


def spores(c, cx, cy, s, col=POISON):
    for dx, dy, r in ((-0.9, -0.4, 0.22), (-0.4, -0.8, 0.16), (0.3, -0.9, 0.2), (0.9, -0.5, 0.18), (0.6, 0.0, 0.14),
                      (-0.6, 0.1, 0.15)):
        c.draw(circle(cx + dx * s, cy + dy * s, r * s), col, 0.75)
        c.draw(ring(cx + dx * s, cy + dy * s, r * s, 1.2), shade(col, 0.4), 0.8)


def sprout(c, cx, cy, s):
    c.draw(segment(cx, cy + s, cx, cy - s * 0.2, 2.5), shade(JADE, 0.2))
    for sgn in (-1, 1):
        leaf = ellipse(cx + sgn * s * 0.4, cy - s * 0.3, s * 0.4, s * 0.18)
        c.ink(leaf, JADE_LIGHT, 2)


def toad(c, cx, cy, s, col=hexc('8fae5a')):
    c.ink(ellipse(cx, cy + s * 0.2, s, s * 0.6), col, 2.5)
    for sgn in (-1, 1):
        c.ink(circle(cx + sgn * s * 0.45, cy - s * 0.35, s * 0.25), col, 2.2)
        c.draw(circle(cx + sgn * s * 0.45, cy - s * 0.37, s * 0.11), INK)
    c.draw(ring(cx, cy + s * 0.1, s * 0.5, 2, math.pi * 0.2, math.pi * 0.8), INK)


def figure(c, cx, cy, s, col=INDIGO):
    """A running figure: head, body, legs in two strokes."""
    c.ink(circle(cx + s * 0.15, cy - s * 0.8, s * 0.22), hexc('efd3b0'), 2)
    brush(c, [(cx + s * 0.1, cy - s * 0.55), (cx - s * 0.05, cy)], 3.5, 3.0, col)
    brush(c, [(cx - s * 0.05, cy), (cx - s * 0.45, cy + s * 0.55)], 3.0, 2.2, col)
    brush(c, [(cx - s * 0.05, cy), (cx + s * 0.35, cy + s * 0.3), (cx + s * 0.25, cy + s * 0.7)], 3.0, 2.2, col)
    brush(c, [(cx + s * 0.05, cy - s * 0.4), (cx + s * 0.5, cy - s * 0.2)], 2.6, 2.0, col)
    brush(c, [(cx + s * 0.05, cy - s * 0.4), (cx - s * 0.4, cy - s * 0.55)], 2.6, 2.0, col)


def speed_lines(c, x, y, n=3, length=40, gap=10):
    for k in range(n):
        c.draw(segment(x - length, y + k * gap, x, y + k * gap, 1.5), INK, 0.55)


# ------------------------------------------------------------------ the cards

def a_001(c):  # 普通攻击: one clean cut
    draw_sword(c, CX - 30, CY + 30, 110, 12, -math.pi / 4)
    slash(c, CX - 60, CY - 40, CX + 62, CY + 36, 6, RED_LIGHT)


def a_002(c):  # 普通防御
    big_shield(c, CX, CY, 64, 78)


def b_001(c):  # 嗜血之力: strength from blood
    drops(c, [(CX - 34, CY + 12)], 15)
    arrow_up(c, CX + 26, CY + 8, 40, RED_LIGHT)
    fist(c, CX + 26, CY + 34, 22)


def b_002(c):  # 震荡重击: a heavy blow that stuns
    rings(c, CX, CY + 10, (22, 36, 50), GOLD, 3, 0.6)
    c.ink(box(CX + 8, CY - 20, 34, 16, 4), GREY, 3)       # hammer head
    c.ink(segment(CX + 8, CY - 4, CX - 30, CY + 40, 4), BROWN, 2)
    dizzy(c, CX - 44, CY - 30, 18)


def b_003(c):  # 兽之獠牙（阳）
    sun(c, CX + 48, CY - 30, 14)
    fang(c, CX - 14, CY + 2, 34)
    fang(c, CX + 18, CY + 8, 26, flip=True)


def b_004(c):  # 兽之獠牙（阴）
    c.ink(moon(CX + 48, CY - 30, 16), hexc('e9e4c8'), 2)
    fang(c, CX - 14, CY + 2, 34)
    fang(c, CX + 18, CY + 8, 26, flip=True)
    for x, y in ((CX - 60, CY - 36), (CX + 10, CY - 44)):
        c.draw(star(x, y, 4, 1.6, 4), WHITE)


def b_005(c):  # 以血蓄力: blood turned into charge
    drops(c, [(CX - 40, CY + 14)], 14)
    c.ink(arrow(CX - 20, CY + 8, CX + 10, CY + 8, 6), PAPER_DARK, 2)
    c.ink(bolt(CX + 40, CY + 2, 34), GOLD_LIGHT, 2.5)


def b_006(c):  # 撕裂: a tearing claw and bleeding
    claws(c, CX - 6, CY + 2, 3, 1.05, BLOOD)
    drops(c, [(CX + 46, CY + 30), (CX + 60, CY + 12)], 6)


def b_007(c):  # 血之歌颂: five strikes sung in blood
    for k in range(5):
        slash(c, CX - 70 + k * 26, CY - 30, CX - 50 + k * 26, CY + 34, 5, RED_LIGHT)
    note(c, CX + 62, CY - 10, 1.1, BLOOD)
    drops(c, [(CX - 62, CY - 34)], 6)


def b_008(c):  # 血饮: drinking blood
    cup(c, CX, CY + 4, 40)
    drops(c, [(CX - 44, CY - 26), (CX + 46, CY - 30)], 6)


def b_009(c):  # 铁壁: an iron wall
    bricks(c, CX, CY + 8, 5, 4, 34, 20, hexc('9aa3ad'))


def b_010(c):  # 血肉壁垒: flesh turned to a wall
    big_shield(c, CX + 16, CY + 2, 58, 72, tint(RED, 0.3), GOLD_LIGHT)
    c.ink(heart(CX - 44, CY - 2, 16), RED, 2.5)


def b_011(c):  # 野兽撕咬: a beast's bite, four times
    jaws(c, CX - 6, CY + 2, 34)
    c.ink(heart(CX + 66, CY - 36, 9), JADE_LIGHT, 2)


def b_012(c):  # 处决: the executioner's axe
    axe(c, CX - 10, CY + 26, 56, -0.6)
    c.draw(segment(CX - 80, CY + 44, CX + 80, CY + 44, 2), INK, 0.5)


def b_013(c):  # 看破: seeing the blow coming
    eye(c, CX, CY, 28, INK)
    c.draw(ring(CX, CY, 44, 2.5, math.pi * 1.1, math.pi * 1.9), INK, 0.6)
    c.draw(ring(CX, CY, 44, 2.5, math.pi * 0.1, math.pi * 0.9), INK, 0.6)
    slash(c, CX + 40, CY - 50, CX + 64, CY + 30, 4, RED_LIGHT)


def b_014(c):  # 未雨绸缪: ready before the rain
    c.ink(cloud(CX - 36, CY - 26, 30), WHITE, 2.5)
    for k in range(3):
        c.draw(segment(CX - 56 + k * 18, CY + 2, CX - 62 + k * 18, CY + 18, 1.6), SKY)
    card_stack(c, CX + 40, CY + 12, 40)


def b_015(c):  # 破甲: the shield shattered
    big_shield(c, CX, CY, 64, 78, hexc('9aa3ad'))
    crack(c, [(CX - 4, CY - 38), (CX + 6, CY - 10), (CX - 8, CY + 8), (CX + 4, CY + 36)], 3)
    for x, y in ((CX - 54, CY + 30), (CX + 50, CY - 26), (CX + 56, CY + 24)):
        c.ink(polygon([(x, y), (x + 10, y + 4), (x + 4, y + 12)]), hexc('9aa3ad'), 1.6)


def b_016(c):  # 弱点打击: striking the weak spot
    target(c, CX + 20, CY, 40)
    c.ink(arrow(CX - 76, CY + 36, CX + 14, CY + 2, 5), GOLD_LIGHT, 2)


def b_017(c):  # 盾击: a blow with the shield
    big_shield(c, CX + 18, CY, 56, 70)
    speed_lines(c, CX - 16, CY - 16, 4, 50, 12)


def b_018(c):  # 以脸拒之: the face as the wall
    big_shield(c, CX, CY + 4, 88, 96, tint(SKY, 0.2))
    face(c, CX, CY - 2, 24)


def b_019(c):  # 忍耐: bearing it out
    hourglass(c, CX - 26, CY, 76, 0.5, 0.4)
    bamboo(c, CX + 40, CY)


def bamboo(c, cx, cy):
    for k in range(3):
        c.ink(box(cx, cy - 36 + k * 26, 7, 12, 3), JADE_LIGHT, 2)
    c.ink(ellipse(cx + 18, cy - 34, 14, 5), JADE, 1.6)


def b_020(c):  # 坚韧不拔: a pine on the mountain
    c.ink(mountain(CX, CY + 14, 60), STONE, 3)
    c.ink(box(CX - 12, CY - 22, 3, 18), BROWN, 1.8)
    for k in range(3):
        c.ink(ellipse(CX - 12, CY - 44 + k * 11, 24 - k * 4, 6), shade(JADE, 0.1), 1.8)


def b_021(c):  # 蓄力: gathering strength
    rings(c, CX, CY, (16, 30, 44), GOLD_LIGHT, 2.5, 0.7)
    c.ink(bolt(CX, CY, 30), GOLD_LIGHT, 2.5)


def b_029_1(c):  # 反击: turning the blow back
    curved_arrow(c, CX, CY + 4, 40, math.pi * 0.1, math.pi * 1.4, GOLD_LIGHT)
    draw_sword(c, CX + 10, CY + 30, 80, 10, -math.pi / 2 - 0.5)


def u_003(c):  # 晕眩
    dizzy(c, CX, CY - 4, 40)
    swirl(c, CX, CY + 8, 26, LILAC)


def u_005(c):  # 迷幻: everything swims
    for k, col in enumerate((LILAC, tint(PURPLE, 0.3), SKY)):
        swirl(c, CX - 40 + k * 40, CY + (k % 2) * 10, 26, col, 2.0, 3)
    eye(c, CX, CY - 30, 12, PURPLE)


def u_006(c):  # 冤魂缠身: a wronged ghost clings on
    ghost(c, CX + 10, CY - 2, 40)
    c.draw(polyline([(CX - 70, CY + 30), (CX - 40, CY + 10), (CX - 20, CY + 30), (CX, CY + 14)], 2.5, 1.0), LILAC)


def u_007(c):  # 冻伤
    snowflake(c, CX, CY, 40, WHITE, 6)
    snowflake(c, CX, CY, 40, ICE, 3.5)


def u_008(c):  # 触电: a bolt that strikes back at the hand that struck
    c.ink(bolt(CX + 6, CY - 6, 40), GOLD_LIGHT, 3)
    for dx in (-46, 52):
        c.draw(polyline([(CX + dx, CY - 34), (CX + dx + 8, CY - 18), (CX + dx - 4, CY - 6), (CX + dx + 6, CY + 8)], 2.2, 1.0), SKY)
    figure(c, CX - 40, CY + 30, 0.5)


def u_009(c):  # 寄生: a sprout drinking from a red drop
    drops(c, [(CX, CY + 18)], 22)
    sprout(c, CX, CY - 6, 34)
    spores(c, CX, CY - 4, 40)


# the boar (M_N_1)
def m101_001(c):  # 獠牙拱刺
    fang(c, CX - 10, CY, 34, flip=True)
    speed_lines(c, CX + 70, CY - 10, 3, 40, 12)


def m101_002(c):  # 撞击
    rings(c, CX + 30, CY, (18, 32), GOLD, 3, 0.6)
    hoof(c, CX - 30, CY + 6, 32)
    speed_lines(c, CX - 62, CY - 18, 3, 30, 14)


def m101_003(c):  # 刨蹄威吓: pawing the ground
    hoof(c, CX, CY - 4, 32)
    dust(c, CX, CY + 30, 40)


# the wolf (M_N_2)
def m102_001(c):  # 普通攻击
    claws(c, CX, CY, 3, 0.9, RED)


def m102_002(c):  # 连续咬击
    jaws(c, CX - 30, CY, 22)
    jaws(c, CX + 34, CY + 6, 18)


def m102_003(c):  # 普通防御
    big_shield(c, CX, CY, 60, 74, tint(BROWN, 0.4))


def m102_004(c):  # 连攻带守
    big_shield(c, CX - 30, CY + 4, 50, 62, tint(BROWN, 0.4))
    claws(c, CX + 36, CY, 2, 0.7, RED)


# the bear (M_N_3)
def m103_001(c):  # 我要发怒了
    face(c, CX, CY + 4, 30, hexc('a87a52'))
    for k in range(3):
        c.ink(flame(CX - 30 + k * 30, CY - 36, 9), RED_LIGHT, 1.8)


def m103_002(c):  # 安详的睡眠
    c.ink(moon(CX - 30, CY - 10, 26), hexc('e9e4c8'), 2.5)
    z_letters(c, CX + 16, CY + 6, 16)


def m103_003(c):  # 奋起反击
    curved_arrow(c, CX - 10, CY + 6, 36, math.pi * 0.2, math.pi * 1.5, RED_LIGHT)
    claws(c, CX + 44, CY, 2, 0.6, RED)


# the mushroom (M_N_4)
def m104_001(c):  # 生长
    sprout(c, CX - 30, CY + 14, 30)
    arrow_up(c, CX + 36, CY + 6, 36, JADE_LIGHT)


def m104_002(c):  # 普通防御
    mushroom(c, CX, CY + 2, 40, hexc('b07a5a'), PAPER)


def m104_003(c):  # 毒气孢子
    mushroom(c, CX - 20, CY + 24, 28)
    spores(c, CX + 16, CY - 2, 40)


# the robber (M_N_5)
def m105_001(c):  # 此路是我开
    c.ink(box(CX - 20, CY + 6, 5, 40), BROWN, 2)
    c.ink(box(CX + 6, CY - 22, 40, 16, 3), PAPER_DARK, 2)
    c.draw(segment(CX - 24, CY - 22, CX + 36, CY - 22, 1.6), INK, 0.6)
    draw_sword(c, CX + 40, CY + 40, 70, 9, -math.pi / 2 + 0.5)


def m105_002(c):  # 刺拳
    fist(c, CX + 20, CY, 34)
    speed_lines(c, CX - 14, CY - 16, 3, 50, 14)


def m105_003(c):  # 突然一击
    c.ink(star(CX + 20, CY - 4, 30, 12, 8), GOLD_LIGHT, 2.5)
    draw_sword(c, CX - 50, CY + 36, 80, 10, -0.7)


def m105_004(c):  # 战略撤退: running off
    figure(c, CX + 24, CY + 2, 44)
    speed_lines(c, CX - 4, CY - 18, 4, 50, 12)
    draw_coin(c, CX - 50, CY + 30, 10)


# the rock golem (M_N_6)
def m106_001(c):  # 岩石猛撞
    boulder(c, CX + 10, CY, 38)
    speed_lines(c, CX - 36, CY - 20, 4, 40, 12)


def m106_002(c):  # 岩石防御
    boulder(c, CX - 36, CY + 10, 26)
    boulder(c, CX + 2, CY - 6, 30)
    boulder(c, CX + 42, CY + 14, 24)


# the ghost (M_N_7)
def m107_001(c):  # 哀嚎之歌
    ghost(c, CX - 22, CY, 36)
    for k in range(3):
        c.draw(ring(CX + 10, CY - 8, 18 + k * 12, 2, -0.7, 0.7), INK, 0.6)
    note(c, CX + 58, CY - 4, 0.9)


def m107_002(c):  # 抓挠
    claws(c, CX, CY, 4, 0.8, INK)


def m107_003(c):  # 普通攻击
    ghost(c, CX - 30, CY + 4, 30)
    slash(c, CX - 4, CY - 40, CX + 64, CY + 30, 6, LILAC)


def m107_004(c):  # 鬼叫
    ghost(c, CX, CY, 34)
    for sgn in (-1, 1):
        for k in range(2):
            c.draw(ring(CX, CY - 8, 46 + k * 12, 2.2, (0 if sgn > 0 else math.pi) - 0.5,
                        (0 if sgn > 0 else math.pi) + 0.5), INK, 0.5)


# the toad (M_N_8)
def m108_001(c):  # 跳舞
    toad(c, CX, CY + 8, 34)
    note(c, CX - 60, CY - 14, 0.8)
    note(c, CX + 52, CY - 24, 0.8)


def m108_002(c):  # 高歌
    toad(c, CX - 20, CY + 10, 30)
    for k in range(3):
        note(c, CX + 22 + k * 20, CY - 10 - k * 10, 0.7)


def m108_003(c):  # 诱惑: a glinting coin that lures
    draw_coin(c, CX, CY, 28)
    for a in range(6):
        t = a * math.pi / 3
        c.draw(segment(CX + math.cos(t) * 36, CY + math.sin(t) * 36, CX + math.cos(t) * 48, CY + math.sin(t) * 48, 2),
               GOLD, 0.9)
    c.draw(ring(CX, CY, 56, 1.8, math.pi * 0.6, math.pi * 1.3), LILAC, 0.8)


# ------------------------------------------------------------------ pieces of the middle and advanced tiers and the hard monsters

def book(c, cx, cy, s, cover=BLOOD, marks=1):
    """A bound book seen from the front, with marks on its cover."""
    c.ink(box(cx + s * 0.06, cy + s * 0.04, s * 0.62, s * 0.8, s * 0.06), PAPER, 2.5)
    c.ink(box(cx, cy, s * 0.62, s * 0.8, s * 0.06), cover, 3)
    c.draw(box(cx - s * 0.5, cy, s * 0.06, s * 0.8), shade(cover, 0.3))
    c.ink(drop(cx + s * 0.06, cy - s * 0.28, s * 0.2), RED_LIGHT, 1.8)
    for k in range(marks):
        x = cx + s * 0.06 + (k - (marks - 1) / 2) * s * 0.26
        c.draw(box(x, cy + s * 0.38, s * 0.07, s * 0.16, 1.5), GOLD_LIGHT)


def blob(c, cx, cy, s, col, crown=False):
    """A slime: a soft dome with two dot eyes."""
    body = union(ellipse(cx, cy + s * 0.25, s, s * 0.55), circle(cx, cy - s * 0.05, s * 0.7))
    c.ink(subtract(body, box(cx, cy + s * 1.2, s * 1.2, s * 0.4)), col, 2.5)
    c.draw(ellipse(cx - s * 0.35, cy - s * 0.3, s * 0.18, s * 0.1), WHITE, 0.7)
    for sgn in (-1, 1):
        c.draw(circle(cx + sgn * s * 0.28, cy + s * 0.05, s * 0.09), INK)
    if crown:
        c.ink(polygon([(cx - s * 0.4, cy - s * 0.7), (cx - s * 0.4, cy - s * 1.05), (cx - s * 0.2, cy - s * 0.85),
                       (cx, cy - s * 1.1), (cx + s * 0.2, cy - s * 0.85), (cx + s * 0.4, cy - s * 1.05),
                       (cx + s * 0.4, cy - s * 0.7)]), GOLD_LIGHT, 2)


def shell(c, cx, cy, s, col=hexc('8a9a5b')):
    """A tortoise's domed shell with its plates."""
    c.ink(subtract(ellipse(cx, cy, s, s * 0.75), box(cx, cy + s * 0.55, s * 1.1, s * 0.3)), col, 3)
    for dx in (-0.5, 0, 0.5):
        c.draw(ring(cx + dx * s, cy - s * 0.05, s * 0.24, 1.8), shade(col, 0.35), 0.9)
    c.draw(segment(cx - s * 0.95, cy + s * 0.25, cx + s * 0.95, cy + s * 0.25, 2), INK, 0.8)


def thorn_ring(c, cx, cy, r, col=BROWN):
    c.draw(ring(cx, cy, r, 3), col)
    for k in range(10):
        a = k * math.pi / 5
        c.ink(polygon([(cx + math.cos(a - 0.12) * r, cy + math.sin(a - 0.12) * r),
                       (cx + math.cos(a) * (r + 12), cy + math.sin(a) * (r + 12)),
                       (cx + math.cos(a + 0.12) * r, cy + math.sin(a + 0.12) * r)]), col, 1.4)


def thrusts(c, x0, x1, cy, n, gap, col=WHITE):
    """Thrust lines of a rapier, each ending in a point."""
    for k in range(n):
        y = cy + (k - (n - 1) / 2) * gap
        c.ink(polygon([(x0, y - 2.5), (x1 - 10, y - 2.5), (x1, y), (x1 - 10, y + 2.5), (x0, y + 2.5)]), col, 1.6)


def buckler(c, cx, cy, r, col=SKY):
    c.ink(circle(cx, cy, r), col, 3)
    c.draw(ring(cx, cy, r * 0.7, 2), shade(col, 0.3), 0.8)
    c.ink(circle(cx, cy, r * 0.25), GOLD_LIGHT, 2)


def mask(c, cx, cy, s, col=WHITE):
    c.ink(subtract(ellipse(cx, cy, s * 0.75, s), ellipse(cx, cy + s * 1.15, s * 0.5, s * 0.4)), col, 3)
    for sgn in (-1, 1):
        c.draw(ellipse(cx + sgn * s * 0.32, cy - s * 0.2, s * 0.16, s * 0.1), INK)
        c.draw(segment(cx + sgn * s * 0.5, cy - s * 0.5, cx + sgn * s * 0.15, cy - s * 0.38, 2.2), INK)
    c.draw(ring(cx, cy + s * 0.6, s * 0.3, 2.2, math.pi * 1.15, math.pi * 1.85), INK)


def gear(c, cx, cy, r, col=GOLD):
    teeth = union(*[box(cx + math.cos(k * math.pi / 4) * r, cy + math.sin(k * math.pi / 4) * r, r * 0.22, r * 0.22)
                    for k in range(8)])
    c.ink(subtract(union(circle(cx, cy, r), teeth), circle(cx, cy, r * 0.35)), col, 2.5)


# ------------------------------------------------------------------ the middle tier

def b_022(c):  # 战士护腕: a warrior's leather bracer with studs
    cuff = polygon([(CX - 58, CY - 20), (CX + 30, CY - 28), (CX + 30, CY + 28), (CX - 58, CY + 20)])
    c.ink(cuff, BROWN, 3)
    for x in (CX - 38, CX + 10):
        c.ink(box(x, CY, 6, 28, 2), PAPER_DARK, 1.8)
    for x in (CX - 22, CX - 6):
        for y in (CY - 10, CY + 10):
            c.ink(circle(x, y, 3.5), GOLD_LIGHT, 1.2)
    big_shield(c, CX + 60, CY - 6, 24, 30)


def b_023(c):  # 蹂躏: a crushing blow paid in blood
    c.ink(box(CX + 14, CY - 18, 40, 18, 5), GREY, 3)
    c.ink(segment(CX + 14, CY, CX - 30, CY + 44, 5), BROWN, 2)
    crack(c, [(CX - 70, CY + 40), (CX - 46, CY + 26), (CX - 30, CY + 38), (CX - 10, CY + 24)], 3)
    drops(c, [(CX - 56, CY - 22), (CX + 66, CY + 26)], 8)


def b_024(c):  # 血之礼赞: blood raised as an offering
    cup(c, CX - 24, CY + 8, 36)
    c.ink(heart(CX + 44, CY - 18, 16), RED, 2.5)
    slash(c, CX + 20, CY + 40, CX + 72, CY - 2, 5, RED_LIGHT)


def b_025(c):  # 燃烧之手: a hand in flames
    fist(c, CX, CY + 20, 34)
    for k, (dx, s) in enumerate(((-30, 14), (0, 20), (30, 14))):
        c.ink(flame(CX + dx, CY - 26 + abs(dx) * 0.3, s), RED_LIGHT if k != 1 else GOLD_LIGHT, 2)


def b_026(c):  # 狩猎笔记: the hunter's notes
    scroll(c, CX - 28, CY + 2, 44)
    for k in range(3):
        c.draw(segment(CX - 46, CY - 18 + k * 14, CX - 10, CY - 18 + k * 14, 1.4), INK, 0.6)
    c.ink(heart(CX + 44, CY + 10, 16), RED, 2.5)
    arrow_up(c, CX + 44, CY - 26, 24, JADE_LIGHT)


def b_027(c):  # 休养: rest
    c.ink(moon(CX - 34, CY - 14, 22), hexc('e9e4c8'), 2.5)
    z_letters(c, CX - 4, CY - 4, 14)
    sprout(c, CX + 48, CY + 16, 24)


def b_028(c):  # 苦痛面具: a mask of shared pain
    mask(c, CX, CY, 38, WHITE)
    for sgn in (-1, 1):
        c.ink(arrow(CX + sgn * 46, CY + 10, CX + sgn * 82, CY + 10, 4), RED_LIGHT, 1.8)


def b_029(c):  # 愠怒的反击: sullen anger waiting to strike back
    face(c, CX - 26, CY + 4, 28, hexc('e8a98a'))
    curved_arrow(c, CX + 44, CY + 4, 28, math.pi * 1.6, math.pi * 0.4, RED_LIGHT)


def b_030(c):  # 攻守易型: sword and shield change places
    draw_sword(c, CX - 40, CY + 40, 80, 10, -math.pi / 2 + 0.2)
    big_shield(c, CX + 40, CY, 36, 46)
    curved_arrow(c, CX, CY - 6, 58, math.pi * 1.15, math.pi * 1.85, GOLD_LIGHT, 5)
    curved_arrow(c, CX, CY - 6, 58, math.pi * 0.15, math.pi * 0.85, GOLD_LIGHT, 5)


def b_031(c):  # 战斗记忆: the fight remembered as a wall
    hourglass(c, CX - 44, CY, 70, 0.2, 0.7)
    big_shield(c, CX + 28, CY + 2, 50, 62, tint(SKY, 0.2))
    drops(c, [(CX + 28, CY - 4)], 9)


def b_032(c):  # 血盾术: a shield of blood
    big_shield(c, CX, CY + 2, 60, 74, tint(RED, 0.35), GOLD_LIGHT)
    drops(c, [(CX - 56, CY - 30), (CX + 58, CY - 24)], 7)


def b_033(c):  # 践踏: a trampling hoof that cracks the ground
    hoof(c, CX - 6, CY - 6, 36)
    crack(c, [(CX - 70, CY + 40), (CX - 40, CY + 30), (CX - 20, CY + 44), (CX + 14, CY + 32), (CX + 40, CY + 46)], 3)
    for x, y in ((CX + 56, CY - 20), (CX + 66, CY + 6)):
        c.ink(polygon([(x, y), (x + 10, y + 4), (x + 4, y + 12)]), hexc('9aa3ad'), 1.6)


# ------------------------------------------------------------------ the advanced tier

def b_034(c):  # 血色圣经·上
    book(c, CX - 16, CY + 2, 52, BLOOD, 1)
    c.ink(flame(CX + 54, CY - 2, 16), RED_LIGHT, 2)


def b_035(c):  # 血色圣经·中
    book(c, CX - 16, CY + 2, 52, BLOOD, 2)
    c.ink(bolt(CX + 54, CY, 26), GOLD_LIGHT, 2.2)


def b_036(c):  # 血色圣经·下
    book(c, CX - 16, CY + 2, 52, BLOOD, 3)
    card_stack(c, CX + 54, CY + 8, 30)


def b_037(c):  # 饕餮蚕食: the glutton's jaws
    jaws(c, CX - 12, CY + 2, 36)
    c.ink(heart(CX + 66, CY - 34, 10), RED, 2)
    drops(c, [(CX + 64, CY + 24)], 8)


def b_038(c):  # 清洗: a purge of six cuts
    for k in range(6):
        slash(c, CX - 78 + k * 28, CY - 34 + (k % 2) * 8, CX - 58 + k * 28, CY + 36 - (k % 2) * 8, 4.5, RED_LIGHT)


def b_039(c):  # 爆发: every blade at once
    c.ink(star(CX, CY, 30, 14, 10), GOLD_LIGHT, 2.5)
    for a in (-2.2, -1.1, 1.1, 2.2):
        draw_sword(c, CX + math.sin(a) * 34, CY - math.cos(a) * 30, 44, 7, a - math.pi / 2, w=2)


def b_040(c):  # 不灭: the undying flame of faith
    rings(c, CX, CY, (36, 48), GOLD_LIGHT, 2.5, 0.6)
    c.ink(flame(CX, CY, 30), GOLD_LIGHT, 2.5)
    c.ink(flame(CX, CY + 6, 16), WHITE, 1.6)


def b_041(c):  # 圣骑士教诲: the paladin's lesson
    scroll(c, CX + 36, CY + 4, 40)
    draw_sword(c, CX - 36, CY + 46, 96, 12, -math.pi / 2)
    arrow_up(c, CX + 36, CY - 2, 22, GOLD_LIGHT)


def b_042(c):  # 血雷术: lightning called down by blood
    c.ink(cloud(CX - 6, CY - 34, 34), PAPER_SHADE, 2.5)
    c.ink(bolt(CX + 4, CY + 10, 34), RED_LIGHT, 2.5)
    drops(c, [(CX - 56, CY + 26), (CX + 56, CY + 20)], 9)


# ------------------------------------------------------------------ the boulder giant (M_H_1)

def mh101_001(c):  # 大岩石猛撞
    boulder(c, CX + 20, CY, 44)
    rings(c, CX + 20, CY, (54,), GOLD, 3, 0.5)
    speed_lines(c, CX - 34, CY - 24, 5, 46, 12)


def mh101_002(c):  # 岩石强化
    big_shield(c, CX - 56, CY + 20, 22, 28, STONE)
    boulder(c, CX - 8, CY + 4, 38)
    arrow_up(c, CX + 58, CY + 4, 40, GOLD_LIGHT)


# ------------------------------------------------------------------ the slime trio (M_H_M1, M_H_M2, M_H_M3)

FROST, VENOM, MUD = hexc('a9d8ea'), hexc('9cc45a'), hexc('9b7a52')


def mhm1_001(c):  # 普通攻击
    blob(c, CX - 28, CY + 14, 34, FROST)
    slash(c, CX + 8, CY - 40, CX + 70, CY + 32, 6, SKY)


def mhm1_002(c):  # 冰箭
    c.ink(arrow(CX - 76, CY + 30, CX + 50, CY - 20, 6), ICE, 2.2)
    snowflake(c, CX + 56, CY - 26, 20, WHITE, 5)
    snowflake(c, CX + 56, CY - 26, 20, SKY, 2.5)


def mhm1_003(c):  # 冰液喷射
    blob(c, CX - 40, CY + 16, 28, FROST)
    drops(c, [(CX + 6, CY - 10), (CX + 26, CY - 28), (CX + 40, CY + 2)], 7, ICE)
    c.ink(box(CX + 60, CY + 20, 16, 22, 3), WHITE, 2)
    snowflake(c, CX + 60, CY + 20, 10, SKY, 2.5)


def mhm2_001(c):  # 普通攻击
    blob(c, CX - 28, CY + 14, 34, VENOM)
    slash(c, CX + 8, CY - 40, CX + 70, CY + 32, 6, POISON)


def mhm2_002(c):  # 毒箭
    c.ink(arrow(CX - 76, CY + 30, CX + 50, CY - 20, 6), POISON, 2.2)
    drops(c, [(CX + 60, CY + 6), (CX + 44, CY + 26)], 8, POISON)


def mhm2_003(c):  # 腐蚀液喷射: a festering spray
    blob(c, CX - 40, CY + 16, 28, VENOM)
    drops(c, [(CX + 10, CY - 16), (CX + 34, CY - 2), (CX + 20, CY + 22)], 8, hexc('d8c24a'))
    c.ink(heart(CX + 62, CY - 24, 12), tint(RED, 0.2), 2)
    crack(c, [(CX + 60, CY - 34), (CX + 64, CY - 24), (CX + 58, CY - 14)], 1.6)


def mhm3_001(c):  # 撞击
    blob(c, CX - 24, CY + 12, 36, MUD, crown=True)
    rings(c, CX + 50, CY + 4, (14, 26), GOLD, 3, 0.6)
    dizzy(c, CX + 50, CY - 30, 16)


def mhm3_002(c):  # 粘液攻击: mud that slows
    blob(c, CX - 36, CY + 14, 32, MUD, crown=True)
    drops(c, [(CX + 10, CY - 14), (CX + 24, CY + 8)], 8, MUD)
    hourglass(c, CX + 60, CY + 2, 56, 0.6, 0.2)


# ------------------------------------------------------------------ the spiked tortoise (M_H_3)

def mh103_001(c):  # 龟壳防御
    shell(c, CX - 14, CY + 10, 56)
    big_shield(c, CX + 60, CY - 10, 20, 26)


def mh103_002(c):  # 胆怯: a frightened squeal
    face(c, CX - 20, CY + 6, 28, hexc('b8c48a'))
    drops(c, [(CX - 58, CY - 20)], 6, SKY)
    for k in range(2):
        c.draw(ring(CX + 14, CY - 2, 22 + k * 12, 2, -0.6, 0.6), INK, 0.55)


def mh103_003(c):  # 你愿打我愿挨: take a blow, hide in the shell
    fist(c, CX - 40, CY - 4, 26)
    arrow_up(c, CX - 40, CY - 42, 18, RED_LIGHT)
    shell(c, CX + 36, CY + 14, 40)


def mh103_004(c):  # 懦夫攻击: nine nervous pokes behind thorns
    thorn_ring(c, CX, CY + 2, 34)
    for k in range(9):
        a = k * 2 * math.pi / 9
        c.draw(segment(CX + math.cos(a) * 52, CY + math.sin(a) * 40, CX + math.cos(a) * 64, CY + math.sin(a) * 48, 1.8), RED, 0.9)


def mh103_005(c):  # 蜷缩修养: curled up to heal
    shell(c, CX - 10, CY + 14, 50)
    c.ink(heart(CX + 56, CY - 26, 12), JADE_LIGHT, 2)
    z_letters(c, CX - 70, CY - 30, 12)


# ------------------------------------------------------------------ the fencing master (M_H_4)

def mh104_001(c):  # 连续刺击
    thrusts(c, CX - 70, CX + 70, CY, 4, 18)


def mh104_002(c):  # 盾反: the buckler turns the blow back
    buckler(c, CX - 24, CY + 4, 38)
    curved_arrow(c, CX + 30, CY + 4, 36, math.pi * 1.5, math.pi * 0.5, RED_LIGHT)


def mh104_003(c):  # 华丽斩击: a showy slash
    slash(c, CX - 70, CY + 34, CX + 70, CY - 34, 8, RED_LIGHT)
    for x, y in ((CX - 40, CY - 30), (CX + 44, CY + 30), (CX + 8, CY - 44)):
        c.ink(star(x, y, 9, 4, 4), GOLD_LIGHT, 1.6)


def mh104_004(c):  # 观察: watching behind the buckler
    buckler(c, CX + 34, CY + 10, 30)
    eye(c, CX - 30, CY - 4, 22, INK)


# ------------------------------------------------------------------ the bronze warden (M_B_1)

BRONZE = hexc('b07a3a')


def mb101_001(c):  # 维护秩序: six blows of order
    scales(c, CX - 40, CY + 4, 40)
    for k in range(6):
        c.draw(segment(CX + 14 + (k % 3) * 22, CY - 28 + (k // 3) * 36, CX + 28 + (k % 3) * 22, CY - 12 + (k // 3) * 36, 2.4), RED, 0.9)


def mb101_002(c):  # 强制驱除: driven out by force
    c.ink(arrow(CX - 70, CY + 6, CX + 30, CY + 6, 9), BRONZE, 2.5)
    figure(c, CX + 58, CY + 4, 34)
    rings(c, CX + 30, CY + 6, (18,), GOLD, 3, 0.5)


def mb101_003(c):  # 猛烈撞击
    fist(c, CX + 10, CY, 40, BRONZE)
    rings(c, CX + 10, CY, (52,), GOLD, 3, 0.5)
    speed_lines(c, CX - 40, CY - 20, 4, 40, 12)


def mb101_004(c):  # 瘫痪: a short circuit
    gear(c, CX - 26, CY + 6, 30, BRONZE)
    c.ink(bolt(CX + 40, CY - 2, 34), GOLD_LIGHT, 2.5)
    for dx, dy in ((-60, -36), (10, -40), (66, 32)):
        c.draw(polyline([(CX + dx, CY + dy), (CX + dx + 6, CY + dy + 8), (CX + dx - 2, CY + dy + 14)], 1.8, 0.8), SKY)


def mb101_005(c):  # 重启: starting over
    curved_arrow(c, CX, CY + 2, 40, math.pi * 0.2, math.pi * 1.8, JADE_LIGHT)
    gear(c, CX, CY + 2, 18, BRONZE)


# ------------------------------------------------------------------ the spore queen (M_B_2)

def mb102_001(c):  # 孢子攻击
    spores(c, CX - 20, CY + 4, 44)
    slash(c, CX + 10, CY - 40, CX + 72, CY + 34, 6, POISON)


def mb102_002(c):  # 孢子毒化: the spores ripen into poison
    spores(c, CX - 30, CY + 10, 36)
    c.ink(arrow(CX - 4, CY + 4, CX + 30, CY + 4, 5), PAPER_DARK, 2)
    drops(c, [(CX + 52, CY - 6), (CX + 68, CY + 18)], 10, POISON)


def mb102_003(c):  # 石化质: a skin of stone
    mushroom(c, CX - 30, CY + 10, 36, STONE, PAPER_SHADE)
    boulder(c, CX + 44, CY + 16, 24)
    crack(c, [(CX - 40, CY - 16), (CX - 30, CY - 4), (CX - 38, CY + 4)], 1.8)


def mb102_004(c):  # 致幻喷雾: a spray of dreams
    mushroom(c, CX - 46, CY + 16, 28)
    swirl(c, CX + 14, CY - 4, 30, LILAC, 2.0, 3)
    swirl(c, CX + 56, CY + 14, 22, SKY, 2.0, 3)
    eye(c, CX + 40, CY - 34, 10, PURPLE)


CARDS = {  # card id -> (kind, picture)
    'A_001': ('Atk', a_001), 'A_002': ('Skill', a_002), 'B_001': ('Skill', b_001), 'B_002': ('Atk', b_002),
    'B_003': ('Prop', b_003), 'B_004': ('Prop', b_004), 'B_005': ('Skill', b_005), 'B_006': ('Atk', b_006),
    'B_007': ('Atk', b_007), 'B_008': ('Skill', b_008), 'B_009': ('Skill', b_009), 'B_010': ('Skill', b_010),
    'B_011': ('Atk', b_011), 'B_012': ('Atk', b_012), 'B_013': ('Skill', b_013), 'B_014': ('Skill', b_014),
    'B_015': ('Atk', b_015), 'B_016': ('Atk', b_016), 'B_017': ('Atk', b_017), 'B_018': ('Skill', b_018),
    'B_019': ('Skill', b_019), 'B_020': ('Skill', b_020), 'B_021': ('Skill', b_021), 'B_029_1': ('Atk', b_029_1),
    'U_003': ('Omen', u_003), 'U_005': ('Omen', u_005), 'U_006': ('Omen', u_006), 'U_007': ('Omen', u_007),
    'U_008': ('Omen', u_008), 'U_009': ('Omen', u_009),
    'Card_Normal_M_N_101_001': ('Atk', m101_001), 'Card_Normal_M_N_101_002': ('Atk', m101_002),
    'Card_Normal_M_N_101_003': ('Skill', m101_003),
    'Card_Normal_M_N_102_001': ('Atk', m102_001), 'Card_Normal_M_N_102_002': ('Atk', m102_002),
    'Card_Normal_M_N_102_003': ('Skill', m102_003), 'Card_Normal_M_N_102_004': ('Atk', m102_004),
    'Card_Normal_M_N_103_001': ('Skill', m103_001), 'Card_Normal_M_N_103_002': ('Skill', m103_002),
    'Card_Normal_M_N_103_003': ('Atk', m103_003),
    'Card_Normal_M_N_104_001': ('Skill', m104_001), 'Card_Normal_M_N_104_002': ('Skill', m104_002),
    'Card_Normal_M_N_104_003': ('Skill', m104_003),
    'Card_Normal_M_N_105_001': ('Atk', m105_001), 'Card_Normal_M_N_105_002': ('Atk', m105_002),
    'Card_Normal_M_N_105_003': ('Atk', m105_003), 'Card_Normal_M_N_105_004': ('Skill', m105_004),
    'Card_Normal_M_N_106_001': ('Atk', m106_001), 'Card_Normal_M_N_106_002': ('Skill', m106_002),
    'Card_Normal_M_N_107_001': ('Atk', m107_001), 'Card_Normal_M_N_107_002': ('Atk', m107_002),
    'Card_Normal_M_N_107_003': ('Atk', m107_003), 'Card_Normal_M_N_107_004': ('Skill', m107_004),
    'Card_Normal_M_N_108_001': ('Atk', m108_001), 'Card_Normal_M_N_108_002': ('Skill', m108_002),
    'Card_Normal_M_N_108_003': ('Atk', m108_003),
    'B_022': ('Prop', b_022), 'B_023': ('Atk', b_023), 'B_024': ('Atk', b_024), 'B_025': ('Prop', b_025),
    'B_026': ('Prop', b_026), 'B_027': ('Skill', b_027), 'B_028': ('Prop', b_028), 'B_029': ('Skill', b_029),
    'B_030': ('Atk', b_030), 'B_031': ('Skill', b_031), 'B_032': ('Skill', b_032), 'B_033': ('Atk', b_033),
    'B_034': ('Prop', b_034), 'B_035': ('Prop', b_035), 'B_036': ('Prop', b_036), 'B_037': ('Atk', b_037),
    'B_038': ('Atk', b_038), 'B_039': ('Atk', b_039), 'B_040': ('Skill', b_040), 'B_041': ('Skill', b_041),
    'B_042': ('Skill', b_042),
    'Card_Middle_M_H_101_001': ('Atk', mh101_001), 'Card_Middle_M_H_101_002': ('Skill', mh101_002),
    'Card_Normal_M_H_M1_102_001': ('Atk', mhm1_001), 'Card_Middle_M_H_M1_102_002': ('Atk', mhm1_002),
    'Card_Middle_M_H_M1_102_003': ('Atk', mhm1_003),
    'Card_Normal_M_H_M2_102_001': ('Atk', mhm2_001), 'Card_Middle_M_H_M2_102_002': ('Atk', mhm2_002),
    'Card_Middle_M_H_M2_102_003': ('Atk', mhm2_003),
    'Card_Middle_M_H_M3_102_001': ('Atk', mhm3_001), 'Card_Middle_M_H_M3_102_002': ('Atk', mhm3_002),
    'Card_Middle_M_H_103_001': ('Skill', mh103_001), 'Card_Normal_M_H_103_002': ('Skill', mh103_002),
    'Card_Middle_M_H_103_003': ('Skill', mh103_003), 'Card_Middle_M_H_103_004': ('Atk', mh103_004),
    'Card_Middle_M_H_103_005': ('Skill', mh103_005),
    'Card_Middle_M_H_104_001': ('Atk', mh104_001), 'Card_Middle_M_H_104_002': ('Skill', mh104_002),
    'Card_Middle_M_H_104_003': ('Atk', mh104_003), 'Card_Middle_M_H_104_004': ('Skill', mh104_004),
    'Card_Middle_M_B_101_001': ('Atk', mb101_001), 'Card_Middle_M_B_101_002': ('Atk', mb101_002),
    'Card_Middle_M_B_101_003': ('Atk', mb101_003), 'Card_Middle_M_B_101_004': ('Skill', mb101_004),
    'Card_Middle_M_B_101_005': ('Skill', mb101_005),
    'Card_Middle_M_B_102_001': ('Atk', mb102_001), 'Card_Middle_M_B_102_002': ('Skill', mb102_002),
    'Card_Middle_M_B_102_003': ('Skill', mb102_003), 'Card_Middle_M_B_102_004': ('Atk', mb102_004),
}

# The cards drawn second, after the normal tier and the common monsters. A card's paper grain is seeded
# by its place in the order of drawing, the first ones sorted, these after them, so adding cards leaves
# the pictures already there as they were.
LATER = list(CARDS)[list(CARDS).index('B_022'):]
SEED_ORDER = sorted(card_id for card_id in CARDS if card_id not in LATER) + LATER


def card_art(card_id, seed):
    kind, picture = CARDS[card_id]
    c = Canvas(W, H, ss=2)
    ground(c, kind, seed)
    picture(c)
    return c


def build(out_root, only=None):
    written = []
    folder = os.path.join(out_root, 'Art/UI/Card/Art')
    os.makedirs(folder, exist_ok=True)
    for k, card_id in enumerate(SEED_ORDER):
        if only and card_id not in only:
            continue
        p = os.path.join(folder, card_id + '.png')
        card_art(card_id, 300 + k * 7).save(p, True)
        written.append(p)
    return written
