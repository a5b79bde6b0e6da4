#!/usr/bin/python3
"""Draws SkinKit's skins for the answer windows and writes them as .skin blocks.

Output (next to this script, committed; the same bytes on every run):
  window.skin  "默认窗口皮肤", kind "窗口": the card that skins the whole answer window
  button.skin  "默认皮肤按钮", kind "按钮": the OK button (normal, hover, pressed, glyph)
  close.skin   "默认关闭按钮", kind "系统按钮": the frame's close button (the window's second skin)
  skins.h      the blocks' sizes, so the definitions can hold them as constants

The block layout is described in platform/skinkit/skin_format.h. Pictures are drawn at 4x and
reduced for smooth edges; PNGs are written by our own encoder so no library version changes a byte.
"""
import math
import os
import struct
import sys
import tempfile
import zlib

import numpy as np
from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "generators"))
import pngio  # noqa: E402
import raster  # noqa: E402

SS = 4  # supersampling factor
BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def rgba(hex_colour, alpha=255):
    v = int(hex_colour.lstrip("#"), 16)
    return ((v >> 16) & 255, (v >> 8) & 255, v & 255, alpha)


def s(v):
    return int(round(v * SS))


def mask_rounded(size, box, radius):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).rounded_rectangle([s(box[0]), s(box[1]), s(box[2]) - 1, s(box[3]) - 1],
                                        radius=s(radius), fill=255)
    return m


def vertical_gradient(size, stops):
    """stops: list of (position 0..1, (r, g, b, a))."""
    w, h = size
    ys = np.linspace(0.0, 1.0, h)[:, None]
    out = np.zeros((h, 4))
    pos = [p for p, _ in stops]
    for c in range(4):
        out[:, c] = np.interp(ys[:, 0], pos, [col[c] for _, col in stops])
    arr = np.repeat(out[:, None, :], w, axis=1)
    return Image.fromarray(arr.round().astype(np.uint8), "RGBA")


def heart_polygon(cx, cy, size, steps=120):
    """The heart curve with its bounding box centred on (cx, cy), `size` pixels wide."""
    raw = [raster.heart_point(2 * math.pi * i / steps) for i in range(steps)]
    mid = (min(y for _, y in raw) + max(y for _, y in raw)) / 2
    return [(s(cx + x * size / 32.0), s(cy + (y - mid) * size / 32.0)) for x, y in raw]


def draw_heart(canvas, cx, cy, size, fill, outline=None, width=0):
    layer = canvas.layer()
    d = ImageDraw.Draw(layer)
    poly = heart_polygon(cx, cy, size)
    d.polygon(poly, fill=fill)
    if outline:
        d.line(poly + [poly[0]], fill=outline, width=s(width), joint="curve")
    canvas.paste(layer)


def draw_sparkle(canvas, cx, cy, r, colour):
    layer = canvas.layer()
    d = ImageDraw.Draw(layer)
    k = r * 0.28
    d.polygon([(s(cx), s(cy - r)), (s(cx + k), s(cy - k)), (s(cx + r), s(cy)), (s(cx + k), s(cy + k)),
               (s(cx), s(cy + r)), (s(cx - k), s(cy + k)), (s(cx - r), s(cy)), (s(cx - k), s(cy - k))],
              fill=colour)
    canvas.paste(layer)


# ---- the window card ------------------------------------------------------------------------

WIN_W, WIN_H = 307, 227
HEADER = 54


