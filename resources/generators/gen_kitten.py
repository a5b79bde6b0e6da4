"""kitten.gif: a white kitten hugging a bare leg from behind while red hearts
float up along the leg. 4 frames, 64-colour palette, transparent background.

Each frame is drawn at 3x, downsampled with premultiplied alpha, matted on
white (the window it sits on) and mapped onto one shared palette.
"""
import math
import os
import sys

import numpy as np
from PIL import ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import doodle  # noqa: E402
import gifio  # noqa: E402
from doodle import bezier, ellipse_pts, heart_pts  # noqa: E402

W = H = 400
SCALE = 3
SEED = 1314  # "一生一世"
FRAMES = 4
DELAY = 20  # hundredths of a second
PALETTE_SIZE = 64
TRANSPARENT = 0

INK = (58, 50, 56, 255)
WHITE = (255, 255, 255, 255)
FUR_SHADE = (226, 226, 236, 255)
EAR_PINK = (255, 190, 205, 255)
BLUSH = (255, 150, 170, 255)
NOSE = (246, 120, 140, 255)
SKIN = (255, 220, 192, 255)
SKIN_SHADE = (243, 190, 160, 255)
SKIN_LINE = (120, 74, 62, 255)
NAIL = (255, 236, 228, 255)
RED = (232, 36, 62, 255)
RED_DARK = (176, 20, 44, 255)
RED_FADED = (255, 170, 182, 255)

LW = 5.0  # outline width (output px); shown at ~0.4x so it must be bold


def path(*segments):
    """Join cubic segments [(p0, c1, c2, p1), ...] into one polyline."""
    pts = []
    for seg in segments:
        b = bezier(*seg, n=40)
        pts.extend(b if not pts else b[1:])
    return pts


# Side view of a bare right leg, toes pointing left; front (shin) on the left.
LEG_FRONT = path(
    ((146, -12), (148, 50), (156, 110), (160, 150)),
    ((160, 150), (165, 178), (160, 205), (163, 240)),
    ((163, 240), (166, 280), (172, 312), (176, 332)),
    ((176, 332), (160, 345), (130, 356), (110, 366)),
    ((110, 366), (96, 371), (94, 389), (112, 391)),
    ((112, 391), (160, 393), (200, 394), (232, 393)),
)
LEG_BACK = path(
    ((232, 393), (248, 392), (250, 370), (240, 354)),
    ((240, 354), (232, 336), (232, 318), (236, 300)),
    ((236, 300), (246, 270), (268, 236), (262, 200)),
    ((262, 200), (258, 180), (252, 165), (254, 140)),
    ((254, 140), (258, 100), (266, 40), (268, -12)),
)


def draw_leg(cv):
    outline = LEG_FRONT + LEG_BACK
    cv.fill(outline, SKIN)
    # Soft shade along the back (calf) edge: stacked bands inside the edge.
    for inset in (20, 12, 6):
        lay = cv.layer()
        d = ImageDraw.Draw(lay)
        band = [(x - inset, y) for x, y in LEG_BACK[::-1]] + LEG_BACK
        cv.fill(band, SKIN_SHADE, draw=d)
        cv.paste(lay, opacity=0.35)
    cv.stroke(LEG_FRONT, LW, SKIN_LINE, wobble=0.8, taper=0.06)
    cv.stroke(LEG_BACK, LW, SKIN_LINE, wobble=0.8, taper=0.06)
    # Knee, ankle and toe hints.
    cv.stroke(bezier((176, 154), (182, 149), (189, 152)), 2.4, SKIN_SHADE, wobble=0.3)
    cv.stroke(bezier((196, 336), (204, 330), (212, 337)), 2.4, SKIN_LINE, wobble=0.3)
    for tx, ty in ((112, 372), (126, 366)):
        cv.fill(ellipse_pts(tx, ty, 6, 4), NAIL)
        cv.stroke(ellipse_pts(tx, ty, 6, 4), 1.6, SKIN_LINE, wobble=0.2, taper=0)


def outlined_tube(cv, pts, width, fill, line):
    cv.stroke(pts, width + 2 * LW, line, wobble=0.6, taper=0, pressure=0.03)
    cv.stroke(pts, width, fill, wobble=0, taper=0, pressure=0)


