"""Portraits of the player and of every monster template, 320x320 on a transparent ground: distinct
silhouettes built from bodies, eyes, horns, wings and tools, with ink outlines and soft wash shading."""
import math
import os

from glyphs import *  # noqa: F401,F403
from raster import (Canvas, bezier, box, circle, ellipse, intersect, offset, polygon, polyline, ring, segment, star,
                    subtract, translate, union)

S = 320
CX = 160
LW = 5  # ink outline width


def rot(shape, cx, cy, a):
    f, bb = shape
    ca, sa = math.cos(-a), math.sin(-a)
    r = math.hypot(max(abs(bb[0] - cx), abs(bb[2] - cx)), max(abs(bb[1] - cy), abs(bb[3] - cy)))

    def d(x, y):
        dx, dy = x - cx, y - cy
        return f(cx + dx * ca - dy * sa, cy + dx * sa + dy * ca)
    return d, (cx - r, cy - r, cx + r, cy + r)


def body(c, shape, col, light=(-0.3, -0.35)):
    """Fill with ink outline plus a soft highlight and a shadowed lower side clipped to the shape."""
    c.draw(shape, col)
    bb = shape[1]
    w, h = bb[2] - bb[0], bb[3] - bb[1]
    cx, cy = (bb[0] + bb[2]) / 2, (bb[1] + bb[3]) / 2
    c.draw(intersect(shape, ellipse(cx + w * 0.25, cy + h * 0.45, w * 0.7, h * 0.45)), shade(col, 0.45), 0.35,
           soft=6)
    c.draw(intersect(shape, ellipse(cx + light[0] * w, cy + light[1] * h, w * 0.28, h * 0.2)), WHITE, 0.3,
           soft=8)
    c.draw(shape, INK, stroke=LW)


def ground(c, y=292, w=110):
    c.draw(ellipse(CX, y, w, 14), INK, 0.22, soft=6)


def fangs(c, x, y, n, s, gap):
    for i in range(n):
        fx = x + (i - (n - 1) / 2) * gap
        c.ink(polygon([(fx - s * 0.5, y), (fx + s * 0.5, y), (fx, y + s * 1.2)]), WHITE, 2.5)


def brow(c, x, y, ang, L=22):
    c.draw(segment(x - math.cos(ang) * L / 2, y - math.sin(ang) * L / 2, x + math.cos(ang) * L / 2,
                   y + math.sin(ang) * L / 2, 4.5, 3), INK)


# ------------------------------------------------------------------ the player

def player(c):
    ground(c, 296, 90)
    # robe
    robe = polygon(bezier((CX - 40, 150), (CX - 70, 230), (CX - 86, 292), n=10) + [(CX + 86, 292)] +
                   bezier((CX + 70, 230), (CX + 40, 150), (CX + 40, 150), n=6)[1:])
    body(c, robe, hexc('5d7f95'))
    c.ink(polygon([(CX - 40, 152), (CX, 210), (CX + 40, 152)]), PAPER, 3)  # collar
    c.ink(box(CX, 222, 58, 9, 3), RED, 3)  # sash
    c.ink(polygon([(CX + 18, 226), (CX + 34, 268), (CX + 22, 270), (CX + 10, 230)]), RED, 3)
    # sword on the back
    draw_sword(c, CX - 70, 200, 170, 12, -math.pi / 2 + 0.55, WHITE, BROWN, 3.5)
    # head
    c.ink(circle(CX, 112, 38), hexc('f1d2b0'), LW)
    c.ink(subtract(circle(CX, 104, 40), box(CX, 150, 50, 40)), INK, 0)  # hair cap
    c.ink(circle(CX, 60, 15), INK, 0)  # top knot
    c.ink(box(CX, 70, 16, 4, 2), GOLD, 2)
    c.draw(polyline([(CX - 14, 118), (CX - 6, 116)], 2.5), INK)
    c.draw(polyline([(CX + 6, 116), (CX + 14, 118)], 2.5), INK)
    c.draw(circle(CX - 10, 123, 3.2), INK)
    c.draw(circle(CX + 10, 123, 3.2), INK)
    c.draw(ring(CX, 132, 8, 2.2, 0.4, math.pi - 0.4), INK)
    c.draw(circle(CX - 22, 132, 6), RED_LIGHT, 0.35, soft=3)
    c.draw(circle(CX + 22, 132, 6), RED_LIGHT, 0.35, soft=3)


