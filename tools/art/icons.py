"""Buff icons: a 128x128 paper medallion with an ink rim, tinted by whether the buff helps (jade),
harms (vermilion) or is a monster's trait (indigo), and one glyph per buff."""
import math
import os

from glyphs import *  # noqa: F401,F403
from raster import Canvas, bezier, box, circle, ellipse, polygon, polyline, ring, segment, star, subtract, union

SIZE = 128
C = 64

GOOD, BAD, TRAIT = JADE, RED, INDIGO


def medallion(c, col):
    c.draw(circle(C, C + 2, 59), INK, 0.25, soft=3)  # soft drop shadow
    c.ink(circle(C, C, 58), tint(col, 0.35), 4.5)
    c.draw(circle(C, C, 50), tint(col, 0.78))
    c.draw(ring(C, C, 50, 2.2), shade(col, 0.15), 0.9)
    # a faint brush wash across the top left, like ink soaking into paper
    c.draw(ellipse(C - 14, C - 18, 30, 18), WHITE, 0.28, soft=10)


def g_power(c):
    draw_sword(c, C, C + 18, 78, 12, -math.pi / 2, WHITE, RED)
    c.ink(chevron(C - 26, C + 8, 9, 3.2), RED_LIGHT, 2)
    c.ink(chevron(C + 26, C + 8, 9, 3.2), RED_LIGHT, 2)


def g_shield(c):
    c.ink(shield(C, C, 62, 70), SKY, 4)
    c.ink(shield(C, C - 2, 40, 46), tint(INDIGO, 0.3), 2.5)
    c.draw(segment(C, C - 22, C, C + 20, 2.2), WHITE, 0.8)


def g_recover(c):
    c.ink(heart(C, C + 2, 30), RED_LIGHT, 4)
    c.ink(union(box(C, C - 2, 5, 15, 1.5), box(C, C - 2, 15, 5, 1.5)), WHITE, 2.5)
    for dx, dy in ((-34, -28), (34, -26)):
        c.ink(union(box(C + dx, C + dy, 2.2, 7, 1), box(C + dx, C + dy, 7, 2.2, 1)), JADE_LIGHT, 1.5)


def g_blood(c):
    c.ink(drop(C, C + 12, 24), BLOOD, 4)
    c.draw(ellipse(C - 9, C + 6, 5, 9), RED_LIGHT, 0.8)
    c.ink(drop(C + 34, C + 30, 6), BLOOD, 2)


def g_slowly(c):
    c.ink(union(ellipse(C + 2, C + 26, 40, 9), circle(C - 34, C + 18, 8)), tint(POISON, 0.3), 3.5)
    c.draw(segment(C - 36, C + 11, C - 40, C - 2, 1.4), INK)
    c.draw(segment(C - 31, C + 11, C - 30, C - 1, 1.4), INK)
    c.ink(circle(C + 6, C + 2, 24), hexc('c9955a'), 4)
    for r, w in ((16, 3), (8, 3)):
        c.draw(ring(C + 6 - (16 - r) * 0.15, C + 2, r, w, -math.pi, math.pi * 0.6), shade(BROWN, 0.3))


def g_fastly(c):
    for dx, col in ((-14, tint(SKY, 0.3)), (14, JADE_LIGHT)):
        c.ink(polygon([(C + dx - 16, C - 30), (C + dx + 2, C - 30), (C + dx + 24, C), (C + dx + 2, C + 30),
                       (C + dx - 16, C + 30), (C + dx + 6, C)]), col, 3.5)
    for dy in (-16, 0, 16):
        c.draw(segment(C - 50, C + dy, C - 36, C + dy, 2.2, 0.6), INK, 0.8)


def g_losecoins(c):
    draw_coin(c, C - 8, C - 6, 24)
    c.ink(arrow(C + 28, C - 22, C + 28, C + 30, 7), RED, 2.5)
    draw_coin(c, C - 20, C + 34, 9, 2)


def g_getcoins(c):
    c.ink(polygon(bezier((C - 40, C + 40), (C - 44, C + 6), (C - 20, C + 8), n=8) +
                  bezier((C - 20, C + 8), (C + 10, C + 18), (C + 34, C + 20), n=8)[1:] +
                  [(C + 34, C + 34), (C - 4, C + 44)]), hexc('e5c29c'), 3.5)
    draw_coin(c, C + 2, C - 16, 20)
    c.ink(star(C + 32, C - 34, 9, 3.5, 4), GOLD_LIGHT, 2)


