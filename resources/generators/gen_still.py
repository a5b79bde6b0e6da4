"""still.png: a doodled round white creature hugging a pink heart, blushing,
over soft pink hatching, with two lines of big Chinese text below.

Drawn at 3x and box-downsampled. Shown stretched to 224x224, so lines are
kept thick.
"""
import math
import os
import struct
import sys

import numpy as np
from PIL import ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import doodle  # noqa: E402
import pngio  # noqa: E402
from doodle import bezier, ellipse_pts, heart_pts  # noqa: E402

W, H, SCALE = 546, 600, 3
SEED = 20240520
FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
LINES = ("做我女朋友", "好不好嘛")

INK = (38, 34, 38, 255)
WHITE = (255, 255, 255, 255)
HATCH = (255, 182, 200, 255)
BLUSH = (255, 140, 165, 255)
HEART = (255, 102, 140, 255)
HEART_DARK = (232, 70, 112, 255)
MOUTH = (214, 72, 92, 255)
TONGUE = (255, 140, 150, 255)

CX = 273  # figure centre line
LINE = 8.5  # main outline width in output pixels


def hatch(cv):
    """Diagonal strokes inside a lumpy oval behind the figure."""
    lay = cv.layer()
    d = ImageDraw.Draw(lay)
    rng = cv.rng
    cx, cy, rx, ry = CX, 222, 250, 196
    spacing = 17.0
    # Lines x - y = c (going up-right); step c across the oval.
    c = -(rx + ry) * 1.1
    while c < (rx + ry) * 1.1:
        c += spacing * rng.uniform(0.85, 1.15)
        # Intersect the line (x, y) = (cx + c/2 + t, cy - c/2 + t) with the oval.
        ox, oy = c / 2.0, -c / 2.0
        A = 1 / rx ** 2 + 1 / ry ** 2
        B = 2 * (ox / rx ** 2 + oy / ry ** 2)
        C = ox ** 2 / rx ** 2 + oy ** 2 / ry ** 2 - 1
        disc = B * B - 4 * A * C
        if disc <= 0:
            continue
        t0 = (-B - math.sqrt(disc)) / (2 * A)
        t1 = (-B + math.sqrt(disc)) / (2 * A)
        # Ragged ends, and sometimes a gap, like quick pencil work.
        t0 += rng.uniform(0, 22)
        t1 -= rng.uniform(0, 22)
        segs = [(t0, t1)]
        if t1 - t0 > 160 and rng.random() < 0.45:
            m = rng.uniform(t0 + 60, t1 - 60)
            segs = [(t0, m - rng.uniform(6, 14)), (m + rng.uniform(6, 14), t1)]
        for a, b in segs:
            if b - a < 12:
                continue
            jit = rng.uniform(-0.06, 0.06)
            p0 = (cx + ox + a, cy + oy + a)
            p1 = (cx + ox + b, cy + oy + b * (1 + jit) - a * jit)
            # y is flipped: make strokes rise to the right.
            p0 = (p0[0], 2 * cy - p0[1])
            p1 = (p1[0], 2 * cy - p1[1])
            cv.stroke([p0, p1], rng.uniform(5.0, 7.0), HATCH, draw=d, wobble=1.2, taper=0.3)
    cv.paste(lay, opacity=0.85)


def body_pts():
    """A soft rice-ball silhouette: round top, wide slightly flat bottom."""
    pts = []
    cx, cy = CX, 236
    n = 240
    for i in range(n + 1):
        th = 2 * math.pi * i / n
        s, c = math.sin(th), math.cos(th)
        rx = 152 * (1 + 0.07 * max(s, 0))
        ry = 148 if s < 0 else 126
        # Flatten the bottom a touch so it sits on the ground.
        y = cy + ry * (s if s < 0 else math.copysign(abs(s) ** 0.8, s))
        pts.append((cx + rx * c, y))
    return pts


def sparkle_heart(cv, x, y, size, colour):
    pts = heart_pts(x, y, size)
    cv.fill(pts, colour)
    cv.closed_outline(pts, max(3.0, size / 9), INK, wobble=0.4)