# ------------------------------------------------------------------ common monsters

def m_n_1(c):  # charging boar
    ground(c)
    c.ink(box(CX - 60, 262, 12, 30, 6), hexc('6a4a3a'), LW)
    c.ink(box(CX + 52, 262, 12, 30, 6), hexc('6a4a3a'), LW)
    body(c, ellipse(CX + 10, 200, 110, 72), hexc('8a6048'))
    for k in range(6):  # bristles
        x = CX - 40 + k * 22
        c.ink(polygon([(x - 8, 134), (x + 10, 110 + (k % 2) * 8), (x + 8, 138)]), hexc('5a3c2c'), 3)
    c.ink(box(CX - 46, 262, 12, 30, 6), hexc('7a5a48'), LW)
    c.ink(box(CX + 70, 262, 12, 30, 6), hexc('7a5a48'), LW)
    head = ellipse(CX - 78, 196, 50, 44)
    body(c, head, hexc('9b7058'))
    c.ink(ellipse(CX - 118, 212, 22, 18), hexc('d79a8a'), LW)
    c.draw(ellipse(CX - 124, 210, 4, 6), INK)
    c.draw(ellipse(CX - 112, 210, 4, 6), INK)
    for sx in (-1, 1):
        c.ink(polygon(bezier((CX - 100, 226 + sx * 0), (CX - 128, 220), (CX - 134, 184), n=8) +
                      [(CX - 122, 196), (CX - 98, 216)]), WHITE, 3)
    eye(c, CX - 76, 178, 10, RED)
    brow(c, CX - 76, 164, 0.4)
    c.ink(polygon([(CX - 62, 150), (CX - 50, 126), (CX - 40, 158)]), hexc('8a6048'), 4)


def m_n_2(c):  # grey wolf
    ground(c)
    tail = polygon(bezier((CX + 70, 220), (CX + 130, 210), (CX + 140, 130), n=10) +
                   bezier((CX + 140, 130), (CX + 110, 190), (CX + 64, 196), n=10)[1:])
    body(c, tail, hexc('8d8d94'))
    for x in (-40, 40):
        c.ink(box(CX + x, 258, 12, 34, 6), hexc('707079'), LW)
    body(c, ellipse(CX + 20, 218, 78, 52), hexc('9a9aa3'))
    for x in (-22, 62):
        c.ink(box(CX + x, 264, 12, 28, 6), hexc('8a8a93'), LW)
    head = union(ellipse(CX - 52, 160, 46, 42), polygon([(CX - 80, 150), (CX - 140, 182), (CX - 130, 196),
                                                         (CX - 70, 194)]))
    body(c, head, hexc('a6a6ae'))
    for ex in (-80, -36):
        c.ink(polygon([(CX + ex - 14, 132), (CX + ex - 2, 88), (CX + ex + 14, 130)]), hexc('8d8d94'), 4)
        c.draw(polygon([(CX + ex - 6, 128), (CX + ex - 2, 102), (CX + ex + 6, 128)]), hexc('d79a8a'))
    c.draw(circle(CX - 136, 186, 7), INK)
    fangs(c, CX - 112, 196, 3, 9, 12)
    eye(c, CX - 62, 154, 9, GOLD)
    brow(c, CX - 62, 141, 0.45, 18)


def m_n_3(c):  # drowsy bear
    ground(c, 294, 120)
    body(c, ellipse(CX, 210, 112, 86), hexc('7b5a40'))
    c.ink(ellipse(CX, 226, 64, 50), hexc('c79e74'), 3)
    for sx in (-1, 1):
        c.ink(ellipse(CX + sx * 86, 268, 30, 22), hexc('6a4a34'), LW)
    head = circle(CX, 112, 58)
    for sx in (-1, 1):
        c.ink(circle(CX + sx * 46, 66, 20), hexc('7b5a40'), LW)
        c.draw(circle(CX + sx * 46, 66, 10), hexc('c79e74'))
    body(c, head, hexc('8a6648'))
    c.ink(ellipse(CX, 134, 26, 19), hexc('d9b68e'), 3)
    c.ink(ellipse(CX, 124, 9, 6), INK, 0)
    for sx in (-1, 1):  # sleepy closed eyes
        c.draw(ring(CX + sx * 24, 104, 10, 3.5, 0.2, math.pi - 0.2), INK)
    for k, (x, y, s) in enumerate(((CX + 70, 60, 16), (CX + 96, 36, 11))):
        c.draw(polyline([(x - s, y - s), (x + s, y - s), (x - s, y + s), (x + s, y + s)], 2.5), INDIGO)