def window_card():
    c = raster.Canvas(WIN_W, WIN_H, SS)
    size = c.img.size
    card = mask_rounded(size, (0, 0, WIN_W, WIN_H), 14)

    body = vertical_gradient(size, [(0.0, rgba("#fff1f6")), (0.55, rgba("#fffafc")), (1.0, rgba("#ffe9f1"))])
    c.paste(body, card)

    # Header ribbon with a scalloped lower edge.
    header_mask = Image.new("L", size, 0)
    d = ImageDraw.Draw(header_mask)
    d.rectangle([0, 0, size[0], s(HEADER - 6)], fill=255)
    r = 7.5
    n = int(math.ceil(WIN_W / (2 * r))) + 1
    for i in range(n):
        cx = i * 2 * r + (WIN_W - (n - 1) * 2 * r) / 2
        d.ellipse([s(cx - r), s(HEADER - 6 - r), s(cx + r), s(HEADER - 6 + r)], fill=255)
    header_mask = Image.fromarray(np.minimum(np.asarray(header_mask), np.asarray(card)), "L")
    header = vertical_gradient(size, [(0.0, rgba("#ff7fa8")), (HEADER / WIN_H, rgba("#ffb0c8")),
                                      (1.0, rgba("#ffb0c8"))])
    c.paste(header, header_mask)
    # A thin white line just under the scallops.
    line = c.layer()
    ld = ImageDraw.Draw(line)
    for i in range(n):
        cx = i * 2 * r + (WIN_W - (n - 1) * 2 * r) / 2
        ld.arc([s(cx - r - 2), s(HEADER - 6 - r - 2), s(cx + r + 2), s(HEADER - 6 + r + 2)], 20, 160,
               fill=rgba("#ffffff", 150), width=s(1))
    c.paste(line, card)

    # Header motif: a large heart flanked by small ones and sparkles.
    draw_heart(c, WIN_W / 2, 27, 30, rgba("#ffffff"), rgba("#ff5d8f"), 1.2)
    draw_heart(c, WIN_W / 2, 26.5, 13, rgba("#ff8fb1"))
    for dx, sz, a in ((-34, 13, 230), (34, 13, 230), (-60, 9, 190), (60, 9, 190)):
        draw_heart(c, WIN_W / 2 + dx, 28 + abs(dx) / 12, sz, rgba("#ffffff", a))
    for x, y, rad in ((WIN_W / 2 - 82, 20, 4), (WIN_W / 2 + 84, 17, 3.5), (WIN_W / 2 - 22, 10, 2.5),
                      (WIN_W / 2 + 24, 12, 3), (40, 28, 3), (262, 34, 2.5)):
        draw_sparkle(c, x, y, rad, rgba("#ffffff", 220))

    # The note panel behind the text.
    panel = c.layer()
    pd = ImageDraw.Draw(panel)
    box = [s(22), s(65), s(285) - 1, s(168) - 1]
    pd.rounded_rectangle([box[0], box[1] + s(2), box[2], box[3] + s(2)], radius=s(11), fill=rgba("#f7a8c2", 60))
    pd.rounded_rectangle(box, radius=s(11), fill=rgba("#ffffff", 235), outline=rgba("#f9bfd2"), width=s(1))
    c.paste(panel, card)
    # Dotted inner line of the panel.
    dots = c.layer()
    dd = ImageDraw.Draw(dots)
    for x in range(34, 276, 6):
        for y in (70, 162):
            dd.ellipse([s(x - 0.7), s(y - 0.7), s(x + 0.7), s(y + 0.7)], fill=rgba("#fbc6d7"))
    c.paste(dots, card)
    # Little hearts beside the panel.
    for x in (11, WIN_W - 11):
        draw_heart(c, x, 112, 9, rgba("#ff8fb1", 220))
        draw_heart(c, x, 134, 6, rgba("#ffb6cb", 200))
        draw_heart(c, x, 92, 6, rgba("#ffb6cb", 200))

    # Border: a pink outline with a white inner highlight.
    border = c.layer()
    bd = ImageDraw.Draw(border)
    bd.rounded_rectangle([0, 0, size[0] - 1, size[1] - 1], radius=s(14), outline=rgba("#ec6d98"), width=s(1.5))
    bd.rounded_rectangle([s(2), s(2), size[0] - 1 - s(2), size[1] - 1 - s(2)], radius=s(12),
                         outline=rgba("#ffffff", 170), width=s(1))
    c.paste(border, card)
    return c.reduced_premultiplied()


# ---- the OK button --------------------------------------------------------------------------

BTN_W, BTN_H = 80, 44


def button_face(top, bottom, edge, highlight, shadow, inset_shadow=False):
    c = raster.Canvas(BTN_W, BTN_H, SS)
    size = c.img.size
    if shadow:
        sh = c.layer()
        ImageDraw.Draw(sh).rounded_rectangle([s(5), s(5), size[0] - 1 - s(5), size[1] - 1 - s(1)],
                                             radius=s(18), fill=rgba("#e05583", 60))
        c.paste(sh)
    pill = mask_rounded(size, (5, 3, BTN_W - 5, BTN_H - 4), 18)
    c.paste(vertical_gradient(size, [(0.0, rgba(top)), (1.0, rgba(bottom))]), pill)
    if highlight:
        hl = mask_rounded(size, (8, 5, BTN_W - 8, 21), 12)
        c.paste(vertical_gradient(size, [(0.0, rgba("#ffffff", 120)), (0.45, rgba("#ffffff", 25)),
                                         (1.0, rgba("#ffffff", 0))]), hl)
    if inset_shadow:
        ins = c.layer()
        ImageDraw.Draw(ins).rounded_rectangle([s(5), s(3), size[0] - 1 - s(5), size[1] - 1 - s(4)],
                                              radius=s(18), outline=rgba("#b8325f", 90), width=s(2))
        c.paste(ins, pill)
    ol = c.layer()
    ImageDraw.Draw(ol).rounded_rectangle([s(5), s(3), size[0] - 1 - s(5), size[1] - 1 - s(4)], radius=s(18),
                                         outline=rgba(edge), width=s(1))
    c.paste(ol)
    return c.reduced_premultiplied()


