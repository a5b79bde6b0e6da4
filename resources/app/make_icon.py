#!/usr/bin/python3
"""Draws the program's icon, a pink heart, at the sizes Windows asks for; writes confession.ico."""
import math
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "generators"))
import raster  # noqa: E402

SIZES = [16, 24, 32, 48, 64, 256]


def heart(size):
    scale = 4
    big = size * scale
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    points = []
    for step in range(360):
        x, y = raster.heart_point(math.radians(step))
        points.append((big / 2 + x * big / 36, big / 2 + y * big / 36 + big * 0.04))
    draw.polygon(points, fill=(236, 64, 122, 255), outline=(173, 20, 87, 255), width=max(1, big // 24))
    shine = [(big * 0.30, big * 0.30), (big * 0.42, big * 0.42)]
    draw.ellipse(shine, fill=(255, 205, 225, 255))
    return img.resize((size, size), Image.LANCZOS)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    images = [heart(s) for s in SIZES]
    images[-1].save(os.path.join(here, "confession.ico"), sizes=[(s, s) for s in SIZES],
                    append_images=images[:-1])