def m_n_4(c):  # walking toadstool
    ground(c, 294, 90)
    for sx in (-1, 1):
        c.ink(ellipse(CX + sx * 30, 280, 22, 13), hexc('e8dcc0'), LW)
    stem = polygon(bezier((CX - 40, 276), (CX - 50, 200), (CX - 34, 150), n=8) +
                   bezier((CX + 34, 150), (CX + 50, 200), (CX + 40, 276), n=8))
    body(c, stem, hexc('efe3c6'))
    eye(c, CX - 16, 210, 10, INK, WHITE, 3, (0.3, 0.2))
    eye(c, CX + 16, 210, 10, INK, WHITE, 3, (0.3, 0.2))
    c.draw(ring(CX, 236, 10, 2.5, 0.3, math.pi - 0.3), INK)
    cap = subtract(ellipse(CX, 142, 126, 96), box(CX, 220, 140, 60))
    body(c, cap, hexc('8e4a9a'))
    for (dx, dy, r) in ((-70, 120, 16), (-20, 86, 13), (36, 100, 18), (86, 134, 12), (-4, 136, 9), (-96, 150, 8)):
        c.ink(circle(CX + dx, dy, r), hexc('e9d6ef'), 2.5)
    for k in range(5):
        c.draw(circle(CX - 90 + k * 40, 40 + (k % 2) * 14, 4), LILAC, 0.7)


def m_n_5(c):  # masked highway robber
    ground(c)
    # coin bag
    c.ink(union(ellipse(CX + 92, 240, 40, 40), polygon([(CX + 78, 202), (CX + 106, 202), (CX + 118, 184),
                                                         (CX + 66, 184)])), hexc('b98a4c'), LW)
    draw_coin(c, CX + 92, 244, 17, 3)
    torso = polygon([(CX - 60, 170), (CX + 50, 170), (CX + 62, 290), (CX - 72, 290)])
    body(c, torso, hexc('4e5c4a'))
    c.ink(box(CX - 6, 230, 66, 9, 3), BROWN, 3)
    c.ink(box(CX - 6, 230, 9, 12, 2), GOLD, 2)
    # club
    c.ink(segment(CX - 80, 280, CX - 118, 120, 8, 15), hexc('8a6142'), LW)
    head = circle(CX - 6, 120, 50)
    body(c, head, hexc('e2bf98'))
    c.ink(box(CX - 6, 118, 52, 15, 6), INK, 0)  # mask
    for sx in (-1, 1):
        c.draw(ellipse(CX - 6 + sx * 20, 118, 9, 7), WHITE)
        c.draw(circle(CX - 6 + sx * 20 + 2, 119, 4), INK)
    c.ink(polygon([(CX + 44, 112), (CX + 84, 100), (CX + 76, 124)]), INK, 0)  # mask tails
    c.ink(subtract(circle(CX - 6, 100, 52), box(CX - 6, 130, 60, 34)), hexc('7a3b2c'), LW)  # head wrap
    for x in (-30, -8, 14):  # stubble
        c.draw(circle(CX + x, 152, 2.2), INK, 0.6)
    c.draw(polyline([(CX - 24, 146), (CX + 12, 142)], 2.5), INK)