def paw(cv, root, tip, radius):
    """A forearm that swells into a round paw at `tip`. The root end gets no
    outline so it merges with the body or head it comes from."""
    (x0, y0), (x1, y1) = root, tip
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy)
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux
    ang = math.atan2(uy, ux)
    r0 = radius * 0.78
    cap = [(x1 + radius * math.cos(ang + a), y1 + radius * math.sin(ang + a))
           for a in np.linspace(-math.pi / 2, math.pi / 2, 36)]
    shape = [(x0 - nx * r0, y0 - ny * r0)] + cap + [(x0 + nx * r0, y0 + ny * r0)]
    cv.fill(shape, WHITE)
    cv.stroke(shape, LW, INK, wobble=0.5, taper=0.15)
    # Toe creases splitting the paw into three little beans.
    for off in (-0.36, 0.36):
        bx = x1 + ux * radius * 0.15 + nx * radius * off
        by = y1 + uy * radius * 0.15 + ny * radius * off
        cv.stroke([(bx, by), (bx + ux * radius * 0.8, by + uy * radius * 0.8)],
                  2.4, INK, wobble=0.1, taper=0.4)


def draw_kitten_back(cv, f):
    """Everything of the kitten that sits behind the leg."""
    sway = math.sin(2 * math.pi * f / FRAMES)
    # Tail, swishing a little each frame.
    tip = (354 + 10 * sway, 186 - 3 * abs(sway))
    tail = bezier((318, 282), (368, 276), (378 + 5 * sway, 226), tip, n=60)
    outlined_tube(cv, tail, 18, WHITE, INK)
    # Body: round rump showing on the right of the leg.
    body = ellipse_pts(286, 250, 52, 60)
    cv.fill(body, WHITE)
    lay = cv.layer()
    d = ImageDraw.Draw(lay)
    cv.fill(ellipse_pts(292, 272, 40, 34), FUR_SHADE, draw=d)
    cv.paste(lay, opacity=0.7)
    cv.closed_outline(body, LW, INK, wobble=0.9)


def draw_kitten_head(cv, f):
    """Head pressed against the front edge of the leg; nuzzles a pixel or
    two per frame."""
    hx, hy = 118, 184 + 1.5 * math.sin(2 * math.pi * f / FRAMES + 1.0)
    for ear, inner in (
        ([(70, hy - 30), (54, hy - 78), (104, hy - 50)], [(74, hy - 38), (63, hy - 66), (94, hy - 48)]),
        ([(126, hy - 54), (156, hy - 82), (162, hy - 30)], [(134, hy - 52), (152, hy - 70), (154, hy - 40)]),
    ):
        pts = ear + [ear[0]]
        cv.fill(pts, WHITE, wobble=0.5)
        cv.fill(inner + [inner[0]], EAR_PINK, wobble=0.3)
        cv.stroke(pts, LW, INK, wobble=0.5, taper=0.1)
    head = ellipse_pts(hx, hy, 62, 52)
    cv.fill(head, WHITE)
    lay = cv.layer()
    d = ImageDraw.Draw(lay)
    cv.fill(ellipse_pts(hx + 4, hy + 30, 46, 18), FUR_SHADE, draw=d)
    cv.paste(lay, opacity=0.6)
    cv.closed_outline(head, LW, INK, wobble=0.9)

    # Blissful closed eyes, blush, nose and a little 'ω' mouth.
    for ex in (hx - 24, hx + 20):
        cv.stroke(bezier((ex - 11, hy + 1), (ex, hy - 12), (ex + 11, hy + 1)), 4.2, INK, wobble=0.2, taper=0.35)
    lay = cv.layer()
    d = ImageDraw.Draw(lay)
    for bx in (hx - 40, hx + 30):
        cv.fill(ellipse_pts(bx, hy + 16, 13, 8), BLUSH, draw=d)
    cv.paste(lay, opacity=0.85)
    nose = [(hx - 5, hy + 10), (hx + 5, hy + 10), (hx, hy + 15), (hx - 5, hy + 10)]
    cv.fill(nose, NOSE)
    cv.stroke(bezier((hx - 9, hy + 18), (hx - 5, hy + 24), (hx, hy + 17)), 2.6, INK, wobble=0.1, taper=0.3)
    cv.stroke(bezier((hx, hy + 17), (hx + 5, hy + 24), (hx + 9, hy + 18)), 2.6, INK, wobble=0.1, taper=0.3)
    for k, wy in enumerate((-4, 4, 12)):
        cv.stroke([(hx - 58, hy + 10 + wy * 0.5), (hx - 84, hy + 2 + wy * 1.6)], 2.2, INK, wobble=0.3, taper=0.5)


def draw_kitten_paws(cv, f):
    """Paws wrapped around the front of the leg. Roots sit inside the body
    or under the head, which is drawn afterwards."""
    squeeze = 1.5 * math.sin(2 * math.pi * f / FRAMES + 1.0)
    paw(cv, (272, 214), (218 - squeeze, 206), 15)
    paw(cv, (276, 292), (228, 300), 14)
    paw(cv, (128, 220), (192 + squeeze, 226), 15)