def g_conbleeding(c):
    c.ink(drop(C - 4, C + 14, 24), hexc('b6a23d'), 4)
    c.ink(circle(C - 10, C + 10, 7), hexc('e2d27a'), 2)
    c.ink(circle(C + 6, C + 22, 4.5), hexc('e2d27a'), 2)
    c.ink(circle(C + 30, C - 10, 7), hexc('b6a23d'), 2.5)
    c.ink(circle(C + 36, C - 28, 4.5), hexc('b6a23d'), 2)


def g_confreezing(c):
    snowflake(c, C, C, 40, INK, 9)
    snowflake(c, C, C, 40, ICE, 5)
    c.ink(regular(C, C, 9, 6), WHITE, 2)


def g_fragile(c):
    s = shield(C, C, 60, 70)
    crack = polygon([(C - 6, C - 40), (C + 6, C - 12), (C - 6, C + 2), (C + 8, C + 40), (C + 14, C + 40),
                     (C + 2, C + 2), (C + 14, C - 12), (C + 4, C - 40)])
    c.ink(subtract(s, crack), tint(STONE, 0.15), 4)
    c.draw(crack, INK, 0.9)


def g_strong(c):
    m = mountain(C, C + 6, 42)
    c.ink(m, tint(JADE, 0.1), 4)
    c.draw(polygon([(C - 10.5, C - 23.4), (C - 20, C - 7), (C - 4, C - 12)]), WHITE, 0.9)
    c.draw(polygon([(C + 19, C - 4.5), (C + 12, C + 6), (C + 26, C + 4)]), WHITE, 0.9)


def g_thorns(c):
    vine = ring(C, C, 30, 7)
    c.ink(vine, hexc('6b8a3a'), 3)
    for k in range(8):
        a = k * math.pi / 4 + 0.2
        bx, by = C + math.cos(a) * 33, C + math.sin(a) * 33
        tx, ty = C + math.cos(a + 0.25) * 48, C + math.sin(a + 0.25) * 48
        p = (C + math.cos(a + 0.35) * 31, C + math.sin(a + 0.35) * 31)
        c.ink(polygon([(bx, by), (tx, ty), p]), hexc('a7c060'), 2.2)
    c.ink(circle(C, C, 12), RED_LIGHT, 3)


def g_sukblud(c):
    fang = polygon(bezier((C - 30, C - 34), (C - 26, C + 6), (C - 6, C + 24), n=10) +
                   bezier((C - 6, C + 24), (C - 8, C - 6), (C + 2, C - 34), n=10)[1:])
    c.ink(fang, WHITE, 4)
    fang2 = polygon(bezier((C + 6, C - 34), (C + 10, C - 4), (C + 22, C + 12), n=10) +
                    bezier((C + 22, C + 12), (C + 22, C - 8), (C + 30, C - 34), n=10)[1:])
    c.ink(fang2, WHITE, 4)
    c.ink(box(C, C - 38, 38, 7, 3), RED_LIGHT, 3)
    c.ink(drop(C - 4, C + 40, 7), BLOOD, 2.5)


def g_believe(c):
    for k, a in enumerate((-1.15, -0.6, 0.0, 0.6, 1.15)):
        L = 30 - abs(a) * 6
        cx, cy = C + math.sin(a) * L * 0.8, C + 16 - math.cos(a) * L * 0.8
        petal = ellipse(cx, cy, 9.5, L * 0.75)
        rot = _rotated(petal, cx, cy, a)
        c.ink(rot, tint(hexc('d98aa0'), 0.2 + abs(a) * 0.15), 2.8)
    c.ink(ellipse(C, C + 36, 36, 7), tint(JADE, 0.2), 3)


def _rotated(shape, cx, cy, a):
    f, bb = shape
    ca, sa = math.cos(-a), math.sin(-a)
    r = max(bb[2] - bb[0], bb[3] - bb[1])

    def d(x, y):
        dx, dy = x - cx, y - cy
        return f(cx + dx * ca - dy * sa, cy + dx * sa + dy * ca)
    return d, (cx - r, cy - r, cx + r, cy + r)


def g_moon(c):
    c.ink(moon(C - 4, C, 36), hexc('d9dcec'), 4)
    c.draw(circle(C - 22, C + 6, 5), tint(INDIGO, 0.6), 0.7)
    c.draw(circle(C - 14, C - 16, 3.5), tint(INDIGO, 0.6), 0.7)
    c.ink(star(C + 26, C + 22, 7, 2.8, 4), WHITE, 1.8)


def g_sun(c):
    sun(c, C, C, 24, 3.5)


def g_prepare(c):
    card_stack(c, C - 4, C + 4, 54, 3.5)
    c.ink(union(box(C + 30, C - 30, 4, 13, 1.5), box(C + 30, C - 30, 13, 4, 1.5)), JADE_LIGHT, 2.5)