def m_n_6(c):  # stone sentinel
    ground(c, 294, 120)
    legs = union(box(CX - 44, 262, 26, 30, 4), box(CX + 44, 262, 26, 30, 4))
    body(c, legs, hexc('878079'))
    torso = polygon([(CX - 92, 120), (CX - 20, 104), (CX + 88, 116), (CX + 100, 210), (CX + 64, 250),
                     (CX - 70, 252), (CX - 104, 200)])
    body(c, torso, hexc('a49d92'))
    for pts in (((CX - 60, 140), (CX - 30, 180), (CX - 50, 220)), ((CX + 50, 130), (CX + 30, 170), (CX + 62, 196))):
        c.draw(polyline(list(pts), 2.2), INK, 0.8)
    for sx in (-1, 1):
        arm = polygon([(CX + sx * 96, 130), (CX + sx * 138, 150), (CX + sx * 134, 236), (CX + sx * 104, 230)])
        body(c, arm, hexc('958e84'))
    head = polygon([(CX - 40, 106), (CX - 34, 56), (CX + 30, 50), (CX + 42, 104)])
    body(c, head, hexc('b3ac9f'))
    c.ink(box(CX - 14, 80, 9, 5), hexc('7fd0e0'), 2.5)
    c.ink(box(CX + 16, 80, 9, 5), hexc('7fd0e0'), 2.5)
    c.draw(circle(CX - 14, 80, 14), hexc('7fd0e0'), 0.35, soft=6)
    c.draw(circle(CX + 16, 80, 14), hexc('7fd0e0'), 0.35, soft=6)
    c.ink(polygon([(CX - 70, 132), (CX - 56, 150), (CX - 80, 160)]), JADE_LIGHT, 2)  # moss


def m_n_7(c):  # fox spirit with three tails
    ground(c, 294, 90)
    for a in (0.55, 1.0, 1.45):
        tail = rot(ellipse(CX - 6, 164, 22, 62), CX - 6, 246, a)
        body(c, tail, hexc('d9833a'))
        c.draw(intersect(tail, rot(ellipse(CX - 6, 108, 20, 20), CX - 6, 246, a)), WHITE, 0.9)
        c.draw(tail, INK, stroke=LW)
    sit = polygon(bezier((CX - 40, 290), (CX - 70, 220), (CX - 30, 150), n=10) +
                  bezier((CX + 30, 150), (CX + 70, 220), (CX + 40, 290), n=10))
    body(c, sit, hexc('e08e44'))
    c.ink(polygon(bezier((CX - 22, 170), (CX, 250), (CX + 22, 170), n=10)), WHITE, 3)
    head = polygon([(CX - 52, 110), (CX - 62, 52), (CX - 26, 84), (CX + 26, 84), (CX + 62, 52), (CX + 52, 110),
                    (CX, 158)])
    body(c, head, hexc('e89a52'))
    c.ink(polygon([(CX - 22, 128), (CX, 158), (CX + 22, 128), (CX, 136)]), WHITE, 2.5)
    c.draw(circle(CX, 152, 5), INK)
    for sx in (-1, 1):
        c.draw(polygon([(CX + sx * 14, 110), (CX + sx * 40, 100), (CX + sx * 36, 112)]), INK)
        c.draw(circle(CX + sx * 30, 106, 2.5), GOLD_LIGHT)
    c.ink(circle(CX, 96, 6), RED, 2)  # forehead mark
    for (x, y) in ((CX - 100, 70), (CX + 110, 180), (CX - 110, 200)):
        c.draw(circle(x, y, 9), hexc('9fd6e0'), 0.5, soft=6)
        c.draw(circle(x, y, 4), WHITE, 0.9)


def m_n_8(c):  # golden treasure toad
    ground(c, 294, 120)
    for sx in (-1, 1):
        c.ink(ellipse(CX + sx * 90, 266, 36, 20), hexc('b8892c'), LW)
    body(c, ellipse(CX, 206, 118, 80), hexc('d6a83a'))
    c.ink(ellipse(CX, 232, 70, 44), hexc('f0d98a'), 3)
    for (dx, dy, r) in ((-70, 170, 9), (60, 160, 11), (-90, 210, 7), (90, 200, 8), (-30, 150, 6), (30, 146, 7)):
        c.ink(circle(CX + dx, dy, r), hexc('b8892c'), 2.5)
    for sx in (-1, 1):
        c.ink(circle(CX + sx * 56, 132, 28), hexc('e0b448'), LW)
        c.draw(circle(CX + sx * 56, 134, 15), INK)
        c.draw(circle(CX + sx * 60, 128, 5), WHITE)
    c.draw(ring(CX, 196, 70, 4, 0.35, math.pi - 0.35), INK)
    draw_coin(c, CX, 262, 22, 4)  # a coin in its mouth
    for k in range(5):
        a = -math.pi / 2 + (k - 2) * 0.5
        c.ink(star(CX + math.cos(a) * 150, 150 + math.sin(a) * 110, 9, 3.5, 4), GOLD_LIGHT, 2)


# ------------------------------------------------------------------ hard monsters

