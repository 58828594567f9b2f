"""A tiny anti-aliased rasteriser: signed-distance shapes composited onto a supersampled canvas,
written out as PNG with zlib. Standard library only, deterministic output.

Coordinates are in output pixels (x right, y down); a canvas made with ss=2 renders every shape at
twice the resolution and averages the result down, and each pixel's coverage also comes from the
shape's distance, so edges are smooth at any scale.
"""
import math
import random
import struct
import zlib

INK = (0.16, 0.13, 0.12)


def hexc(s, a=None):
    s = s.lstrip('#')
    c = tuple(int(s[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return c if a is None else c + (a,)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


# ------------------------------------------------------------------ shapes
# A shape is (sdf, bbox): sdf(x, y) -> signed distance in pixels (negative inside),
# bbox = (x0, y0, x1, y1) bounding the region where the shape can cover anything.

def circle(cx, cy, r):
    def d(x, y):
        return math.hypot(x - cx, y - cy) - r
    return d, (cx - r, cy - r, cx + r, cy + r)


def ellipse(cx, cy, rx, ry):
    m = min(rx, ry)

    def d(x, y):
        u, v = (x - cx) / rx, (y - cy) / ry
        k = math.hypot(u, v)
        if k < 1e-9:
            return -m
        # first-order correction keeps the edge width even on flat ellipses
        gx, gy = u / rx, v / ry
        g = math.hypot(gx, gy) * k
        return (k - 1.0) * k / max(g, 1e-9) if g > 0 else (k - 1) * m
    return d, (cx - rx, cy - ry, cx + rx, cy + ry)


def box(cx, cy, hw, hh, r=0.0):
    def d(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d, (cx - hw, cy - hh, cx + hw, cy + hh)


def segment(ax, ay, bx, by, r0, r1=None):
    """A capsule from a to b whose radius goes from r0 to r1 (a brush stroke)."""
    if r1 is None:
        r1 = r0
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy

    def d(x, y):
        t = 0.0 if ll == 0 else clamp(((x - ax) * dx + (y - ay) * dy) / ll)
        return math.hypot(x - ax - dx * t, y - ay - dy * t) - (r0 + (r1 - r0) * t)
    rm = max(r0, r1)
    return d, (min(ax, bx) - rm, min(ay, by) - rm, max(ax, bx) + rm, max(ay, by) + rm)


def polygon(pts):
    n = len(pts)

    def d(x, y):
        best = float('inf')
        s = 1.0
        j = n - 1
        for i in range(n):
            vx, vy = pts[i]
            wx, wy = pts[j]
            ex, ey = wx - vx, wy - vy
            px, py = x - vx, y - vy
            ee = ex * ex + ey * ey
            t = clamp((px * ex + py * ey) / ee) if ee else 0.0
            qx, qy = px - ex * t, py - ey * t
            dd = qx * qx + qy * qy
            if dd < best:
                best = dd
            c1 = y >= vy
            c2 = y < wy
            c3 = ex * py > ey * px
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                s = -s
            j = i
        return s * math.sqrt(best)
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return d, (min(xs), min(ys), max(xs), max(ys))


def ring(cx, cy, r, w, a0=None, a1=None):
    """A band of width w around radius r; with a0/a1 (radians, y down) only that arc, round caps."""
    hw = w / 2

    def full(x, y):
        return abs(math.hypot(x - cx, y - cy) - r) - hw
    if a0 is None:
        return full, (cx - r - hw, cy - r - hw, cx + r + hw, cy + r + hw)
    mid = (a0 + a1) / 2
    half = (a1 - a0) / 2
    e0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    e1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))

    def arc(x, y):
        ang = math.atan2(y - cy, x - cx)
        diff = (ang - mid + math.pi) % (2 * math.pi) - math.pi
        if abs(diff) <= half:
            return full(x, y)
        return min(math.hypot(x - e0[0], y - e0[1]), math.hypot(x - e1[0], y - e1[1])) - hw
    return arc, (cx - r - hw, cy - r - hw, cx + r + hw, cy + r + hw)


def union(*shapes):
    fs = [s[0] for s in shapes]

    def d(x, y):
        return min(f(x, y) for f in fs)
    return d, _bbox_union([s[1] for s in shapes])


def subtract(a, b):
    fa, fb = a[0], b[0]

    def d(x, y):
        return max(fa(x, y), -fb(x, y))
    return d, a[1]


def intersect(a, b):
    fa, fb = a[0], b[0]

    def d(x, y):
        return max(fa(x, y), fb(x, y))
    bb = (max(a[1][0], b[1][0]), max(a[1][1], b[1][1]), min(a[1][2], b[1][2]), min(a[1][3], b[1][3]))
    return d, bb


def _bbox_union(bbs):
    return (min(b[0] for b in bbs), min(b[1] for b in bbs), max(b[2] for b in bbs), max(b[3] for b in bbs))


def polyline(pts, r0, r1=None):
    """Connected brush strokes; the radius tapers from r0 to r1 along the whole line."""
    if r1 is None:
        r1 = r0
    lens = [math.hypot(pts[i + 1][0] - pts[i][0], pts[i + 1][1] - pts[i][1]) for i in range(len(pts) - 1)]
    total = sum(lens) or 1.0
    segs = []
    acc = 0.0
    for i, L in enumerate(lens):
        ra = r0 + (r1 - r0) * acc / total
        acc += L
        rb = r0 + (r1 - r0) * acc / total
        segs.append(segment(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], ra, rb))
    return union(*segs)


def bezier(p0, p1, p2, p3=None, n=16):
    """Points along a quadratic (3 points) or cubic (4 points) curve."""
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        if p3 is None:
            x = u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0]
            y = u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]
        else:
            x = u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0]
            y = u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]
        out.append((x, y))
    return out