def g_godstrike(c):
    c.ink(cloud(C, C - 26, 30), WHITE, 3)
    c.ink(bolt(C + 2, C + 14, 36), GOLD_LIGHT, 3.5)
    c.ink(star(C - 30, C + 30, 8, 3, 4), GOLD_LIGHT, 2)


def g_charging(c):
    for k in range(3):
        a0 = k * 2 * math.pi / 3
        c.draw(ring(C, C, 34 - k * 1.5, 7, a0, a0 + 1.6), tint(GOLD, 0.1), 1.0)
        c.draw(ring(C, C, 34 - k * 1.5, 2, a0, a0 + 1.6), INK, 0.9)
    c.ink(circle(C, C, 17), GOLD_LIGHT, 3.5)
    c.draw(circle(C - 5, C - 5, 6), WHITE, 0.9)


def g_poisoning(c):
    c.ink(gourd(C, C + 4, 34), POISON, 4)
    c.ink(box(C, C - 38, 6, 5, 2), BROWN, 2.5)
    c.draw(segment(C - 6, C - 34, C + 14, C - 44, 2.2), INK)
    for dx, dy, r in ((-10, 22, 5), (8, 10, 3.5), (4, 30, 3)):
        c.draw(circle(C + dx, C + dy, r), JADE_LIGHT, 0.9)


def g_weak(c):
    blade, hilt = sword(C - 8, C + 22, 70, 11, -math.pi / 2 + 0.3)
    c.ink(subtract(blade, box(C - 2, C - 6, 30, 4)), STONE, 3)
    c.ink(hilt, GREY, 3)
    c.ink(arrow(C + 30, C - 22, C + 30, C + 28, 7), RED, 2.5)


def g_patience(c):
    c.ink(ellipse(C + 28, C + 8, 11, 9), hexc('9bbf7a'), 3)
    for fx in (-26, 18):
        c.ink(ellipse(C + fx, C + 24, 8, 6), hexc('9bbf7a'), 2.5)
    shell = subtract(ellipse(C - 4, C + 8, 36, 30), box(C - 4, C + 32, 40, 12))
    c.ink(shell, hexc('5f7f45'), 4)
    c.ink(regular(C - 4, C, 10, 6, 0), hexc('8fb068'), 2)
    for a in range(6):
        t = a * math.pi / 3
        c.draw(segment(C - 4 + math.cos(t) * 10, C + math.sin(t) * 10, C - 4 + math.cos(t) * 22,
                       C + math.sin(t) * 18, 1.2), INK)


def g_temporaryforce(c):
    draw_sword(c, C - 6, C + 20, 72, 11, -math.pi / 2, tint(RED_LIGHT, 0.6), GOLD)
    hourglass(c, C + 28, C + 18, 34, 0.2, 0.7)


def g_burning(c):
    c.ink(flame(C, C + 4, 30), hexc('e0682f'), 4)
    c.draw(flame(C + 2, C + 14, 15), GOLD_LIGHT)
    c.ink(box(C, C + 42, 30, 3.5, 2), BROWN, 2)


def g_bothloss(c):
    draw_sword(c, C + 26, C + 26, 76, 10, -math.pi * 0.75)
    draw_sword(c, C - 26, C + 26, 76, 10, -math.pi * 0.25, WHITE, RED)
    c.ink(star(C, C - 4, 11, 4, 6), RED_LIGHT, 2)


def g_depressive(c):
    c.ink(cloud(C, C - 12, 34), hexc('9a9fae'), 4)
    for dx in (-22, 0, 22):
        c.ink(segment(C + dx + 4, C + 20, C + dx - 4, C + 40, 2.5, 1.5), SKY, 1.5)


def g_bloodshield(c):
    c.ink(shield(C, C, 62, 70), tint(RED_LIGHT, 0.35), 4)
    c.ink(drop(C, C + 8, 13), BLOOD, 3)


def _doctrine(c, n):
    c.ink(box(C, C + 4, 34, 40, 4), hexc('7d2a2a'), 4)
    c.ink(box(C + 2, C + 4, 27, 34, 2), WHITE, 2)
    c.ink(drop(C + 2, C + 2, 10), BLOOD, 2.5)
    for k in range(n):
        x = C + 2 + (k - (n - 1) / 2) * 9
        c.ink(box(x, C + 28, 2.2, 6), INK, 0)


def g_blooddoctrine1(c):
    _doctrine(c, 1)


def g_blooddoctrine2(c):
    _doctrine(c, 2)


