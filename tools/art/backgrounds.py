"""Full-screen 1920x1080 backgrounds in ink-wash landscape style (the battle, the map, the start menu, the
closing text, the shop room), plus the nine adventure pictures, one for each event.

Mountain ranges are height fields (one ridge height per column, dark at the crest and fading into mist
below), which keeps a full-screen picture cheap to render in pure Python."""
import math
import os
import random

from glyphs import *  # noqa: F401,F403
from raster import Canvas, Grid, box, circle, clamp, ellipse, polygon, polyline, ring, segment, star

BW, BH = 1920, 1080


def fill_sky(c, top, bottom, seed, grain=0.018):
    g = Grid(seed, c.W + 8, c.H + 8, 7)
    g2 = Grid(seed + 1, c.W + 8, c.H + 8, 90)
    W, H = c.W, c.H
    R, G, B, A = c.r, c.g, c.b, c.a
    for y in range(H):
        t = y / (H - 1)
        br, bg, bb = (top[0] + (bottom[0] - top[0]) * t, top[1] + (bottom[1] - top[1]) * t,
                      top[2] + (bottom[2] - top[2]) * t)
        row = y * W
        for x in range(W):
            v = (g.sample(x, y) - 0.5) * grain + (g2.sample(x, y) - 0.5) * grain * 2.5
            i = row + x
            R[i] = br + v
            G[i] = bg + v
            B[i] = bb + v * 0.8
            A[i] = 1.0


def heights(seed, w, base, amp, octaves=5, rough=0.5, cell=480):
    rng = random.Random(seed)
    out = [0.0] * w
    a = amp
    c = cell
    for _ in range(octaves):
        n = int(w / c) + 3
        vals = [rng.random() - 0.5 for _ in range(n)]
        for x in range(w):
            f = x / c
            i = int(f)
            t = f - i
            t = t * t * (3 - 2 * t)
            out[x] += (vals[i] + (vals[i + 1] - vals[i]) * t) * a
        a *= rough
        c /= 2.2
    return [base + v for v in out]


def ridge(c, hs, crest, mist, fade_len, alpha=1.0, seed=0, streaks=True):
    """Fill below the height field; colour goes from crest at the ridge to mist fade_len below it,
    while opacity falls off too, so each range dissolves into the one behind."""
    W, H = c.W, c.H
    R, G, B, A = c.r, c.g, c.b, c.a
    g = Grid(seed + 77, W + 8, 40, 3.0)
    for x in range(W):
        h = hs[x]
        dh = abs(hs[min(W - 1, x + 1)] - hs[max(0, x - 1)]) / 2
        soft = max(1.0, dh)
        y0 = max(0, int(h) - int(soft) - 1)
        # vertical texture strokes (texture strokes of ink painting) vary the darkness by column
        tex = (g.sample(x, 10) - 0.5) * 0.5 if streaks else 0.0
        for y in range(y0, H):
            cov = (y + 0.5 - h) / soft + 0.5
            if cov <= 0:
                continue
            if cov > 1:
                cov = 1.0
            t = (y - h) / fade_len
            if t < 0:
                t = 0.0
            tt = t * (1 + tex)
            if tt > 1:
                tt = 1.0
            cr = crest[0] + (mist[0] - crest[0]) * tt
            cg = crest[1] + (mist[1] - crest[1]) * tt
            cb = crest[2] + (mist[2] - crest[2]) * tt
            a = cov * alpha * (1.0 - 0.85 * (t if t < 1 else 1.0))
            if a <= 0.003:
                if t >= 1:
                    break
                continue
            i = y * W + x
            u = 1 - a
            R[i] = cr * a + R[i] * u
            G[i] = cg * a + G[i] * u
            B[i] = cb * a + B[i] * u


def mist_band(c, y, half, col, alpha, seed):
    g = Grid(seed, c.W + 8, 40, 160)
    W = c.W
    R, G, B = c.r, c.g, c.b
    for yy in range(max(0, int(y - half * 2)), min(c.H, int(y + half * 2))):
        k = math.exp(-((yy - y) / half) ** 2) * alpha
        for x in range(W):
            a = k * (0.4 + 0.6 * g.sample(x, 10))
            i = yy * W + x
            u = 1 - a
            R[i] = col[0] * a + R[i] * u
            G[i] = col[1] * a + G[i] * u
            B[i] = col[2] * a + B[i] * u