def heart_positions(f):
    """Two streams of hearts climbing the leg. A heart moves 1/(4*M) of its
    track per frame, so frame 3 -> 0 hands each heart on to the next one."""
    out = []
    streams = (
        # x, bottom y, top y, hearts in flight, phase offset, sway
        (206, 190, -10, 3, 0.0, 10),
        (300, 168, -10, 3, 0.5, 12),
    )
    for sx, y0, y1, m, off, sway in streams:
        for j in range(m):
            p = ((j + off + f / FRAMES) / m) % 1.0
            x = sx + sway * math.sin(2 * math.pi * (p * 1.3 + off))
            y = y0 + (y1 - y0) * p
            size = 16 + 22 * math.sin(math.pi * min(p * 1.25, 1.0) / 2)
            fade = max(0.0, (p - 0.7) / 0.3)
            out.append((x, y, size, fade, p))
    return out


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (255,)


def draw_hearts(cv, f):
    for x, y, size, fade, p in heart_positions(f):
        if p < 0.02:
            continue
        pts = heart_pts(x, y, size)
        cv.fill(pts, mix(RED, RED_FADED, fade))
        cv.stroke(pts, max(2.2, size / 11), mix(RED_DARK, RED_FADED, fade * 0.8), wobble=0.3, taper=0)
        # Tiny shine.
        cv.stroke([(x - size * 0.24, y - size * 0.12), (x - size * 0.22, y - size * 0.16)],
                  max(1.8, size / 9), mix(WHITE, RED_FADED, fade), wobble=0, taper=0)


def render_frame(f):
    # Same seed every frame: the doodle lines stay put instead of boiling.
    cv = doodle.Canvas(W, H, SCALE, SEED)
    draw_kitten_back(cv, f)
    draw_leg(cv)
    draw_kitten_paws(cv, f)
    draw_kitten_head(cv, f)
    draw_hearts(cv, f)
    big = np.asarray(cv.img, dtype=np.float64) / 255.0
    a = big[..., 3:4]
    pre = big[..., :3] * a
    s = SCALE
    pre = pre.reshape(H, s, W, s, 3).mean(axis=(1, 3))
    a = a.reshape(H, s, W, s, 1).mean(axis=(1, 3))
    rgb = pre + (1.0 - a)  # over white
    return np.clip(np.round(rgb * 255), 0, 255).astype(np.uint8), a[..., 0] >= 0.5


def build_palette(frames, size):
    """Weighted k-means over the opaque colours of all frames, with the key
    flat colours pinned so they come out exact."""
    pinned = [c[:3] for c in (WHITE, INK, SKIN, SKIN_SHADE, SKIN_LINE, RED, RED_DARK, EAR_PINK, BLUSH)]
    px = np.concatenate([rgb[mask] for rgb, mask in frames]).astype(np.float64)
    cols, counts = np.unique(px, axis=0, return_counts=True)
    k = size - 1  # index 0 is the transparent slot
    centers = [np.array(c, np.float64) for c in pinned]
    d2 = np.min([((cols - c) ** 2).sum(1) for c in centers], axis=0)
    while len(centers) < k:
        i = int(np.argmax(d2 * np.sqrt(counts)))
        centers.append(cols[i].copy())
        d2 = np.minimum(d2, ((cols - cols[i]) ** 2).sum(1))
    centers = np.array(centers)
    w = counts.astype(np.float64)
    for _ in range(25):
        lab = np.argmin(((cols[:, None, :] - centers[None]) ** 2).sum(2), axis=1)
        for c in range(len(pinned), k):
            sel = lab == c
            if sel.any():
                centers[c] = (cols[sel] * w[sel, None]).sum(0) / w[sel].sum()
    centers = np.clip(np.round(centers), 0, 255).astype(np.int64)
    return [(255, 255, 255)] + [tuple(int(v) for v in c) for c in centers]


def index_frame(rgb, mask, palette):
    pal = np.array(palette[1:], np.int64)
    flat = rgb.reshape(-1, 3).astype(np.int64)
    d = ((flat[:, None, :] - pal[None]) ** 2).sum(2)
    idx = (np.argmin(d, axis=1) + 1).astype(np.uint8)
    idx[~mask.reshape(-1)] = TRANSPARENT
    return idx.tobytes()


def main(out_dir):
    frames = [render_frame(f) for f in range(FRAMES)]
    palette = build_palette(frames, PALETTE_SIZE)
    assert len(palette) == PALETTE_SIZE
    data = gifio.write_gif(os.path.join(out_dir, "kitten.gif"), W, H, palette,
                           [index_frame(rgb, mask, palette) for rgb, mask in frames],
                           DELAY, TRANSPARENT, loop=0)
    print("kitten.gif: %d bytes" % len(data))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else
         os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
