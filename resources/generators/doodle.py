"""Hand-drawn looking strokes and shapes on a supersampled Pillow canvas.

Paths are given in output pixels; the Canvas scales them up, adds a slow
wobble and draws tapered round-nib strokes so the result looks doodled.
"""
import math
import random

from PIL import ImageDraw

import raster


class Wobble:
    """Smooth 1-D noise: a few sines with seeded phases."""

    def __init__(self, rng, amp, wavelength):
        self.terms = []
        for k in range(3):
            f = (2 * math.pi / wavelength) * (1.0 + 0.9 * k) * rng.uniform(0.8, 1.25)
            self.terms.append((amp / (1 + k), f, rng.uniform(0, 2 * math.pi)))

    def __call__(self, s):
        return sum(a * math.sin(f * s + p) for a, f, p in self.terms)


def resample(points, step):
    """Points evenly spaced by `step` along a polyline, with arc lengths."""
    out = [points[0]]
    arcs = [0.0]
    carry = 0.0
    total = 0.0
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        if seg == 0:
            continue
        d = step - carry
        while d <= seg:
            t = d / seg
            out.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
            arcs.append(total + d)
            d += step
        carry = seg - (d - step)
        total += seg
    if out[-1] != points[-1]:
        out.append(points[-1])
        arcs.append(total)
    return out, arcs


def bezier(p0, p1, p2, p3=None, n=48):
    """Quadratic (3 points) or cubic (4 points) Bezier as a polyline."""
    pts = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        if p3 is None:
            x = u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0]
            y = u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]
        else:
            x = u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0]
            y = u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]
        pts.append((x, y))
    return pts


def ellipse_pts(cx, cy, rx, ry, a0=0.0, a1=2 * math.pi, n=160):
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


def heart_pts(cx, cy, size, n=200):
    """The heart curve, `size` = overall width, centred on (cx, cy)."""
    pts = []
    for i in range(n + 1):
        x, y = raster.heart_point(2 * math.pi * i / n)
        pts.append((cx + x * size / 34.0, cy + (y + 2.5) * size / 34.0))
    return pts


class Canvas(raster.Canvas):
    """A supersampled canvas with a seeded hand: wobbled paths and tapered strokes."""

    def __init__(self, width, height, scale, seed, background=(255, 255, 255, 0)):
        super().__init__(width, height, scale, background)
        self.rng = random.Random(seed)
        self.draw = ImageDraw.Draw(self.img)

    # -- primitives -------------------------------------------------------
    def _sc(self, pts):
        return [(x * self.s, y * self.s) for x, y in pts]

    def wobbled(self, pts, amp=1.0, wavelength=140.0):
        """Offset a path sideways by smooth noise (amp in output pixels)."""
        if amp <= 0:
            return list(pts)
        rs, arcs = resample(pts, 1.0)
        wob = Wobble(self.rng, amp, wavelength)
        out = []
        for i, (x, y) in enumerate(rs):
            a = rs[max(i - 1, 0)]
            b = rs[min(i + 1, len(rs) - 1)]
            dx, dy = b[0] - a[0], b[1] - a[1]
            L = math.hypot(dx, dy) or 1.0
            o = wob(arcs[i])
            out.append((x - dy / L * o, y + dx / L * o))
        return out

    def fill(self, pts, colour, draw=None, wobble=0.0):
        pts = self.wobbled(pts, wobble) if wobble else pts
        (draw or self.draw).polygon(self._sc(pts), fill=colour)

    def stroke(self, pts, width, colour, draw=None, wobble=0.8, taper=0.25,
               pressure=0.10, wavelength=140.0):
        """Round-nib stroke whose width breathes a little and thins at the ends."""
        d = draw or self.draw
        pts = self.wobbled(pts, wobble, wavelength)
        rs, arcs = resample(self._sc(pts), max(0.6, width * self.s / 7.0))
        total = arcs[-1] or 1.0
        press = Wobble(self.rng, pressure, 150.0 * self.s)
        for (x, y), s in zip(rs, arcs):
            t = s / total
            # Ease in and out so both stroke ends are slightly pointed.
            end = min(t, 1 - t)
            k = 1.0 if taper <= 0 or end >= taper / 2 else 0.45 + 0.55 * math.sin(math.pi / 2 * end / (taper / 2))
            r = 0.5 * width * self.s * k * (1.0 + press(s))
            d.ellipse((x - r, y - r, x + r, y + r), fill=colour)

    def closed_outline(self, pts, width, colour, overshoot=0.06, drift=1.2, **kw):
        """Outline a closed curve the way a hand does: the line starts at a
        random point and runs a bit past it, not quite meeting itself."""
        n = len(pts) - 1
        start = self.rng.randrange(n)
        extra = int(n * overshoot)
        ring = [pts[(start + i) % n] for i in range(n + extra + 1)]
        cx = sum(p[0] for p in pts[:-1]) / n
        cy = sum(p[1] for p in pts[:-1]) / n
        out = []
        for i, (x, y) in enumerate(ring):
            # Spiral out slightly so the two ends sit side by side.
            g = drift * (i / len(ring) - 0.5)
            dx, dy = x - cx, y - cy
            L = math.hypot(dx, dy) or 1.0
            out.append((x + dx / L * g, y + dy / L * g))
        self.stroke(out, width, colour, taper=kw.pop("taper", 0.08), **kw)

    def text(self, xy, string, font, colour, anchor="mm", stroke=0):
        self.draw.text((xy[0] * self.s, xy[1] * self.s), string, font=font, fill=colour,
                       anchor=anchor, stroke_width=stroke, stroke_fill=colour)