def pine(c, x, y, s, col=INK, alpha=0.9):
    """A leaning pine: a tapering trunk with flat needle pads branching to alternate sides."""
    trunk = [(x, y), (x + s * 0.06, y - s * 0.45), (x - s * 0.05, y - s * 0.8), (x + s * 0.02, y - s)]
    c.draw(polyline(trunk, s * 0.045, s * 0.018), col, alpha)
    for k in range(5):
        side = 1 if k % 2 == 0 else -1
        yy = y - s * 0.42 - k * s * 0.13
        L = s * (0.36 - k * 0.05)
        px = x + side * L * 0.75
        c.draw(segment(x, yy + s * 0.03, px, yy, s * 0.014), col, alpha)
        c.draw(ellipse(px, yy - s * 0.01, L * 0.7, s * 0.045), col, alpha * 0.75)
        c.draw(ellipse(px - side * L * 0.1, yy - s * 0.03, L * 0.45, s * 0.03), col, alpha * 0.5)


def vignette(c, strength=0.25):
    W, H = c.W, c.H
    R, G, B = c.r, c.g, c.b
    cx, cy = W / 2, H / 2
    for y in range(H):
        dy = (y - cy) / cy
        row = y * W
        for x in range(W):
            dx = (x - cx) / cx
            k = (dx * dx + dy * dy) * 0.5
            if k <= 0.35:
                continue
            f = 1 - strength * min(1.0, (k - 0.35) / 0.65)
            i = row + x
            R[i] *= f
            G[i] *= f
            B[i] *= f


def birds(c, x, y, n, seed, col=INK):
    rng = random.Random(seed)
    for _ in range(n):
        bx, by, s = x + rng.uniform(-120, 120), y + rng.uniform(-50, 50), rng.uniform(7, 13)
        c.draw(polyline([(bx - s, by - s * 0.3), (bx - s * 0.3, by - s * 0.35), (bx, by)], 1.6, 1.0), col, 0.8)
        c.draw(polyline([(bx, by), (bx + s * 0.3, by - s * 0.35), (bx + s, by - s * 0.3)], 1.0, 1.6), col, 0.8)


def seal(c, x, y, s):
    """A vermilion seal with abstract white strokes (no script)."""
    c.draw(box(x, y, s, s, s * 0.08), RED, 0.9)
    k = s * 0.55
    for pts in (((x - k, y - k * 0.6), (x + k * 0.1, y - k * 0.6)), ((x - k * 0.45, y - k), (x - k * 0.45, y + k)),
                ((x + k * 0.3, y - k), (x + k * 0.3, y + k * 0.2), (x + k, y + k * 0.2)),
                ((x - k, y + k * 0.5), (x + k * 0.1, y + k * 0.5)), ((x + k * 0.65, y - k * 0.6), (x + k * 0.65, y + k))):
        c.draw(polyline(list(pts), s * 0.07), PAPER, 0.95)


def pavilion(c, x, y, s, col=INK, alpha=0.85):
    c.draw(polygon([(x - s, y - s * 0.55), (x - s * 0.55, y - s * 0.8), (x + s * 0.55, y - s * 0.8),
                    (x + s, y - s * 0.55), (x + s * 0.6, y - s * 0.62), (x - s * 0.6, y - s * 0.62)]), col, alpha)
    for k in (-0.45, 0.45):
        c.draw(box(x + k * s, y - s * 0.3, s * 0.04, s * 0.3), col, alpha)
    c.draw(box(x, y, s * 0.7, s * 0.04), col, alpha)
    c.draw(segment(x, y - s * 0.8, x, y - s * 0.98, s * 0.03), col, alpha)


def battle_bg():
    c = Canvas(BW, BH, ss=1)
    fill_sky(c, hexc('e9dfc8'), hexc('f4ecda'), 11)
    c.draw(circle(1450, 250, 90), hexc('d9785a'), 0.75)
    c.draw(circle(1450, 250, 140), hexc('efb08a'), 0.25, soft=60)
    ridge(c, heights(1, BW, 430, 260), hexc('a7a8a0'), hexc('ede4d0'), 260, 0.8, 1)
    ridge(c, heights(2, BW, 560, 220, cell=380), hexc('7b8078'), hexc('ece2cc'), 220, 0.9, 2)
    mist_band(c, 640, 50, hexc('f6f0e2'), 0.7, 3)
    ridge(c, heights(3, BW, 700, 140, cell=300), hexc('4d524c'), hexc('e6dac0'), 160, 0.95, 3)
    birds(c, 700, 220, 6, 5)
    # the ground of the fight: a brushed earth band
    ridge(c, heights(4, BW, 830, 30, octaves=3, cell=600), hexc('8a7a5c'), hexc('d9c9a4'), 110, 1.0, 4, False)
    for x, s in ((90, 300), (230, 200), (1760, 340), (1640, 210)):
        pine(c, x, 900, s, INK, 0.85)
    vignette(c, 0.22)
    return c


