#!/usr/bin/python3
"""Draws the theme images into a/images and b/images.

Deterministic: shapes are rendered at SCALE times the size and box-filtered down,
and PIL writes no timestamps. Run it before build_packages.py after a change.
"""
import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "generators"))
import raster  # noqa: E402

SCALE = 8


def hex_rgb(text):
    text = text.lstrip("#")
    return np.array([int(text[i:i + 2], 16) for i in (0, 2, 4)], np.float64) / 255.0


def mask(w, h, draw_fn, blur=0.0):
    """Coverage (h, w) of shapes drawn by draw_fn(draw, s) at SCALE; s scales coordinates."""
    return raster.coverage_mask(w, h, draw_fn, SCALE, blur)


def rounded(x0, y0, x1, y1, r):
    """Drawer for a rounded rectangle given in output pixels (edges, not centres)."""
    def fn(d, s):
        d.rounded_rectangle([x0 * s, y0 * s, x1 * s - 1, y1 * s - 1], radius=r * s, fill=255)
    return fn


def vgradient(w, h, top, bottom, y0=0, y1=None):
    """Vertical gradient (h, w, 3) between two colours, from row y0 to row y1."""
    y1 = h if y1 is None else y1
    t = np.clip((np.arange(h) + 0.5 - y0) / max(y1 - y0, 1), 0, 1)[:, None, None]
    col = hex_rgb(top) * (1 - t) + hex_rgb(bottom) * t
    return np.broadcast_to(col, (h, w, 3)).copy()


def pill(path, w, h, box, radius, top, bottom, border, shadow=0.0, gloss=0.0, inset=0.0,
         glow=None):
    """A rounded body inside box=(x0,y0,x1,y1) with a 1-px border, optional soft drop shadow,
    top gloss, pressed inner shadow and outer glow (colour, strength)."""
    x0, y0, x1, y1 = box
    c = raster.Coverage(w, h)
    if glow:
        colour, strength = glow
        c.paint(mask(w, h, rounded(x0 - 1, y0 - 1, x1 + 1, y1 + 1, radius + 1), blur=1.2),
                hex_rgb(colour), strength)
    if shadow:
        c.paint(mask(w, h, rounded(x0, y0 + 1, x1, y1 + 1, radius), blur=0.8),
                hex_rgb("#7a3b4a"), shadow)
    outer = mask(w, h, rounded(x0, y0, x1, y1, radius))
    inner = mask(w, h, rounded(x0 + 1, y0 + 1, x1 - 1, y1 - 1, radius - 1))
    c.paint(outer, hex_rgb(border))
    c.paint(inner, vgradient(w, h, top, bottom, y0, y1))
    if gloss:
        # A light sheen on the upper half that fades towards the middle.
        sheen = mask(w, h, rounded(x0 + 2, y0 + 1.5, x1 - 2, (y0 + y1) / 2 + 2, radius - 2))
        fade = np.clip(1 - (np.arange(h) - y0) / max((y1 - y0) / 2, 1), 0, 1)[:, None]
        c.paint(sheen * fade * inner, hex_rgb("#ffffff"), gloss)
    if inset:
        # Pressed look: the inner top edge darkens as if the face were pushed in.
        ring = np.clip(inner - mask(w, h, rounded(x0 + 1, y0 + 3, x1 - 1, y1 - 1, radius - 1),
                                    blur=1.0), 0, 1)
        c.paint(ring * inner, hex_rgb(border), inset)
    c.save(path)


# ---- caption button glyphs -------------------------------------------------------------

