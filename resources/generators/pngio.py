"""Minimal PNG chunk writer shared by the picture generators."""
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunk(cid, data):
    body = cid + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def ihdr(width, height, bit_depth=8, colour_type=6, interlace=0):
    return chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, interlace))


def _filter_rows(rgba):
    """Pick per row the filter with the smallest absolute sum (the usual libpng heuristic)."""
    import numpy as np

    a = rgba.astype(np.int16)
    h, w, c = a.shape
    bpp = c
    out = bytearray()
    prev = np.zeros((w * c,), np.int16)
    for y in range(h):
        cur = a[y].reshape(-1)
        left = np.concatenate([np.zeros(bpp, np.int16), cur[:-bpp]])
        upleft = np.concatenate([np.zeros(bpp, np.int16), prev[:-bpp]])
        p = left + prev - upleft
        pa, pb, pc = np.abs(p - left), np.abs(p - prev), np.abs(p - upleft)
        paeth = np.where((pa <= pb) & (pa <= pc), left, np.where(pb <= pc, prev, upleft))
        cands = [
            cur,
            cur - left,
            cur - prev,
            cur - ((left + prev) >> 1),
            cur - paeth,
        ]
        cands = [(c_ & 0xFF).astype(np.uint8) for c_ in cands]
        scores = [int(np.abs(c_.astype(np.int8).astype(np.int32)).sum()) for c_ in cands]
        best = scores.index(min(scores))
        out.append(best)
        out += cands[best].tobytes()
        prev = cur
    return bytes(out)


def write_rgba(path, rgba, extra_chunks=()):
    """rgba: uint8 array (h, w, 4). extra_chunks go between IHDR and IDAT."""
    h, w, c = rgba.shape
    assert c == 4
    raw = _filter_rows(rgba)
    data = SIGNATURE + ihdr(w, h)
    for cid, payload in extra_chunks:
        data += chunk(cid, payload)
    data += chunk(b"IDAT", zlib.compress(raw, 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)
    return data