def map_bg():
    c = Canvas(BW, BH, ss=1)
    fill_sky(c, hexc('efe3c6'), hexc('e9dab8'), 21, grain=0.025)
    # faint cartography: a winding river and mountain marks
    pts = [(230 + 130 * math.sin(t / 9.0) + t * 0.6, t * 12) for t in range(0, 92)]
    c.draw(polyline(pts, 18, 30), hexc('b8c7c0'), 0.55)
    c.draw(polyline(pts, 2.5), hexc('7f9a94'), 0.5)
    rng = random.Random(4)
    for _ in range(26):
        x, y, s = rng.uniform(80, BW - 80), rng.uniform(80, BH - 80), rng.uniform(26, 60)
        if abs(x - BW / 2) < 520:
            continue  # keep the middle calm under the rooms
        c.draw(polyline([(x - s, y + s * 0.4), (x - s * 0.2, y - s * 0.5), (x + s * 0.2, y),
                         (x + s * 0.5, y - s * 0.3), (x + s, y + s * 0.4)], 2.2), hexc('8a7658'), 0.45)
    for _ in range(14):
        x, y = rng.uniform(80, BW - 80), rng.uniform(80, BH - 80)
        if abs(x - BW / 2) < 520:
            continue
        pine(c, x, y, rng.uniform(40, 70), hexc('6f7a5a'), 0.45)
    # compass rose, bottom right
    c.draw(ring(1760, 930, 90, 3), hexc('8a7658'), 0.55)
    c.draw(star(1760, 930, 80, 14, 4), hexc('8a7658'), 0.45)
    c.draw(star(1760, 930, 50, 10, 4, rot=-math.pi / 4), hexc('a33a2a'), 0.4)
    # a darker border, as of an old chart
    c.draw(box(BW / 2, BH / 2, BW / 2 - 24, BH / 2 - 24, 8), hexc('8a7658'), 0.6, stroke=5)
    c.draw(box(BW / 2, BH / 2, BW / 2 - 40, BH / 2 - 40, 6), hexc('8a7658'), 0.4, stroke=2)
    return c


def start_bg():
    c = Canvas(BW, BH, ss=1)
    fill_sky(c, hexc('dcd6c6'), hexc('f3ead6'), 31)
    c.draw(circle(540, 330, 170), hexc('f7f1e2'), 0.9)
    c.draw(circle(540, 330, 260), hexc('fbf6ea'), 0.3, soft=120)
    ridge(c, heights(31, BW, 420, 320, cell=520), hexc('8f938c'), hexc('e9e2d0'), 300, 0.75, 31)
    mist_band(c, 600, 60, hexc('f7f2e6'), 0.75, 32)
    hs = heights(32, BW, 640, 260, cell=420)
    ridge(c, hs, hexc('545a54'), hexc('e8e0cc'), 260, 0.9, 32)
    # the pavilion and its pines stand on the highest crest of the middle range's right half
    px = min(range(1000, 1500), key=lambda x: hs[x])
    pavilion(c, px, hs[px] + 14, 110, INK, 0.85)
    for dx, s in ((150, 230), (-150, 170)):
        pine(c, px + dx, hs[px + dx] + 40, s, INK, 0.85)
    mist_band(c, 820, 50, hexc('f7f2e6'), 0.6, 33)
    ridge(c, heights(33, BW, 900, 120, cell=300), hexc('2e302c'), hexc('d9cfb8'), 160, 0.95, 33)
    pine(c, 160, 1000, 320, INK, 0.85)
    birds(c, 1200, 260, 8, 9)
    seal(c, 1780, 140, 44)
    vignette(c, 0.18)
    return c


def gameover_bg():
    c = Canvas(BW, BH, ss=1)
    fill_sky(c, hexc('3a3440'), hexc('8a6e6a'), 41)
    c.draw(circle(1380, 360, 120), hexc('e8c8a0'), 0.9)
    c.draw(circle(1380, 360, 220), hexc('e8c8a0'), 0.2, soft=100)
    ridge(c, heights(41, BW, 520, 260), hexc('4a4450'), hexc('7a6468'), 280, 0.9, 41)
    mist_band(c, 720, 60, hexc('9a8484'), 0.5, 42)
    ridge(c, heights(42, BW, 760, 160, cell=300), hexc('1e1a20'), hexc('5a4a50'), 200, 0.95, 42)
    birds(c, 900, 300, 5, 43, hexc('1e1a20'))
    vignette(c, 0.35)
    return c


