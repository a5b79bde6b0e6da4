"""The generators' one raster module: the heart curve that every heart of the program follows,
and the canvases that draw at a multiple of the final size and reduce for smooth edges.

Canvas    an RGBA layer stack in Pillow (the doodled pictures, the answer windows' skins)
Coverage  a premultiplied float canvas painted through coverage masks (the theme images)
"""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter


def heart_point(t):
    """The classic heart curve at t in [0, 2*pi): x in [-16, 16], y pointing down."""
    x = 16 * math.sin(t) ** 3
    y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
    return x, y


class Canvas:
    """An RGBA image at `scale` times the final size; layers are composited over it."""

    def __init__(self, width, height, scale, background=(0, 0, 0, 0)):
        self.w, self.h, self.s = width, height, scale
        self.img = Image.new("RGBA", (width * scale, height * scale), background)

    def layer(self):
        """A fresh transparent layer the size of the canvas."""
        return Image.new("RGBA", self.img.size, (0, 0, 0, 0))

    def paste(self, layer, mask=None, opacity=1.0):
        """Composites `layer` over the canvas, its alpha scaled by `mask` (an "L" image) or by
        `opacity`."""
        if mask is not None:
            a = np.asarray(layer).copy()
            m = np.asarray(mask, dtype=np.float64) / 255.0
            a[..., 3] = (a[..., 3] * m).round().astype(np.uint8)
            layer = Image.fromarray(a, "RGBA")
        elif opacity < 1.0:
            layer.putalpha(layer.getchannel("A").point(lambda v: int(v * opacity + 0.5)))
        self.img.alpha_composite(layer)

    def reduced(self):
        """Box-filtered to the final size (cheap, exact anti-aliasing)."""
        return self.img.reduce(self.s)

    def reduced_premultiplied(self):
        """Box-filtered to the final size in premultiplied form, so that transparent pixels do not
        bleed dark fringes; an (h, w, 4) uint8 array."""
        a = np.asarray(self.img).astype(np.float64)
        alpha = a[..., 3:4] / 255.0
        pm = np.concatenate([a[..., :3] * alpha, a[..., 3:4]], axis=2)
        pm = pm.reshape(self.h, self.s, self.w, self.s, 4).mean(axis=(1, 3))
        out_a = pm[..., 3:4]
        rgb = np.where(out_a > 0, pm[..., :3] * 255.0 / np.maximum(out_a, 1e-9), 0)
        out = np.concatenate([rgb, out_a], axis=2)
        return np.clip(out.round(), 0, 255).astype(np.uint8)


def coverage_mask(w, h, draw_fn, scale, blur=0.0):
    """Coverage (h, w) in 0..1 of the shapes draw_fn(draw, scale) draws at `scale` times the size."""
    big = Image.new("L", (w * scale, h * scale), 0)
    draw_fn(ImageDraw.Draw(big), scale)
    if blur:
        big = big.filter(ImageFilter.GaussianBlur(blur * scale))
    small = big.resize((w, h), Image.BOX)
    return np.asarray(small, np.float64) / 255.0


class Coverage:
    """Premultiplied float RGBA at the final size; colours are painted through coverage masks."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = np.zeros((h, w, 4), np.float64)

    def paint(self, coverage, rgb, alpha=1.0):
        """rgb: (3,) colour or (h, w, 3) array in 0..1; coverage: (h, w) in 0..1."""
        a = (coverage * alpha)[..., None]
        rgb = np.broadcast_to(rgb, (self.h, self.w, 3))
        src = np.concatenate([rgb * a, a], axis=2)
        self.px = src + self.px * (1.0 - a)

    def save(self, path):
        a = self.px[..., 3:4]
        rgb = np.where(a > 0, self.px[..., :3] / np.maximum(a, 1e-9), 0.0)
        out = np.concatenate([rgb, a], axis=2)
        out = np.clip(np.round(out * 255.0), 0, 255).astype(np.uint8)
        Image.fromarray(out, "RGBA").save(path, format="PNG", compress_level=9)
