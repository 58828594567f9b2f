"""Full-screen 1920x1080 backgrounds in ink-wash landscape style, plus the nine adventure pictures.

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


# ------------------------------------------------------------------ adventure pictures

AW, AH = 640, 360


def _adventure(idx):
    rng = random.Random(500 + idx)
    palettes = [
        (hexc('e7dcc4'), hexc('f3ebd8'), hexc('6b706a')),
        (hexc('d8e0dc'), hexc('eef0e6'), hexc('4e6a62')),
        (hexc('ead2c0'), hexc('f4e6d6'), hexc('7a5a4e')),
    ]
    top, bottom, ink = palettes[idx % 3]
    c = Canvas(AW, AH, ss=1)
    fill_sky(c, top, bottom, 600 + idx)
    if idx % 2:
        c.draw(circle(rng.uniform(100, 540), rng.uniform(60, 110), 34), hexc('d9785a'), 0.7)
    ridge(c, heights(610 + idx, AW, 170, 120, cell=200), mix(ink, bottom, 0.45), bottom, 120, 0.8, idx)
    ridge(c, heights(620 + idx, AW, 250, 60, cell=140), ink, mix(bottom, ink, 0.1), 90, 0.95, idx + 1)
    x, y = 320 + rng.uniform(-80, 80), 290
    feature = idx % 9
    if feature == 0:
        chest(c, x, y - 20, 44, 3)
    elif feature == 1:
        pavilion(c, x, y, 90)
    elif feature == 2:
        c.ink(flame(x, y - 30, 28), hexc('e0682f'), 3)
        for k in (-1, 1):
            c.draw(segment(x - 40, y + k * 4, x + 40, y - k * 4, 5), BROWN)
    elif feature == 3:
        c.ink(box(x, y - 20, 40, 30, 4), STONE, 3)  # a well
        c.draw(ellipse(x, y - 50, 40, 9), INK, 0.9)
        c.draw(segment(x - 40, y - 50, x - 40, y - 110, 4), BROWN)
        c.draw(segment(x + 40, y - 50, x + 40, y - 110, 4), BROWN)
        c.draw(segment(x - 48, y - 110, x + 48, y - 110, 5), BROWN)
    elif feature == 4:
        mushroom(c, x, y - 40, 50)
    elif feature == 5:
        scales(c, x, y - 50, 50, 3)
    elif feature == 6:
        c.ink(gourd(x, y - 50, 40), POISON, 3)
    elif feature == 7:
        for k in range(3):
            draw_coin(c, x - 40 + k * 40, y - 16 - (k % 2) * 14, 18, 3)
    else:
        c.ink(polygon([(x - 60, y), (x - 40, y - 120), (x + 40, y - 120), (x + 60, y)]), STONE, 3)  # a stele
        for k in range(4):
            c.draw(box(x - 20 + k * 13, y - 60, 2, 40), INK, 0.5)
    for k in range(3):
        pine(c, rng.choice((40, 90, 560, 600)) + rng.uniform(-20, 20), 340, rng.uniform(90, 150), INK, 0.8)
    c.draw(box(AW / 2, AH / 2, AW / 2 - 3, AH / 2 - 3, 2), INK, 0.9, stroke=4)
    return c


def build(root, only=None):
    w = []
    jobs = {
        'Art/Background/Battle_Bg': battle_bg,
        'Art/Background/Map_Bg': map_bg,
        'Art/Background/Start_Bg': start_bg,
        'Art/Background/GameOver_Bg': gameover_bg,
    }
    for k in range(1, 10):
        jobs['Art/Adventure/Adventure_%03d' % k] = (lambda k: lambda: _adventure(k - 1))(k)
    for path, fn in jobs.items():
        if only and path not in only:
            continue
        full = os.path.join(root, path + '.png')
        os.makedirs(os.path.dirname(full), exist_ok=True)
        fn().save(full, opaque=True)
        w.append(full)
    return w