# ------------------------------------------------------------------ the shop room

def _lantern(c, x, y, s):
    """A red paper lantern hanging from (x, y) on a short cord."""
    c.draw(segment(x, y, x, y + s * 0.5, 1.2), INK, 0.9)
    c.ink(ellipse(x, y + s * 1.1, s * 0.5, s * 0.62), RED, 2)
    for k in (-0.22, 0.22):
        c.draw(ellipse(x + k * s, y + s * 1.1, s * 0.08, s * 0.56), shade(RED, 0.2), 0.6)
    c.ink(box(x, y + s * 0.5, s * 0.26, s * 0.07), GOLD, 1.5)
    c.ink(box(x, y + s * 1.7, s * 0.2, s * 0.07), GOLD, 1.5)
    c.draw(segment(x, y + s * 1.78, x, y + s * 2.05, s * 0.05), GOLD, 0.9)
    c.draw(ellipse(x, y + s * 1.1, s * 0.9, s * 1.0), GOLD_LIGHT, 0.18, soft=s * 0.6)


def _eave_roof(c, cx, top, half, depth, col):
    """A tiled roof whose eaves sweep up at both ends."""
    pts = [(cx - half * 0.62, top), (cx + half * 0.62, top)]
    pts += bezier((cx + half * 0.62, top), (cx + half * 0.8, top + depth * 0.7), (cx + half * 0.95, top + depth),
                  (cx + half * 1.08, top + depth * 0.78), n=8)[1:]
    pts += [(cx + half * 0.9, top + depth * 1.08)]
    pts += [(cx - half * 0.9, top + depth * 1.08)]
    pts += bezier((cx - half * 1.08, top + depth * 0.78), (cx - half * 0.95, top + depth), (cx - half * 0.8, top + depth * 0.7),
                  (cx - half * 0.62, top), n=8)[:-1]
    c.ink(polygon(pts), col, 3)
    for k in range(1, 9):
        x = cx - half * 0.62 + k * half * 1.24 / 9
        c.draw(segment(x, top + 3, x + (x - cx) * 0.12, top + depth * 0.98, 1.4), shade(col, 0.35), 0.7)
    c.draw(segment(cx - half * 0.66, top, cx + half * 0.66, top, 4), INK, 0.95)


def _inn(c, cx, ground, s):
    """A two-storey roadside inn: wooden walls, a latticed upper floor, a door with a curtain, lanterns."""
    wall = hexc('c9a97a')
    c.ink(box(cx, ground - s * 0.42, s * 0.8, s * 0.42, 2), wall, 3)          # ground floor
    c.ink(box(cx, ground - s * 1.12, s * 0.66, s * 0.26, 2), tint(wall, 0.15), 3)  # upper floor
    for k in range(-5, 6):
        c.draw(segment(cx + k * s * 0.11, ground - s * 1.36, cx + k * s * 0.11, ground - s * 0.88, 1.3), BROWN, 0.7)
    c.draw(segment(cx - s * 0.66, ground - s * 1.12, cx + s * 0.66, ground - s * 1.12, 1.3), BROWN, 0.7)
    _eave_roof(c, cx, ground - s * 0.96, s * 0.92, s * 0.2, hexc('4a4a4e'))
    _eave_roof(c, cx, ground - s * 1.62, s * 0.76, s * 0.26, hexc('4a4a4e'))
    for k in (-0.78, -0.3, 0.3, 0.78):
        c.ink(box(cx + k * s, ground - s * 0.42, s * 0.035, s * 0.42), BROWN, 2)
    c.ink(box(cx, ground - s * 0.3, s * 0.2, s * 0.3, 1), hexc('3a2a22'), 2)  # the doorway
    c.ink(box(cx, ground - s * 0.46, s * 0.2, s * 0.14, 1), tint(INDIGO, 0.2), 2)  # its curtain
    for k in (-0.55, 0.55):
        c.ink(box(cx + k * s, ground - s * 0.45, s * 0.13, s * 0.13, 1), hexc('f3e2b8'), 2)  # lit windows
        c.draw(segment(cx + k * s, ground - s * 0.58, cx + k * s, ground - s * 0.32, 1.2), BROWN, 0.8)
        c.draw(segment(cx + k * s - s * 0.13, ground - s * 0.45, cx + k * s + s * 0.13, ground - s * 0.45, 1.2), BROWN, 0.8)
    for k in (-0.62, 0.62):
        _lantern(c, cx + k * s, ground - s * 0.9, s * 0.1)
    # a pole with a plain cloth banner: the sign of an inn, read by its shape
    px = cx + s * 1.05
    c.ink(box(px, ground - s * 0.9, s * 0.025, s * 0.9), BROWN, 2)
    c.ink(polygon([(px - s * 0.01, ground - s * 1.7), (px - s * 0.3, ground - s * 1.66), (px - s * 0.29, ground - s * 1.0),
                   (px - s * 0.2, ground - s * 1.08), (px - s * 0.12, ground - s * 0.98), (px - s * 0.01, ground - s * 1.04)]),
          tint(RED, 0.1), 2)
    c.draw(box(px - s * 0.15, ground - s * 1.5, s * 0.07, s * 0.07, 2), GOLD_LIGHT, 0.8)
    c.ink(box(px, ground - s * 1.74, s * 0.05, s * 0.03), GOLD, 1.5)