def g_blooddoctrine3(c):
    _doctrine(c, 3)


def g_consolidate(c):
    for (x, y, w) in ((C - 20, C + 28, 18), (C + 18, C + 28, 18), (C, C + 2, 18), (C, C - 26, 14)):
        c.ink(box(x, y, w, 11, 3), tint(STONE, 0.1 if y > C else 0.3), 3.5)
    c.ink(chevron(C, C - 44, 9, 3.5), JADE, 1.5)


def g_callingbloodlight(c):
    c.ink(drop(C - 12, C + 14, 22), BLOOD, 4)
    c.ink(bolt(C + 20, C - 4, 30), GOLD_LIGHT, 3.5)


def g_hallucinogenic(c):
    mushroom(c, C, C + 4, 40)
    for k in range(3):
        c.draw(ring(C + 30, C - 36, 3 + k * 3.5, 1.6, 0, math.pi * 1.4), PURPLE, 0.8)


def g_intentiontoflee(c):
    c.ink(box(C - 18, C + 4, 20, 38, 3), BROWN, 4)
    c.draw(box(C - 18, C + 4, 13, 31, 2), INK, 0.85)
    c.ink(arrow(C - 14, C + 4, C + 44, C + 4, 8), JADE_LIGHT, 2.5)


def g_petrochemical(c):
    rock = polygon([(C - 40, C + 30), (C - 34, C - 8), (C - 14, C - 32), (C + 16, C - 30), (C + 38, C - 4),
                    (C + 42, C + 30)])
    c.ink(rock, STONE, 4)
    c.draw(polyline([(C - 14, C - 32), (C - 4, C - 4), (C - 20, C + 12)], 1.6), INK, 0.9)
    c.draw(polyline([(C + 16, C - 30), (C + 10, C + 2), (C + 24, C + 20)], 1.6), INK, 0.9)
    c.draw(polygon([(C - 30, C - 6), (C - 14, C - 26), (C - 10, C - 10)]), WHITE, 0.45)


def g_collect(c):
    c.ink(union(ellipse(C, C + 14, 34, 30), polygon([(C - 14, C - 14), (C + 14, C - 14), (C + 24, C - 34),
                                                     (C - 24, C - 34)])), hexc('b98a4c'), 4)
    c.ink(box(C, C - 15, 17, 4, 2), RED, 2.5)
    draw_coin(c, C, C + 16, 14, 2.5)


def g_treasure(c):
    chest(c, C, C + 6, 40, 3.5)
    c.ink(star(C - 30, C - 36, 8, 3, 4), GOLD_LIGHT, 2)
    c.ink(star(C + 34, C - 30, 6, 2.4, 4), GOLD_LIGHT, 1.6)


def g_fair(c):
    scales(c, C, C + 2, 40, 3.5)


def g_guidance(c):
    c.ink(star(C, C, 42, 11, 4), GOLD_LIGHT, 3.5)
    c.ink(star(C, C, 26, 7, 4, rot=-math.pi / 4), tint(SKY, 0.2), 2.5)
    c.ink(circle(C, C, 6), WHITE, 2)


def g_electricleakage(c):
    c.ink(bolt(C, C, 40), hexc('f0dc5a'), 4)
    for a in (0.6, 2.4, 3.9, 5.5):
        x, y = C + math.cos(a) * 38, C + math.sin(a) * 36
        c.draw(polyline([(x - 5, y - 4), (x, y + 1), (x + 5, y - 3)], 1.6), SKY)


def g_aging(c):
    hourglass(c, C - 8, C, 74, 0.05, 0.9, col=GREY, w=3.5)
    c.ink(segment(C + 30, C - 30, C + 26, C + 40, 3.2), BROWN, 2)
    c.draw(ring(C + 38, C - 30, 8, 5.5, math.pi, 2 * math.pi), BROWN)
    c.draw(ring(C + 38, C - 30, 8, 1.5, math.pi, 2 * math.pi), INK, 0.0)


def g_sporeinfection(c):
    for (dx, dy, r) in ((-18, -14, 14), (14, -20, 11), (18, 12, 15), (-14, 20, 11), (0, 0, 9), (-34, 4, 6),
                        (34, -4, 5), (0, -38, 6), (4, 38, 5)):
        c.ink(circle(C + dx, C + dy, r), tint(POISON, 0.25 if r > 10 else 0.5), 2.6)
        if r > 8:
            c.draw(circle(C + dx - r * 0.3, C + dy - r * 0.3, r * 0.25), WHITE, 0.8)