def glyph_close(cx, cy, r, width):
    def fn(d, s):
        d.line([(cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s], fill=255, width=int(width * s))
        d.line([(cx - r) * s, (cy + r) * s, (cx + r) * s, (cy - r) * s], fill=255, width=int(width * s))
        for x, y in ((cx - r, cy - r), (cx + r, cy + r), (cx - r, cy + r), (cx + r, cy - r)):
            d.ellipse([(x - width / 2) * s, (y - width / 2) * s, (x + width / 2) * s, (y + width / 2) * s],
                      fill=255)
    return fn


def glyph_min(cx, cy, r, width):
    def fn(d, s):
        d.rounded_rectangle([(cx - r) * s, (cy - width / 2) * s, (cx + r) * s, (cy + width / 2) * s],
                            radius=width / 2 * s, fill=255)
    return fn


def glyph_max(x0, y0, x1, y1, stroke, title):
    """Window outline given by pixel edges, with a thicker title bar, kept on the pixel grid."""
    def fn(d, s):
        d.rectangle([x0 * s, y0 * s, x1 * s - 1, y1 * s - 1], fill=255)
        d.rectangle([(x0 + stroke) * s, (y0 + title) * s, (x1 - stroke) * s - 1, (y1 - stroke) * s - 1],
                    fill=0)
    return fn


def caption_button(path, w, h, strip, face, face_alpha, glyph, glyph_colour="#ffffff", round_face=0):
    """Opaque strip colour, an optional tinted face (hover/press) and a white glyph."""
    c = raster.Coverage(w, h)
    c.paint(np.ones((h, w)), hex_rgb(strip))
    if face_alpha:
        if round_face:
            m = mask(w, h, rounded(3, 3, w - 3, h - 3, round_face))
        else:
            m = np.ones((h, w))
        c.paint(m, hex_rgb(face), face_alpha)
    c.paint(mask(w, h, glyph), hex_rgb(glyph_colour))
    c.save(path)


def shadow(path, size, spread, radius, alpha):
    """Window shadow nine-grid source: a blurred dark rectangle with the window area cleared."""
    c = raster.Coverage(size, size)
    m = mask(size, size, rounded(spread, spread + 1, size - spread, size - spread + 1, radius),
             blur=spread / 2.5)
    window = mask(size, size, rounded(spread, spread, size - spread, size - spread, radius))
    c.paint(m * (1 - window), hex_rgb("#000000"), alpha)
    c.save(path)


# ---- theme A: the engine's default, a calm blue -----------------------------------------

A_STRIP = "#3a7bd5"


def draw_a(out):
    p = lambda name: os.path.join(out, name)  # noqa: E731
    shadow(p("shadow.png"), 32, 8, 2, 0.35)
    glyphs = {
        "close": glyph_close(14, 13, 4.5, 1.3),
        "min": glyph_min(14, 13.5, 5, 1),
        "max": glyph_max(9, 8, 19, 18, 1, 2),
    }
    for name, g in glyphs.items():
        hover = ("#e81123", 1.0) if name == "close" else ("#ffffff", 0.18)
        down = ("#b50e1c", 1.0) if name == "close" else ("#000000", 0.16)
        caption_button(p(name + "_normal.png"), 28, 26, A_STRIP, "#000000", 0, g)
        caption_button(p(name + "_highlight.png"), 28, 26, A_STRIP, hover[0], hover[1], g)
        caption_button(p(name + "_down.png"), 28, 26, A_STRIP, down[0], down[1], g)
    # Plain push button: light grey with a grey outline.
    box = (0, 0, 24, 24)
    pill(p("button_normal.png"), 24, 24, box, 3, "#fdfdfd", "#e9ecef", "#adb5bd")
    pill(p("button_highlight.png"), 24, 24, box, 3, "#ffffff", "#dde9f7", "#3a7bd5")
    pill(p("button_down.png"), 24, 24, box, 3, "#d6e4f5", "#e4edf8", "#2a62b0", inset=0.35)
    # Glow button (the message box's confirm button): blue face, a halo on hover.
    box = (2, 2, 68, 24)
    pill(p("glow_normal.png"), 70, 26, box, 4, "#5b9be6", "#3372c9", "#2a5fa8", gloss=0.25)
    pill(p("glow_highlight.png"), 70, 26, box, 4, "#74adf0", "#3f82d8", "#2f6bbd", gloss=0.3,
         glow=("#7fb8ff", 0.9))
    pill(p("glow_down.png"), 70, 26, box, 4, "#2f69b8", "#3d7ad0", "#224f8e", inset=0.5)


# ---- theme B: the question window, warm coral strip and soft pink pills ------------------

B_STRIP = "#ff7b8f"


def draw_b(out):
    p = lambda name: os.path.join(out, name)  # noqa: E731
    shadow(p("shadow.png"), 32, 8, 3, 0.30)
    glyphs = {"close": glyph_close(16, 15, 4.5, 1.6), "min": glyph_min(16, 15.5, 5, 1.6)}
    for name, g in glyphs.items():
        hover = ("#e8465f", 0.85) if name == "close" else ("#ffffff", 0.22)
        down = ("#c9304a", 0.95) if name == "close" else ("#b3374c", 0.35)
        caption_button(p(name + "_normal.png"), 32, 30, B_STRIP, "#000000", 0, g)
        caption_button(p(name + "_highlight.png"), 32, 30, B_STRIP, hover[0], hover[1], g)
        caption_button(p(name + "_down.png"), 32, 30, B_STRIP, down[0], down[1], g)
    # Pills for 155x56 buttons with a blue caption: near-white faces, pink outline.
    w, h = 64, 56
    box = (2, 2, w - 2, h - 3)
    r = (box[3] - box[1]) / 2
    pill(p("button_normal.png"), w, h, box, r, "#ffffff", "#fff1f4", "#f6b3c0", shadow=0.18,
         gloss=0.5)
    pill(p("button_highlight.png"), w, h, box, r, "#fff6f8", "#ffe1e8", "#ef8da1", shadow=0.26,
         gloss=0.55, glow=("#ffc2cf", 0.55))
    pill(p("button_down.png"), w, h, (2, 3, w - 2, h - 2), r, "#ffd9e2", "#ffe9ee", "#e07b91",
         inset=0.45)


def main():
    for name, fn in (("a", draw_a), ("b", draw_b)):
        out = os.path.join(HERE, name, "images")
        os.makedirs(out, exist_ok=True)
        fn(out)
        print("%s: %s" % (out, ", ".join(sorted(os.listdir(out)))))


if __name__ == "__main__":
    main()