def _stall(c, cx, ground, s):
    """A pedlar's stall: a striped awning on poles over a counter with bundles and a money jar."""
    for k in (-0.5, 0.5):
        c.ink(box(cx + k * s, ground - s * 0.35, s * 0.02, s * 0.35), BROWN, 2)
    stripes = 6
    for k in range(stripes):
        x0 = cx - s * 0.62 + k * s * 1.24 / stripes
        col = RED if k % 2 == 0 else PAPER
        c.ink(polygon([(x0, ground - s * 0.78), (x0 + s * 1.24 / stripes, ground - s * 0.78),
                       (x0 + s * 1.24 / stripes + s * 0.02, ground - s * 0.62), (x0 + s * 0.02, ground - s * 0.62)]), col, 1.6)
        c.ink(circle(x0 + s * 0.62 / stripes + s * 0.02, ground - s * 0.62, s * 0.05), col, 1.6)
    c.ink(box(cx, ground - s * 0.2, s * 0.6, s * 0.2, 2), hexc('8d6a45'), 3)
    c.draw(segment(cx - s * 0.6, ground - s * 0.3, cx + s * 0.6, ground - s * 0.3, 1.5), shade(BROWN, 0.3), 0.7)
    for k, col in ((-0.38, INDIGO), (-0.16, JADE), (0.08, GOLD)):
        c.ink(box(cx + k * s, ground - s * 0.46, s * 0.09, s * 0.06, 3), col, 2)
        c.draw(segment(cx + k * s, ground - s * 0.52, cx + k * s, ground - s * 0.4, 1.2), INK, 0.7)
    c.ink(gourd(cx + s * 0.36, ground - s * 0.5, s * 0.11), tint(RED, 0.25), 2)
    for k in range(3):
        draw_coin(c, cx + s * 0.5 - k * s * 0.045, ground - s * 0.43 - k * 3, s * 0.03, 1.5)


def shore_bg():
    c = Canvas(BW, BH, ss=1)
    fill_sky(c, hexc('ead7bd'), hexc('f5ecdb'), 51)
    c.draw(circle(1500, 210, 80), hexc('e08a5c'), 0.65)
    c.draw(circle(1500, 210, 150), hexc('f0b88e'), 0.22, soft=70)
    ridge(c, heights(51, BW, 380, 230), hexc('a9a49a'), hexc('efe5d2'), 260, 0.75, 51)
    ridge(c, heights(52, BW, 520, 180, cell=360), hexc('7e7f76'), hexc('ede3cf'), 220, 0.85, 52)
    mist_band(c, 600, 50, hexc('f7f0e2'), 0.65, 53)
    birds(c, 560, 260, 5, 54)
    # the yard: packed earth, and the road running down to the bottom edge
    ridge(c, heights(55, BW, 760, 24, octaves=3, cell=600), hexc('9d8a66'), hexc('dccba6'), 120, 1.0, 55, False)
    c.draw(polygon([(930, 772), (1010, 772), (1180, BH), (760, BH)]), hexc('e8dcc0'), 0.5, soft=30)
    # the inn stands behind the rest button (left), the pedlar's stall behind the merchant's (right)
    _inn(c, 500, 900, 360)
    _stall(c, 1460, 930, 380)
    for x, s in ((1110, 190), (1860, 300), (70, 240)):
        pine(c, x, 960, s, INK, 0.85)
    vignette(c, 0.2)
    return c


# ------------------------------------------------------------------ adventure pictures

AW, AH = 640, 360


