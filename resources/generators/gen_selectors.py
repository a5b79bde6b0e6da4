"""Selector icons: plain opaque white RGBA PNGs with exact byte lengths.

Layout is fixed: signature, IHDR, one IDAT, IEND. The IDAT zlib stream is
padded to its target length with a stored tail block, so each file keeps a
distinct, known size.
"""
import os
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import deflate  # noqa: E402
import pngio  # noqa: E402

# name, width, height, zlib stream length (file = 57 bytes of framing + this)
ICONS = [
    ("selector1.png", 46, 39, 70),
    ("selector2.png", 64, 30, 85),
    ("selector3.png", 30, 40, 46),
]


def build(width, height, zlen):
    row = b"\x00" + b"\xff" * (width * 4)
    raw = row * height
    stream, how = deflate.zlib_exact(raw, zlen, distances=(1, len(row)))
    assert zlib.decompress(stream) == raw
    print("  zlib %d bytes (stored tail bytes, empty blocks) = %s" % (len(stream), how))
    return (pngio.SIGNATURE + pngio.ihdr(width, height)
            + pngio.chunk(b"IDAT", stream) + pngio.chunk(b"IEND", b""))


def main(out_dir):
    for name, w, h, zlen in ICONS:
        png = build(w, h, zlen)
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(png)
        print("%s: %d bytes" % (name, len(png)))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else
         os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