def button_glyph():
    """The button's caption as a picture: "OK" and a small heart, white with a soft shadow."""
    w, h = 64, 26
    c = raster.Canvas(w, h, SS)
    font = ImageFont.truetype(BOLD_FONT, s(17))
    text = "OK"
    d = ImageDraw.Draw(c.layer())
    bbox = d.textbbox((0, 0), text, font=font)
    tw, th = bbox[2] - bbox[0], bbox[3] - bbox[1]
    heart_w = 13
    gap = 5
    total = tw / SS + gap + heart_w
    x0 = (w - total) / 2
    y0 = (h - th / SS) / 2
    for dy, colour in ((1, rgba("#b8325f", 110)), (0, rgba("#ffffff"))):
        layer = c.layer()
        ImageDraw.Draw(layer).text((s(x0) - bbox[0], s(y0 + dy) - bbox[1]), text, font=font, fill=colour)
        c.paste(layer)
        draw_heart(c, x0 + tw / SS + gap + heart_w / 2, h / 2 - 1 + dy, heart_w, colour)
    return c.reduced_premultiplied()


# ---- the close button -----------------------------------------------------------------------

CLOSE = 18


def close_face(disc, cross, ring=None):
    c = raster.Canvas(CLOSE, CLOSE, SS)
    layer = c.layer()
    d = ImageDraw.Draw(layer)
    d.ellipse([s(1), s(1), s(CLOSE - 1) - 1, s(CLOSE - 1) - 1], fill=disc, outline=ring, width=s(1) if ring else 0)
    k = 4.6
    m = CLOSE / 2
    d.line([s(m - k), s(m - k), s(m + k), s(m + k)], fill=cross, width=s(1.8))
    d.line([s(m - k), s(m + k), s(m + k), s(m - k)], fill=cross, width=s(1.8))
    c.paste(layer)
    return c.reduced_premultiplied()


# ---- the block format -----------------------------------------------------------------------

def png_bytes(arr):
    with tempfile.TemporaryDirectory() as folder:
        return pngio.write_rgba(os.path.join(folder, "image.png"), arr)


def str8(text, encoding):
    b = text.encode(encoding)
    assert len(b) < 256
    return struct.pack("<B", len(b)) + b


def skin_block(name, kind, values, images):
    body = str8(name, "gbk") + str8(kind, "gbk")
    body += struct.pack("<H", len(values))
    for key, value in values:
        body += str8(key, "ascii") + struct.pack("<i", value)
    body += struct.pack("<H", len(images))
    for key, margins, data in images:
        body += str8(key, "ascii") + struct.pack("<4H", *margins) + struct.pack("<I", len(data)) + data
    total = 16 + len(body)
    return b"SKIN" + struct.pack("<HHII", 1, 0, total, zlib.crc32(body) & 0xFFFFFFFF) + body


def main():
    window = skin_block(
        "默认窗口皮肤", "窗口",
        [("drag.height", HEADER - 8), ("close.right", 8), ("close.top", 8),
         ("caption.left", 14), ("caption.top", 8), ("caption.colour", 0xFFFFFF), ("base.colour", 0xFFF6F9)],
        [("frame", (40, 72, 40, 60), png_bytes(window_card()))])
    button = skin_block(
        "默认皮肤按钮", "按钮",
        [("text.colour", 0xFFFFFF), ("pressed.dy", 1)],
        [("normal", (24, 14, 24, 14), png_bytes(button_face("#ff93b6", "#ff5f8f", "#e94c7e", True, True))),
         ("hover", (24, 14, 24, 14), png_bytes(button_face("#ffb4cc", "#ff7aa2", "#ef5f8d", True, True))),
         ("pressed", (24, 14, 24, 14), png_bytes(button_face("#f36f99", "#e4507f", "#cf3f6e", False, False, True))),
         ("glyph", (0, 0, 0, 0), png_bytes(button_glyph()))])
    close = skin_block(
        "默认关闭按钮", "系统按钮", [],
        [("normal", (0, 0, 0, 0), png_bytes(close_face(rgba("#ffffff", 90), rgba("#ffffff")))),
         ("hover", (0, 0, 0, 0), png_bytes(close_face(rgba("#ffffff", 235), rgba("#ff5d8f")))),
         ("pressed", (0, 0, 0, 0), png_bytes(close_face(rgba("#e94c7e"), rgba("#ffffff"), rgba("#ffffff", 200))))])

    blocks = [("window.skin", "kWindowSkin", window, "默认窗口皮肤", "窗口"),
              ("button.skin", "kButtonSkin", button, "默认皮肤按钮", "按钮"),
              ("close.skin", "kCloseSkin", close, "默认关闭按钮", "系统按钮")]
    for file_name, _, data, _, _ in blocks:
        with open(os.path.join(HERE, file_name), "wb") as f:
            f.write(data)

    lines = ["// Generated by make_skins.py; do not edit. The bytes are embedded from the .skin files at build",
             "// time; the sizes stand here so that the definitions can hold them as constants.",
             "#pragma once", "", "#include <cstdint>", ""]
    for file_name, symbol, data, name, kind in blocks:
        lines.append(f"// {file_name}: skin \"{name}\", kind \"{kind}\".")
        lines.append(f"extern const uint8_t {symbol}[];")
        lines.append(f"constexpr int32_t {symbol}Size = {len(data)};")
        lines.append("")
    with open(os.path.join(HERE, "skins.h"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))
    for file_name, _, data, _, _ in blocks:
        print(f"{file_name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