def m_h_1(c):  # boulder giant
    ground(c, 296, 140)
    torso = polygon([(CX - 110, 150), (CX - 60, 70), (CX + 40, 60), (CX + 112, 120), (CX + 120, 230),
                     (CX + 70, 290), (CX - 80, 290), (CX - 124, 230)])
    body(c, torso, hexc('8c857b'))
    for pts in (((CX - 60, 70), (CX - 40, 140), (CX - 80, 200)), ((CX + 40, 60), (CX + 20, 120), (CX + 60, 170),
                                                                   (CX + 40, 240))):
        c.draw(polyline(list(pts), 2.8), INK, 0.8)
    for sx in (-1, 1):
        c.ink(circle(CX + sx * 120, 220, 38), hexc('7c766c'), LW)
    c.ink(box(CX - 8, 132, 56, 16, 8), hexc('3b3430'), 0)
    for sx in (-1, 1):
        c.draw(circle(CX - 8 + sx * 28, 132, 9), hexc('f08a3a'))
        c.draw(circle(CX - 8 + sx * 28, 132, 18), hexc('f08a3a'), 0.3, soft=8)
    for (x, y) in ((CX - 40, 44), (CX + 70, 52)):
        c.ink(polygon([(x - 14, y + 16), (x, y - 10), (x + 16, y + 14)]), hexc('9a9387'), 3)
    c.ink(polygon([(CX - 40, 230), (CX + 20, 226), (CX + 10, 240), (CX - 34, 244)]), hexc('3b3430'), 0)


def _slime(c, col, dark, extra):
    ground(c, 294, 110)
    blob = polygon(bezier((CX - 110, 286), (CX - 130, 180), (CX - 60, 60), (CX, 60), n=14) +
                   bezier((CX, 60), (CX + 60, 60), (CX + 130, 180), (CX + 110, 286), n=14)[1:] +
                   [(CX + 60, 292), (CX + 30, 280), (CX, 292), (CX - 40, 280), (CX - 70, 292)])
    body(c, blob, col)
    c.draw(ellipse(CX - 50, 120, 18, 34), WHITE, 0.55, soft=3)
    for sx in (-1, 1):
        eye(c, CX + sx * 34, 170, 17, dark, WHITE, 3.5, (0, 0.3))
    c.draw(ring(CX, 212, 22, 4, 0.4, math.pi - 0.4), INK)
    extra(c)


def m_h_m1(c):  # frost slime
    def ice(c):
        for x, h in ((-50, 46), (0, 62), (46, 42)):
            c.ink(polygon([(CX + x - 18, 80 - (62 - h) * 0.2), (CX + x, 80 - h), (CX + x + 18, 80 - (62 - h) * 0.2)]),
                  ICE, 3.5)
        for (x, y) in ((CX - 120, 90), (CX + 124, 130)):
            snowflake(c, x, y, 16, hexc('5aa0c0'), 4)
    _slime(c, hexc('8ccfe2'), INDIGO, ice)


def m_h_m2(c):  # venom slime
    def venom(c):
        for (x, y, r) in ((CX - 100, 60, 10), (CX + 110, 84, 13), (CX + 90, 40, 7)):
            c.ink(circle(x, y, r), tint(POISON, 0.3), 2.5)
        c.ink(drop(CX + 10, 250, 9), hexc('5e8a24'), 2.5)
        for sx in (-1, 1):
            brow(c, CX + sx * 34, 146, -sx * 0.45, 26)
    _slime(c, hexc('8fbf4a'), hexc('4a2a5a'), venom)


def m_h_m3(c):  # great mud slime
    def crown(c):
        c.ink(polygon([(CX - 44, 76), (CX - 44, 38), (CX - 22, 58), (CX, 30), (CX + 22, 58), (CX + 44, 38),
                       (CX + 44, 76)]), GOLD_LIGHT, 3.5)
        for x in (-22, 22):
            c.draw(circle(CX + x, 70, 4), RED)
    _slime(c, hexc('a67c58'), INK, crown)