def g_heartbroken(c):
    h = heart(C, C + 2, 32)
    gap = polygon([(C - 2, C - 22), (C + 4, C - 8), (C - 4, C + 4), (C + 4, C + 16), (C, C + 34),
                   (C + 6, C + 34), (C + 10, C + 16), (C + 2, C + 4), (C + 10, C - 8), (C + 4, C - 22)])
    c.ink(subtract(h, gap), hexc('9a3f52'), 4)


def g_switch(c):
    for a0, col in ((math.pi * 1.1, SKY), (math.pi * 0.1, RED_LIGHT)):
        c.ink(ring(C, C, 30, 9, a0, a0 + math.pi * 0.75), col, 2.5)
        a = a0 + math.pi * 0.75
        hx, hy = C + math.cos(a) * 30, C + math.sin(a) * 30
        tx, ty = -math.sin(a), math.cos(a)
        px, py = math.cos(a), math.sin(a)
        c.ink(polygon([(hx + tx * 14, hy + ty * 14), (hx + px * 13, hy + py * 13), (hx - px * 13, hy - py * 13)]),
              col, 2.5)


# buff name's icon file -> (colour of the medallion, glyph)
ICONS = {
    'icon_buff_power': (GOOD, g_power),
    'icon_buff_shield': (GOOD, g_shield),
    'icon_buff_recover': (GOOD, g_recover),
    'icon_buff_blood': (BAD, g_blood),
    'icon_buff_slowly': (BAD, g_slowly),
    'icon_buff_fastly': (GOOD, g_fastly),
    'icon_buff_losecoins': (BAD, g_losecoins),
    'icon_buff_getcoins': (GOOD, g_getcoins),
    'icon_buff_conbleeding': (BAD, g_conbleeding),
    'icon_buff_confreezing': (BAD, g_confreezing),
    'icon_buff_fragile': (BAD, g_fragile),
    'icon_buff_strong': (GOOD, g_strong),
    'icon_buff_thorns_of_retaliation': (GOOD, g_thorns),
    'icon_buff_sukblud': (GOOD, g_sukblud),
    'icon_buff_believe': (GOOD, g_believe),
    'icon_buff_moon': (TRAIT, g_moon),
    'icon_buff_sun': (GOOD, g_sun),
    'icon_buff_prepare': (GOOD, g_prepare),
    'icon_buff_Godstrike': (GOOD, g_godstrike),
    'icon_buff_charging': (GOOD, g_charging),
    'icon_buff_poisoning': (BAD, g_poisoning),
    'icon_buff_weak': (BAD, g_weak),
    'icon_buff_patience': (GOOD, g_patience),
    'icon_buff_Temporaryforce': (GOOD, g_temporaryforce),
    'icon_buff_burning': (BAD, g_burning),
    'icon_buff_bothloss': (TRAIT, g_bothloss),
    'icon_buff_depressive': (TRAIT, g_depressive),
    'icon_buff_bloodshield': (GOOD, g_bloodshield),
    'icon_buff_blooddoctrine1': (GOOD, g_blooddoctrine1),
    'icon_buff_blooddoctrine2': (GOOD, g_blooddoctrine2),
    'icon_buff_blooddoctrine3': (GOOD, g_blooddoctrine3),
    'icon_buff_consolidate': (GOOD, g_consolidate),
    'icon_buff_Callingbloodlight': (GOOD, g_callingbloodlight),
    'icon_buff_hallucinogenic': (TRAIT, g_hallucinogenic),
    'icon_buff_intentiontoflee': (TRAIT, g_intentiontoflee),
    'icon_buff_petrochemical': (TRAIT, g_petrochemical),
    'icon_buff_collect': (TRAIT, g_collect),
    'icon_buff_treasure': (TRAIT, g_treasure),
    'icon_buff_fair': (TRAIT, g_fair),
    'icon_buff_guidance': (TRAIT, g_guidance),
    'icon_buff_electricleakage': (BAD, g_electricleakage),
    'icon_buff_aging': (BAD, g_aging),
    'icon_buff_sporeinfection': (BAD, g_sporeinfection),
    'icon_buff_heartbroken': (BAD, g_heartbroken),
    'icon_buff_switch': (TRAIT, g_switch),
}


def build(out_root, only=None):
    folder = os.path.join(out_root, 'Art/UI/sprites/icon_buff')
    os.makedirs(folder, exist_ok=True)
    written = []
    for name, (col, glyph) in ICONS.items():
        if only and name not in only:
            continue
        c = Canvas(SIZE, SIZE, ss=2)
        medallion(c, col)
        glyph(c)
        path = os.path.join(folder, name + '.png')
        c.save(path)
        written.append(path)
    return written