def _backdrop(idx, top, bottom, ink, sun_at=None):
    c = Canvas(AW, AH, ss=1)
    fill_sky(c, top, bottom, 600 + idx)
    if sun_at:
        c.draw(circle(sun_at[0], sun_at[1], 30), hexc('d9785a'), 0.7)
    ridge(c, heights(610 + idx, AW, 150, 110, cell=200), mix(ink, bottom, 0.45), bottom, 120, 0.8, idx)
    ridge(c, heights(620 + idx, AW, 230, 50, cell=140), mix(ink, bottom, 0.2), mix(bottom, ink, 0.1), 90, 0.9, idx + 1)
    ridge(c, heights(630 + idx, AW, 300, 14, octaves=2, cell=300), hexc('8d7c5c'), hexc('d9c9a4'), 80, 0.9, idx + 2, False)
    return c


def _frame(c):
    c.draw(box(AW / 2, AH / 2, AW / 2 - 3, AH / 2 - 3, 2), INK, 0.9, stroke=4)
    return c


def _steam(c, x, y, h, seed, col=WHITE, alpha=0.55):
    rng = random.Random(seed)
    pts = [(x + 10 * math.sin(t * 0.9 + rng.uniform(0, 3)) * (t / 6), y - t * h / 8) for t in range(9)]
    c.draw(polyline(pts, 5, 12), col, alpha, soft=4)


def _pic_hot_spring():
    c = _backdrop(1, hexc('dfe3da'), hexc('f1eee2'), hexc('56625e'))
    pine(c, 70, 300, 170, INK, 0.85)
    pine(c, 590, 300, 130, INK, 0.8)
    c.ink(ellipse(330, 292, 190, 44), hexc('9fcdc4'), 3)
    c.draw(ellipse(310, 284, 120, 20), hexc('d2ece4'), 0.7)
    rng = random.Random(3)
    for k in range(12):
        a = k / 12 * 2 * math.pi
        x, y = 330 + math.cos(a) * 196, 292 + math.sin(a) * 48
        c.ink(ellipse(x, y, rng.uniform(20, 34), rng.uniform(12, 18)), mix(STONE, hexc('6b6a62'), rng.uniform(0, 0.6)), 2.5)
    for k, x in enumerate((240, 300, 360, 420)):
        _steam(c, x, 272, 150, 30 + k)
    return _frame(c)


def _die(c, x, y, s, pips):
    c.ink(box(x, y, s, s, s * 0.25), WHITE, 2)
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
             5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}
    for dx, dy in spots[pips]:
        c.draw(circle(x + dx * s * 0.5, y + dy * s * 0.5, s * 0.17), RED if pips in (1, 4) else INK)


def _pic_gamble():
    c = _backdrop(2, hexc('ead2c0'), hexc('f4e6d6'), hexc('7a5a4e'), sun_at=(520, 80))
    pine(c, 60, 305, 150, INK, 0.8)
    c.ink(ellipse(320, 300, 210, 40), hexc('c9a25a'), 3)  # the straw mat
    for k in range(-4, 5):
        c.draw(segment(320 + k * 44 - 10, 266, 320 + k * 44 + 10, 334, 1.2), shade(hexc('c9a25a'), 0.3), 0.6)
    c.ink(subtract(ellipse(250, 282, 62, 56), box(250, 320, 70, 38)), hexc('6a2a22'), 3)  # the dice cup
    c.draw(ellipse(232, 252, 22, 10), tint(hexc('6a2a22'), 0.35), 0.7)
    c.ink(ellipse(250, 284, 66, 10), hexc('4a1e1a'), 2.5)
    _die(c, 352, 288, 15, 4)
    _die(c, 396, 296, 15, 6)
    _die(c, 372, 262, 13, 1)
    for k in range(4):
        draw_coin(c, 450 + k * 10, 300 - k * 5, 12, 2)
    _lantern(c, 560, 120, 22)
    c.ink(box(560, 225, 3, 105), BROWN, 2)
    c.draw(segment(560, 120, 600, 120, 2), BROWN)
    return _frame(c)


def _pic_smoke():
    c = _backdrop(3, hexc('c9c4c6'), hexc('e7e0d8'), hexc('4e4a58'))
    c.draw(circle(110, 70, 26), hexc('f4efe0'), 0.9)
    pine(c, 600, 305, 170, INK, 0.85)
    c.draw(circle(250, 270, 120), hexc('f0a060'), 0.2, soft=50)
    for k in (-1, 1):
        c.ink(polygon([(180, 306 + k * 6), (184, 296 + k * 6), (320, 300 - k * 8), (318, 310 - k * 8)]), BROWN, 2.5)
    c.ink(flame(250, 256, 40), hexc('e0682f'), 3)
    c.draw(flame(250, 268, 20), GOLD_LIGHT, 0.9)
    for k in range(-3, 4):
        c.ink(ellipse(250 + k * 24, 312 - abs(k) * 2, 12, 7), mix(STONE, INK, 0.2), 2)
    # the woodcutter's long pipe on a stone, smoke curling out of its bowl
    c.ink(ellipse(460, 300, 62, 22), STONE, 3)
    c.draw(segment(376, 284, 508, 256, 4.2), hexc('3a2a22'))
    c.ink(box(512, 250, 11, 12, 2), hexc('5a3a28'), 2.5)
    c.draw(segment(368, 286, 386, 282, 4.6), GOLD)
    for k in range(3):
        _steam(c, 512 + k * 7, 236, 170 - k * 30, 60 + k, col=hexc('b0aab0'), alpha=0.55)
    for k in range(2):
        _steam(c, 240 + k * 18, 200, 130, 70 + k, col=hexc('d7d2d0'), alpha=0.4)
    return _frame(c)