def m_h_3(c):  # craven spiked tortoise
    ground(c, 294, 130)
    for sx in (-1, 1):
        c.ink(ellipse(CX + sx * 86, 272, 28, 18), hexc('7d9a5a'), LW)
    c.ink(ellipse(CX - 128, 228, 34, 28), hexc('8fae6a'), LW)  # head peeking out
    c.draw(circle(CX - 140, 222, 5), INK)
    c.draw(ring(CX - 136, 236, 8, 2.2, 0.2, 1.6), INK)
    c.draw(circle(CX - 150, 210, 6), SKY, 0.7)  # a nervous sweat drop
    shell = subtract(ellipse(CX + 10, 212, 124, 100), box(CX + 10, 300, 140, 40))
    body(c, shell, hexc('5c7a3e'))
    for (x, y, r) in ((CX + 10, 180, 30), (CX - 58, 214, 24), (CX + 78, 214, 24), (CX + 10, 240, 20)):
        c.ink(regular(x, y, r, 6, 0), hexc('86a45e'), 3)
    for k in range(7):
        a = math.pi + 0.35 + k * (math.pi - 0.7) / 6
        bx, by = CX + 10 + math.cos(a) * 110, 220 + math.sin(a) * 90
        tx, ty = CX + 10 + math.cos(a) * 150, 220 + math.sin(a) * 124
        c.ink(polygon([(bx + math.sin(a) * 12, by - math.cos(a) * 12), (tx, ty),
                       (bx - math.sin(a) * 12, by + math.cos(a) * 12)]), hexc('e8dcc0'), 3)
    c.draw(box(CX + 10, 262, 120, 6), hexc('3f5428'), 0.9)


def m_h_4(c):  # fencing master
    ground(c, 296, 90)
    robe = polygon([(CX - 44, 150), (CX + 44, 150), (CX + 76, 292), (CX - 76, 292)])
    body(c, robe, hexc('ece3cf'))
    c.ink(polygon([(CX - 44, 150), (CX, 196), (CX + 44, 150), (CX + 30, 146), (CX, 176), (CX - 30, 146)]), INK, 0)
    c.ink(box(CX, 214, 48, 8, 3), INK, 0)
    # buckler on the left arm, rapier forward
    c.ink(circle(CX - 74, 210, 34), hexc('9aa9b4'), LW)
    c.ink(circle(CX - 74, 210, 10), GOLD, 3)
    draw_sword(c, CX + 50, 200, 200, 8, -0.55, WHITE, GOLD, 3)
    head = circle(CX, 112, 36)
    body(c, head, hexc('efd0ae'))
    c.ink(subtract(circle(CX, 100, 40), box(CX, 140, 50, 34)), hexc('d8d2c6'), LW)  # grey hair
    c.ink(ellipse(CX, 58, 70, 12), hexc('3b3430'), LW)  # wide hat brim
    c.ink(subtract(ellipse(CX, 56, 34, 26), box(CX, 80, 40, 24)), hexc('3b3430'), LW)
    for sx in (-1, 1):
        c.draw(segment(CX + sx * 6, 116, CX + sx * 20, 114, 2.4), INK)
    c.ink(polygon(bezier((CX - 20, 138), (CX, 200), (CX + 20, 138), n=10)), WHITE, 3)  # long beard
    c.draw(segment(CX - 16, 132, CX - 34, 150, 2, 1), INK)
    c.draw(segment(CX + 16, 132, CX + 34, 150, 2, 1), INK)


# ------------------------------------------------------------------ bosses

def m_b_1(c):  # ancient bronze warden
    ground(c, 298, 140)
    torso = polygon([(CX - 90, 120), (CX + 90, 120), (CX + 70, 270), (CX - 70, 270)])
    body(c, torso, hexc('5f8a7a'))
    for k in range(3):
        y = 150 + k * 36
        c.draw(box(CX, y, 70 - k * 5, 3), INK, 0.55)
        for x in range(-3, 4):
            c.draw(ring(CX + x * 20, y + 16, 6, 2.2), hexc('3a5a4e'), 0.8)
    for sx in (-1, 1):
        arm = union(circle(CX + sx * 104, 136, 26), box(CX + sx * 112, 200, 18, 56, 8))
        body(c, arm, hexc('4f7a6a'))
        c.ink(box(CX + sx * 112, 262, 24, 14, 4), hexc('b08a3a'), LW)
        c.ink(box(CX + sx * 40, 284, 26, 14, 4), hexc('4f7a6a'), LW)
    head = box(CX, 84, 48, 40, 10)
    body(c, head, hexc('6b9988'))
    c.ink(box(CX, 82, 34, 8, 3), INK, 0)
    c.draw(box(CX, 82, 30, 4, 2), hexc('f2c14e'))
    c.draw(box(CX, 82, 34, 10, 3), hexc('f2c14e'), 0.35, soft=8)
    for sx in (-1, 1):
        c.ink(polygon([(CX + sx * 44, 56), (CX + sx * 84, 16), (CX + sx * 60, 62)]), hexc('b08a3a'), 4)
    c.ink(circle(CX, 196, 20), hexc('b08a3a'), 4)
    c.draw(coin_shape(CX, 196, 14), hexc('f2c14e'))
    for (x, y) in ((CX - 130, 70), (CX + 128, 60)):  # verdigris flakes
        c.draw(circle(x, y, 6), JADE_LIGHT, 0.6)