def star(cx, cy, r_out, r_in, n, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def regular(cx, cy, r, n, rot=-math.pi / 2):
    return polygon([(cx + r * math.cos(rot + i * 2 * math.pi / n), cy + r * math.sin(rot + i * 2 * math.pi / n))
                    for i in range(n)])


def translate(shape, dx, dy):
    f, bb = shape
    return (lambda x, y: f(x - dx, y - dy)), (bb[0] + dx, bb[1] + dy, bb[2] + dx, bb[3] + dy)


def offset(shape, r):
    """Grow (r > 0) or shrink a shape by r pixels."""
    f, bb = shape
    return (lambda x, y: f(x, y) - r), (bb[0] - r, bb[1] - r, bb[2] + r, bb[3] + r)


# ------------------------------------------------------------------ noise

class Grid:
    """A coarse grid of random values with bilinear lookup: cheap large-scale texture."""

    def __init__(self, seed, w, h, cell):
        rng = random.Random(seed)
        self.cell = cell
        self.gw = int(w / cell) + 3
        self.gh = int(h / cell) + 3
        self.v = [rng.random() for _ in range(self.gw * self.gh)]

    def sample(self, x, y):
        fx, fy = x / self.cell, y / self.cell
        i, j = int(fx), int(fy)
        tx, ty = fx - i, fy - j
        tx = tx * tx * (3 - 2 * tx)
        ty = ty * ty * (3 - 2 * ty)
        gw = self.gw
        k = j * gw + i
        v = self.v
        a, b, c, d = v[k], v[k + 1], v[k + gw], v[k + gw + 1]
        top = a + (b - a) * tx
        return top + (c + (d - c) * tx - top) * ty


# ------------------------------------------------------------------ canvas

class Canvas:
    def __init__(self, w, h, ss=2, bg=None):
        self.w, self.h, self.ss = w, h, ss
        self.W, self.H = w * ss, h * ss
        n = self.W * self.H
        if bg is None:
            self.r = [0.0] * n
            self.g = [0.0] * n
            self.b = [0.0] * n
            self.a = [0.0] * n
        else:
            al = bg[3] if len(bg) > 3 else 1.0
            self.r = [bg[0] * al] * n
            self.g = [bg[1] * al] * n
            self.b = [bg[2] * al] * n
            self.a = [al] * n

    def _range(self, bb, pad):
        ss = self.ss
        x0 = max(0, int(math.floor((bb[0] - pad) * ss)))
        y0 = max(0, int(math.floor((bb[1] - pad) * ss)))
        x1 = min(self.W, int(math.ceil((bb[2] + pad) * ss)) + 1)
        y1 = min(self.H, int(math.ceil((bb[3] + pad) * ss)) + 1)
        return x0, y0, x1, y1

    def draw(self, shape, color, alpha=1.0, soft=0.0, stroke=None):
        """Fill a shape (or, with stroke=width, only a band of that width on its edge).
        color: (r, g, b) or a function (x, y) -> (r, g, b[, a]). soft widens the edge (pixels)."""
        f, bb = shape
        pad = 2.0 + soft + (stroke or 0)
        x0, y0, x1, y1 = self._range(bb, pad)
        if x0 >= x1 or y0 >= y1:
            return
        ss = self.ss
        inv = 1.0 / ss
        edge = inv + soft  # transition width in output pixels
        k = 1.0 / edge
        R, G, B, A = self.r, self.g, self.b, self.a
        fn = callable(color)
        if not fn:
            cr, cg, cb = color[0], color[1], color[2]
            ca = alpha * (color[3] if len(color) > 3 else 1.0)
        hs = (stroke or 0) / 2
        W = self.W
        for Y in range(y0, y1):
            y = (Y + 0.5) * inv
            row = Y * W
            for X in range(x0, x1):
                x = (X + 0.5) * inv
                d = f(x, y)
                if stroke:
                    d = abs(d) - hs
                cov = 0.5 - d * k
                if cov <= 0.0:
                    continue
                if cov > 1.0:
                    cov = 1.0
                if fn:
                    c = color(x, y)
                    cr, cg, cb = c[0], c[1], c[2]
                    ca = alpha * (c[3] if len(c) > 3 else 1.0)
                t = cov * ca
                if t <= 0.0:
                    continue
                i = row + X
                u = 1.0 - t
                R[i] = cr * t + R[i] * u
                G[i] = cg * t + G[i] * u
                B[i] = cb * t + B[i] * u
                A[i] = t + A[i] * u

    def shade(self, shape, fn, soft=0.0):
        """Like draw with a colour function, but fn(x, y, r, g, b, a) returns the new premultiplied
        pixel: for textures and tints over what is already there."""
        f, bb = shape
        x0, y0, x1, y1 = self._range(bb, 2.0 + soft)
        ss = self.ss
        inv = 1.0 / ss
        k = 1.0 / (inv + soft)
        R, G, B, A = self.r, self.g, self.b, self.a
        W = self.W
        for Y in range(y0, y1):
            y = (Y + 0.5) * inv
            row = Y * W
            for X in range(x0, x1):
                x = (X + 0.5) * inv
                cov = 0.5 - f(x, y) * k
                if cov <= 0.0:
                    continue
                if cov > 1.0:
                    cov = 1.0
                i = row + X
                nr, ng, nb, na = fn(x, y, R[i], G[i], B[i], A[i])
                u = 1.0 - cov
                R[i] = nr * cov + R[i] * u
                G[i] = ng * cov + G[i] * u
                B[i] = nb * cov + B[i] * u
                A[i] = na * cov + A[i] * u

    def ink(self, shape, fill, width=3.0, ink=INK, alpha=1.0):
        """A filled shape with a dark ink outline: the house look."""
        if fill is not None:
            self.draw(shape, fill, alpha)
        if width:
            self.draw(shape, ink, alpha, stroke=width)

    def paste(self, other, ox, oy):
        """Composite another canvas (same ss) at output position (ox, oy)."""
        assert other.ss == self.ss
        ss = self.ss
        for Y in range(other.H):
            ty = Y + oy * ss
            if ty < 0 or ty >= self.H:
                continue
            for X in range(other.W):
                tx = X + ox * ss
                if tx < 0 or tx >= self.W:
                    continue
                j = Y * other.W + X
                t = other.a[j]
                if t <= 0:
                    continue
                i = ty * self.W + tx
                u = 1 - t
                self.r[i] = other.r[j] + self.r[i] * u
                self.g[i] = other.g[j] + self.g[i] * u
                self.b[i] = other.b[j] + self.b[i] * u
                self.a[i] = t + self.a[i] * u

    def pixels(self):
        """Rows of straight-alpha RGBA bytes at output size."""
        ss, W = self.ss, self.W
        n = ss * ss
        out = []
        R, G, B, A = self.r, self.g, self.b, self.a
        for y in range(self.h):
            row = bytearray(self.w * 4)
            for x in range(self.w):
                r = g = b = a = 0.0
                for sy in range(ss):
                    base = (y * ss + sy) * W + x * ss
                    for sx in range(ss):
                        i = base + sx
                        r += R[i]
                        g += G[i]
                        b += B[i]
                        a += A[i]
                a /= n
                o = x * 4
                if a > 1e-6:
                    s = 1.0 / (a * n)
                    row[o] = int(clamp(r * s) * 255 + 0.5)
                    row[o + 1] = int(clamp(g * s) * 255 + 0.5)
                    row[o + 2] = int(clamp(b * s) * 255 + 0.5)
                row[o + 3] = int(clamp(a) * 255 + 0.5)
            out.append(row)
        return out

    def save(self, path, opaque=False):
        write_png(path, self.w, self.h, self.pixels(), opaque)


# ------------------------------------------------------------------ PNG

def _filter_rows(rows, bpp):
    """Per row, the cheapest of the None, Sub and Up filters (smallest sum of signed bytes)."""
    out = bytearray()
    prev = bytes(len(rows[0]))
    for row in rows:
        row = bytes(row)
        sub = bytes((row[i] - (row[i - bpp] if i >= bpp else 0)) & 255 for i in range(len(row)))
        up = bytes((a - b) & 255 for a, b in zip(row, prev))
        best, kind = row, 0
        score = sum(v if v < 128 else 256 - v for v in row)
        for k, cand in ((1, sub), (2, up)):
            s = sum(v if v < 128 else 256 - v for v in cand)
            if s < score:
                best, kind, score = cand, k, s
        out.append(kind)
        out += best
        prev = row
    return bytes(out)


def write_png(path, w, h, rows, opaque=False):
    """rows: RGBA byte rows. opaque=True drops the alpha channel (backgrounds)."""
    if opaque:
        rows = [bytes(b for i, b in enumerate(r) if i % 4 != 3) for r in rows]
        ctype, bpp = 2, 3
    else:
        ctype, bpp = 6, 4
    raw = _filter_rows(rows, bpp)

    def chunk(tag, data):
        return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)
    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, ctype, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9))
    png += chunk(b'IEND', b'')
    with open(path, 'wb') as fh:
        fh.write(png)