def _pic_stele():
    c = _backdrop(4, hexc('d8e0dc'), hexc('eef0e6'), hexc('4e6a62'))
    pine(c, 80, 305, 160, INK, 0.85)
    c.ink(polygon([(262, 300)] + bezier((262, 120), (262, 70), (378, 70), (378, 120), n=10) + [(378, 300)]), STONE, 3)
    c.draw(ellipse(300, 120, 18, 40), tint(STONE, 0.35), 0.6)
    c.ink(box(320, 304, 80, 10, 3), shade(STONE, 0.25), 2.5)
    for k in range(3):  # the weathered marks, no writing
        c.draw(segment(300 + k * 20, 140, 300 + k * 20, 250, 1.6), shade(STONE, 0.35), 0.55)
    # a bronze censer on three legs with three sticks of incense
    bx, by = 450, 292
    for k in (-1, 0, 1):
        c.draw(segment(bx + k * 14, by, bx + k * 18, by + 14, 3), hexc('6a5a3a'))
    c.ink(subtract(ellipse(bx, by - 8, 34, 22), box(bx, by - 30, 40, 20)), hexc('8a7a4a'), 2.5)
    c.ink(box(bx, by - 12, 36, 4, 2), hexc('a8955a'), 2)
    for k in (-1, 0, 1):
        c.draw(segment(bx + k * 8, by - 14, bx + k * 11, by - 52, 1.3), hexc('a33a2a'))
        c.draw(circle(bx + k * 11, by - 52, 2), hexc('f0a060'))
        _steam(c, bx + k * 11, by - 54, 110, 40 + k, col=hexc('c9ccc6'), alpha=0.45)
    for k in range(9):
        x = 40 + k * 70
        c.draw(polyline([(x, 330), (x + 6, 306), (x + 10, 330)], 1.4), hexc('5a6a4a'), 0.7)
    return _frame(c)


def _pic_scales():
    c = _backdrop(5, hexc('e7dcc4'), hexc('f3ebd8'), hexc('6b706a'))
    c.ink(box(320, 312, 150, 16, 3), hexc('8d6a45'), 3)  # the counter
    scales(c, 320, 200, 110, 3)
    c.ink(heart(234, 178, 20), RED, 2.5)
    for k in range(3):
        draw_coin(c, 396 + (k - 1) * 18, 184 - (k == 1) * 10, 13, 2)
    pine(c, 580, 305, 150, INK, 0.8)
    pine(c, 60, 305, 120, INK, 0.75)
    return _frame(c)


def _pic_well():
    c = _backdrop(6, hexc('d8e0dc'), hexc('eef0e6'), hexc('4e6a62'), sun_at=(110, 70))
    x, y = 320, 300
    c.ink(box(x, y - 26, 70, 36, 5), STONE, 3)
    for k in range(-2, 3):
        c.draw(segment(x + k * 28, y - 60, x + k * 28, y + 8, 1.2), shade(STONE, 0.3), 0.6)
    c.ink(ellipse(x, y - 62, 70, 14), hexc('2e3432'), 3)
    for k in range(3):
        c.draw(circle(x - 20 + k * 18, y - 62 + (k % 2) * 3, 3), GOLD_LIGHT, 0.9)
    for k in (-1, 1):
        c.ink(box(x + k * 72, y - 120, 5, 62), BROWN, 2)
    c.ink(box(x, y - 184, 90, 8, 3), shade(BROWN, 0.15), 2.5)
    c.ink(box(x, y - 166, 26, 8, 4), BROWN, 2)
    c.draw(segment(x, y - 158, x, y - 100, 1.4), INK)
    c.ink(box(x, y - 92, 12, 10, 2), BROWN, 2)  # the bucket
    pine(c, 70, 305, 170, INK, 0.85)
    pine(c, 580, 305, 140, INK, 0.8)
    return _frame(c)