def m_b_2(c):  # spore queen
    ground(c, 298, 150)
    for k, (x, h) in enumerate(((-100, 70), (96, 84), (-60, 46), (120, 50))):
        c.ink(box(CX + x, 296 - h / 2, 8, h / 2, 4), hexc('e8dcc0'), 3)
        c.ink(subtract(ellipse(CX + x, 296 - h, 28, 22), box(CX + x, 296 - h + 18, 30, 16)),
              hexc('7e4a8e') if k % 2 else hexc('9a5a3a'), 3)
    stem = polygon(bezier((CX - 50, 294), (CX - 60, 200), (CX - 40, 140), n=10) +
                   bezier((CX + 40, 140), (CX + 60, 200), (CX + 50, 294), n=10))
    body(c, stem, hexc('e6d8b8'))
    c.ink(polygon([(CX - 48, 176), (CX - 90, 160), (CX - 100, 176), (CX - 50, 196)]), hexc('e6d8b8'), 4)
    c.ink(polygon([(CX + 48, 176), (CX + 90, 160), (CX + 100, 176), (CX + 50, 196)]), hexc('e6d8b8'), 4)
    for sx in (-1, 1):
        eye(c, CX + sx * 20, 210, 11, hexc('8e2a4a'), hexc('fff2c0'), 3)
    c.ink(ellipse(CX, 248, 16, 9), INK, 0)
    cap = subtract(ellipse(CX, 132, 150, 100), box(CX, 214, 160, 60))
    body(c, cap, hexc('6e3a7e'))
    for (dx, dy, r) in ((-90, 120, 18), (-34, 80, 15), (30, 92, 20), (94, 118, 15), (0, 130, 10), (-120, 150, 9),
                        (126, 150, 9)):
        c.ink(circle(CX + dx, dy, r), hexc('c9a6d6'), 3)
    c.ink(polygon([(CX - 38, 40), (CX - 30, 12), (CX - 14, 30), (CX, 6), (CX + 14, 30), (CX + 30, 12), (CX + 38, 40)]),
          GOLD_LIGHT, 3.5)
    for k in range(12):
        a = k * 0.52
        c.draw(circle(CX + math.cos(a) * (130 + (k % 3) * 14), 150 + math.sin(a) * 120, 4 + (k % 2) * 2),
               hexc('d8e06a'), 0.55)


PORTRAITS = {
    'Art/Player/Player': player,
    'Art/Monster/M_N_1': m_n_1, 'Art/Monster/M_N_2': m_n_2, 'Art/Monster/M_N_3': m_n_3,
    'Art/Monster/M_N_4': m_n_4, 'Art/Monster/M_N_5': m_n_5, 'Art/Monster/M_N_6': m_n_6,
    'Art/Monster/M_N_7': m_n_7, 'Art/Monster/M_N_8': m_n_8,
    'Art/Monster/M_H_1': m_h_1, 'Art/Monster/M_H_M1': m_h_m1, 'Art/Monster/M_H_M2': m_h_m2,
    'Art/Monster/M_H_M3': m_h_m3, 'Art/Monster/M_H_3': m_h_3, 'Art/Monster/M_H_4': m_h_4,
    'Art/Monster/M_B_1': m_b_1, 'Art/Monster/M_B_2': m_b_2,
}


def build(out_root, only=None):
    written = []
    for path, fn in PORTRAITS.items():
        if only and path not in only:
            continue
        os.makedirs(os.path.join(out_root, os.path.dirname(path)), exist_ok=True)
        c = Canvas(S, S, ss=2)
        fn(c)
        p = os.path.join(out_root, path + '.png')
        c.save(p)
        written.append(p)
    return written