def figure(cv):
    # Ears first, so the head covers their base.
    for side in (-1, 1):
        ex, ey = CX + side * 92, 112
        ear = ellipse_pts(ex, ey, 34, 31)
        cv.fill(ear, WHITE)
        cv.closed_outline(ear, LINE, INK, wobble=0.8)
        cv.fill(ellipse_pts(ex + side * 1, ey + 2, 17, 15), (255, 196, 210, 255))
    # Stubby feet peeking out below.
    for side in (-1, 1):
        foot = ellipse_pts(CX + side * 78, 364, 27, 16)
        cv.fill(foot, WHITE)
        cv.closed_outline(foot, LINE, INK, wobble=0.7)

    body = body_pts()
    cv.fill(body, WHITE)
    # Flat white, no shading: it reads better when shrunk to 224 px.
    cv.closed_outline(body, LINE + 1, INK, wobble=1.8, overshoot=0.05)

    # Cheeks: soft pink ovals with little blush ticks.
    lay = cv.layer()
    d = ImageDraw.Draw(lay)
    for side in (-1, 1):
        cv.fill(ellipse_pts(CX + side * 98, 218, 30, 18), BLUSH, draw=d, wobble=0.6)
    cv.paste(lay, opacity=0.75)
    for side in (-1, 1):
        bx = CX + side * 98
        for k in (-1, 0, 1):
            x = bx + k * 13
            cv.stroke([(x - 4, 226), (x + 5, 210)], 3.2, (232, 92, 124, 255), wobble=0.2)

    # Happy squinting eyes: ^ ^
    for side in (-1, 1):
        ex, ey = CX + side * 58, 190
        cv.stroke(bezier((ex - 22, ey + 9), (ex - 3, ey - 26), (ex + 22, ey + 9)),
                  LINE + 0.5, INK, wobble=0.5, taper=0.3)

    # Open little smile with a tongue.
    mouth = bezier((CX - 18, 214), (CX - 14, 246), (CX + 14, 246), (CX + 18, 214))
    mouth = mouth + [(CX - 18, 214)]
    cv.fill(mouth, MOUTH)
    cv.fill(ellipse_pts(CX, 236, 10, 7, math.pi, 2 * math.pi) + [(CX + 10, 240), (CX - 10, 240)], TONGUE)
    cv.fill(bezier((CX - 10, 238), (CX, 250), (CX + 10, 238)), TONGUE)
    cv.stroke(mouth, 5.5, INK, wobble=0.3, taper=0.1)

    # The heart, held up in front of the tummy.
    hx, hy, hs = CX, 302, 150
    heart = heart_pts(hx, hy, hs)
    cv.fill(heart, HEART)
    lay = cv.layer()
    d = ImageDraw.Draw(lay)
    cv.fill(heart_pts(hx + 9, hy + 8, hs * 0.80), HEART_DARK, draw=d)
    cv.paste(lay, opacity=0.45)
    cv.closed_outline(heart, LINE, INK, wobble=0.9, overshoot=0.04)
    # Glossy highlight on the upper left lobe.
    cv.stroke(ellipse_pts(hx - 29, hy - 9, 16, 15, math.radians(185), math.radians(262), 40),
              7.0, WHITE, wobble=0.3, taper=0.5)
    cv.stroke([(hx - 46, hy + 4), (hx - 46, hy + 5)], 7.0, WHITE, wobble=0, taper=0)

    # Round mitts gripping the lower sides of the heart.
    for side in (-1, 1):
        mx, my = hx + side * 64, hy + 14
        mitt = ellipse_pts(mx, my, 23, 25)
        cv.fill(mitt, WHITE)
        cv.closed_outline(mitt, LINE - 0.5, INK, wobble=0.6)

    # Little hearts floating off to the side, and love lines.
    sparkle_heart(cv, CX + 178, 92, 40, HEART)
    sparkle_heart(cv, CX + 212, 152, 24, BLUSH)
    sparkle_heart(cv, CX - 200, 120, 28, HEART)
    # Excited little dashes off the left ear.
    for ang in (-40, -12, 16):
        a = math.radians(ang) + math.pi
        x0, y0 = CX - 130 + 22 * math.cos(a), 80 + 22 * math.sin(a)
        x1, y1 = CX - 130 + 38 * math.cos(a), 80 + 38 * math.sin(a)
        cv.stroke([(x0, y0), (x1, y1)], 4.5, INK, wobble=0.2, taper=0.4)


def caption(cv):
    font = ImageFont.truetype(FONT, 84 * SCALE, index=0)
    cv.text((CX, 452), LINES[0], font, INK[:3] + (255,), stroke=2)
    cv.text((CX, 550), LINES[1], font, INK[:3] + (255,), stroke=2)


def render():
    cv = doodle.Canvas(W, H, SCALE, SEED, background=WHITE)
    hatch(cv)
    figure(cv)
    caption(cv)
    return np.asarray(cv.reduced(), dtype=np.uint8)


def main(out_dir):
    rgba = render()
    extra = [
        (b"sRGB", b"\x00"),  # perceptual intent
        (b"gAMA", struct.pack(">I", 45455)),  # 1/2.2, as sRGB implies
        (b"pHYs", struct.pack(">IIB", 3780, 3780, 1)),  # 96 dpi
    ]
    data = pngio.write_rgba(os.path.join(out_dir, "still.png"), rgba, extra)
    print("still.png: %d bytes" % len(data))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else
         os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