def _pic_mushrooms():
    c = _backdrop(7, hexc('dfe3d4'), hexc('f0efe2'), hexc('4e6048'))
    for x, s in ((60, 180), (150, 130), (560, 170)):
        pine(c, x, 310, s, INK, 0.85)
    rng = random.Random(7)
    ring_at = [(320 + math.cos(a) * 120, 300 + math.sin(a) * 26) for a in [k * 2 * math.pi / 9 for k in range(9)]]
    for x, y in sorted(ring_at, key=lambda p: p[1]):
        mushroom(c, x, y - 22, rng.uniform(20, 30), cap=RED, spot=WHITE, w=2.5)
    mushroom(c, 320, 262, 44, cap=RED, spot=WHITE, w=3)
    return _frame(c)


def _pic_cart():
    c = _backdrop(8, hexc('ead2c0'), hexc('f4e6d6'), hexc('7a5a4e'))
    pine(c, 590, 305, 170, INK, 0.85)
    # the overturned cart: its bed on its side, one wheel in the air
    c.ink(polygon([(140, 300), (150, 210), (300, 232), (292, 316)]), hexc('8d6a45'), 3)
    for k in range(1, 4):
        c.draw(segment(144 + k * 2, 300 - k * 22, 296 - k * 2, 316 - k * 21, 1.3), shade(BROWN, 0.3), 0.6)
    c.ink(ring(230, 176, 46, 7), BROWN, 2)
    for k in range(8):
        a = k * math.pi / 4
        c.draw(segment(230, 176, 230 + math.cos(a) * 42, 176 + math.sin(a) * 42, 2.2), BROWN)
    c.ink(circle(230, 176, 7), shade(BROWN, 0.2), 2)
    c.draw(segment(300, 250, 352, 226, 4), BROWN)  # a shaft
    chest(c, 420, 280, 46, 3)
    c.draw(polyline(bezier((430, 286), (470, 300), (500, 270), (540, 300), n=12), 0.7), WHITE, 0.9)  # the thread
    for k in range(3):
        draw_coin(c, 340 + k * 16, 318 - (k % 2) * 4, 8, 1.5)
    return _frame(c)


def _pic_gourd():
    c = _backdrop(9, hexc('e7dcc4'), hexc('f3ebd8'), hexc('6b706a'), sun_at=(540, 70))
    # a broad old tree: a crooked trunk and a spreading crown
    c.draw(polyline([(210, 320), (226, 250), (206, 190), (236, 120)], 18, 9), hexc('4a3a2e'))
    c.draw(polyline([(226, 190), (330, 150), (420, 156)], 8, 4), hexc('4a3a2e'))
    for x, y, r in ((160, 110, 70), (250, 80, 80), (350, 110, 70), (440, 130, 52), (200, 150, 50)):
        c.draw(ellipse(x, y, r, r * 0.55), hexc('4f6a4a'), 0.75)
    c.draw(segment(400, 156, 400, 190, 1.3), INK)
    c.ink(gourd(400, 218, 32), hexc('8a2a2a'), 3)
    c.draw(circle(390, 232, 7), hexc('c0605a'), 0.6)
    c.ink(ellipse(300, 310, 54, 12), hexc('c9a25a'), 2.5)  # a straw hat at the foot of the tree
    c.ink(ellipse(300, 302, 24, 12), hexc('d9b56a'), 2.5)
    c.ink(box(520, 300, 36, 22, 3), hexc('8d6a45'), 2.5)  # the medicine box
    c.draw(segment(484, 292, 556, 292, 1.2), shade(BROWN, 0.3))
    return _frame(c)


ADVENTURE_PICTURES = [_pic_hot_spring, _pic_gamble, _pic_smoke, _pic_stele, _pic_scales, _pic_well, _pic_mushrooms,
                      _pic_cart, _pic_gourd]


def build(root, only=None):
    w = []
    jobs = {
        'Art/Background/Battle_Bg': battle_bg,
        'Art/Background/Map_Bg': map_bg,
        'Art/Background/Start_Bg': start_bg,
        'Art/Background/GameOver_Bg': gameover_bg,
        'Art/Background/Shore_Bg': shore_bg,
    }
    for k, picture in enumerate(ADVENTURE_PICTURES, 1):
        jobs['Art/Adventure/Adventure_%03d' % k] = picture
    for path, fn in jobs.items():
        if only and path not in only:
            continue
        full = os.path.join(root, path + '.png')
        os.makedirs(os.path.dirname(full), exist_ok=True)
        fn().save(full, opaque=True)
        w.append(full)
    return w
