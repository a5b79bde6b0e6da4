"""Validate the generated assets byte by byte; exit non-zero on any failure.

Usage: check.py [DATA_DIR] [--reproduce]
  --reproduce  also regenerate everything into a temporary folder and
               require byte-identical output.

Structural checks read the blocks with the standard library. Pixels are decoded by
Pillow and, through ctypes, by libpng and giflib; a missing decoder is a failure,
never a skipped check.
"""
import ctypes
import ctypes.util
import os
import struct
import subprocess
import sys
import tempfile
import zlib

from PIL import GifImagePlugin, Image

HERE = os.path.dirname(os.path.abspath(__file__))
RESULTS = []


def check(name, cond, detail=""):
    RESULTS.append(bool(cond))
    print("%s  %s%s" % ("ok  " if cond else "FAIL", name, (" -- " + str(detail)) if detail and not cond else ""))
    return cond


# ---------------------------------------------------------------- PNG ----
def png_chunks(data):
    """[(type, payload, crc_ok)] or raises ValueError."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("bad signature")
    out, pos = [], 8
    while pos < len(data):
        if pos + 12 > len(data):
            raise ValueError("truncated chunk at %d" % pos)
        (n,) = struct.unpack(">I", data[pos:pos + 4])
        cid = data[pos + 4:pos + 8]
        payload = data[pos + 8:pos + 8 + n]
        (crc,) = struct.unpack(">I", data[pos + 8 + n:pos + 12 + n])
        out.append((cid, payload, zlib.crc32(cid + payload) & 0xFFFFFFFF == crc))
        pos += 12 + n
    if pos != len(data):
        raise ValueError("trailing bytes")
    return out


def libpng_rgba(path):
    """Decode through libpng's simplified API; None when libpng is absent."""
    name = ctypes.util.find_library("png16") or ctypes.util.find_library("png")
    if not name:
        return None
    lib = ctypes.CDLL(name)

    class PngImage(ctypes.Structure):
        _fields_ = [("opaque", ctypes.c_void_p), ("version", ctypes.c_uint32),
                    ("width", ctypes.c_uint32), ("height", ctypes.c_uint32),
                    ("format", ctypes.c_uint32), ("flags", ctypes.c_uint32),
                    ("colormap_entries", ctypes.c_uint32), ("warning_or_error", ctypes.c_uint32),
                    ("message", ctypes.c_char * 64)]

    img = PngImage()
    img.version = 1  # PNG_IMAGE_VERSION
    if not lib.png_image_begin_read_from_file(ctypes.byref(img), path.encode()):
        raise ValueError("libpng: " + img.message.decode(errors="replace"))
    img.format = 3  # PNG_FORMAT_RGBA
    buf = ctypes.create_string_buffer(img.width * img.height * 4)
    if not lib.png_image_finish_read(ctypes.byref(img), None, buf, 0, None):
        raise ValueError("libpng: " + img.message.decode(errors="replace"))
    warn = img.warning_or_error
    return img.width, img.height, buf.raw, warn, img.message.decode(errors="replace")


def check_png_common(label, path, width, height):
    data = open(path, "rb").read()
    try:
        chunks = png_chunks(data)
    except ValueError as e:
        check(label + ": chunk structure", False, e)
        return None, None
    check(label + ": all chunk CRCs valid", all(ok for _, _, ok in chunks))
    ids = [c for c, _, _ in chunks]
    check(label + ": IHDR first, IEND last", ids[0] == b"IHDR" and ids[-1] == b"IEND" and not chunks[-1][1])
    w, h, depth, ctype, comp, filt, inter = struct.unpack(">IIBBBBB", chunks[0][1])
    check(label + ": %dx%d" % (width, height), (w, h) == (width, height), (w, h))
    check(label + ": 8-bit RGBA, not interlaced", (depth, ctype, comp, filt, inter) == (8, 6, 0, 0, 0),
          (depth, ctype, comp, filt, inter))
    idat_pos = [i for i, c in enumerate(ids) if c == b"IDAT"]
    check(label + ": IDAT chunks contiguous", idat_pos == list(range(idat_pos[0], idat_pos[-1] + 1)))
    stream = b"".join(p for c, p, _ in chunks if c == b"IDAT")
    try:
        d = zlib.decompressobj()
        raw = d.decompress(stream)
        ok = d.eof and not d.unused_data
    except zlib.error as e:
        check(label + ": zlib stream valid", False, e)
        return chunks, None
    check(label + ": zlib stream complete, nothing after it", ok)
    check(label + ": decoded size", len(raw) == height * (1 + width * 4), len(raw))
    return chunks, (stream, raw)


def check_pixels_with_decoders(label, path, width, height, expect_rgba=None):
    lp = libpng_rgba(path)
    if check(label + ": libpng found", lp is not None):
        w, h, buf, warn, msg = lp
        check(label + ": libpng decodes, no warnings", (w, h) == (width, height) and warn == 0, msg)
        if expect_rgba is not None:
            check(label + ": libpng pixels as expected", buf == expect_rgba)
    im = Image.open(path)
    im.load()
    check(label + ": Pillow decodes as RGBA", im.mode == "RGBA" and im.size == (width, height))
    if expect_rgba is not None:
        check(label + ": Pillow pixels as expected", im.tobytes() == expect_rgba)
    return im


def check_selectors(data_dir):
    for name, w, h, total, zlen in (("selector1.png", 46, 39, 127, 70),
                                    ("selector2.png", 64, 30, 142, 85),
                                    ("selector3.png", 30, 40, 103, 46)):
        path = os.path.join(data_dir, name)
        size = os.path.getsize(path)
        check(name + ": %d bytes" % total, size == total, size)
        chunks, dec = check_png_common(name, path, w, h)
        if chunks is None:
            continue
        check(name + ": exactly IHDR, IDAT, IEND", [c for c, _, _ in chunks] == [b"IHDR", b"IDAT", b"IEND"])
        if dec is None:
            continue
        stream, raw = dec
        check(name + ": zlib data %d bytes" % zlen, len(stream) == zlen, len(stream))
        check(name + ": Adler-32 matches", struct.unpack(">I", stream[-4:])[0] == zlib.adler32(raw) & 0xFFFFFFFF)
        row = b"\x00" + b"\xff" * (w * 4)
        check(name + ": filter 0 rows of opaque white", raw == row * h)
        check_pixels_with_decoders(name, path, w, h, expect_rgba=b"\xff" * (w * h * 4))
    sizes = {os.path.getsize(os.path.join(data_dir, "selector%d.png" % i)) for i in (1, 2, 3)}
    check("selectors: three distinct lengths", len(sizes) == 3)


def check_still(data_dir):
    name = "still.png"
    path = os.path.join(data_dir, name)
    chunks, dec = check_png_common(name, path, 546, 600)
    if chunks is None:
        return
    ids = [c for c, _, _ in chunks]
    first_idat = ids.index(b"IDAT")
    for cid in (b"sRGB", b"gAMA", b"pHYs"):
        check(name + ": %s chunk before IDAT" % cid.decode(), cid in ids[:first_idat])
    got = dict((c, p) for c, p, _ in chunks)
    if b"sRGB" in got:
        check(name + ": sRGB payload is one valid intent byte", len(got[b"sRGB"]) == 1 and got[b"sRGB"][0] < 4)
    if b"gAMA" in got:
        check(name + ": gAMA is 1/2.2", got[b"gAMA"] == struct.pack(">I", 45455))
    if b"pHYs" in got:
        check(name + ": pHYs is 9 bytes", len(got[b"pHYs"]) == 9)
    im = check_pixels_with_decoders(name, path, 546, 600)
    px = im.load()
    check(name + ": fully opaque", im.getchannel("A").getextrema() == (255, 255))
    check(name + ": white corners", all(px[x, y] == (255, 255, 255, 255) for x, y in
                                      ((0, 0), (545, 0), (0, 599), (545, 599))))
    colours = im.convert("RGB").getcolors(1 << 20)
    pink = sum(n for n, (r, g, b) in colours if r > 230 and 80 < g < 200 and b > 100 and r - g > 40)
    dark = sum(n for n, (r, g, b) in colours if r < 70 and g < 70 and b < 70)
    check(name + ": has pink areas", pink > 5000, pink)
    check(name + ": has dark ink and text", dark > 20000, dark)
    lp = libpng_rgba(path)
    if lp is not None:
        check(name + ": libpng and Pillow agree", lp[2] == im.tobytes())


# ---------------------------------------------------------------- GIF ----
def parse_gif(data):
    info = {"frames": [], "apps": []}
    if data[:6] != b"GIF89a":
        raise ValueError("not GIF89a")
    w, h, packed, _bg, _ratio = struct.unpack("<HHBBB", data[6:13])
    info.update(width=w, height=h, gct_flag=packed >> 7, gct_size=2 << (packed & 7) if packed & 0x80 else 0)
    pos = 13 + 3 * info["gct_size"]
    gce = None
    while True:
        tag = data[pos]
        if tag == 0x3B:
            info["trailer_at_end"] = pos == len(data) - 1
            break
        if tag == 0x21:
            label = data[pos + 1]
            pos += 2
            blocks = []
            while data[pos]:
                blocks.append(data[pos + 1:pos + 1 + data[pos]])
                pos += 1 + data[pos]
            pos += 1
            if label == 0xF9:
                if gce is not None:
                    raise ValueError("two graphic control extensions for one image")
                gce = blocks[0]
            elif label == 0xFF:
                info["apps"].append(blocks)
            continue
        if tag == 0x2C:
            x, y, iw, ih, ipacked = struct.unpack("<HHHHB", data[pos + 1:pos + 10])
            pos += 10
            if ipacked & 0x80:
                pos += 3 * (2 << (ipacked & 7))
            min_code = data[pos]
            pos += 1
            lzw = bytearray()
            while data[pos]:
                lzw += data[pos + 1:pos + 1 + data[pos]]
                pos += 1 + data[pos]
            pos += 1
            info["frames"].append(dict(x=x, y=y, w=iw, h=ih, lct=ipacked >> 7, interlace=(ipacked >> 6) & 1,
                                       min_code=min_code, lzw=bytes(lzw), gce=gce))
            gce = None
            continue
        raise ValueError("unexpected block 0x%02x at %d" % (tag, pos))
    return info


def giflib_count(path):
    name = ctypes.util.find_library("gif")
    if not name:
        return None
    lib = ctypes.CDLL(name)

    class GifFile(ctypes.Structure):
        _fields_ = [("SWidth", ctypes.c_int), ("SHeight", ctypes.c_int), ("SColorResolution", ctypes.c_int),
                    ("SBackGroundColor", ctypes.c_int), ("PixelRatioByte", ctypes.c_ubyte),
                    ("SColorMap", ctypes.c_void_p), ("ImageCount", ctypes.c_int)]

    lib.DGifOpenFileName.restype = ctypes.POINTER(GifFile)
    lib.DGifOpenFileName.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
    err = ctypes.c_int(0)
    gf = lib.DGifOpenFileName(path.encode(), ctypes.byref(err))
    if not gf:
        raise ValueError("giflib open error %d" % err.value)
    ok = lib.DGifSlurp(gf)
    result = (ok == 1, gf.contents.SWidth, gf.contents.SHeight, gf.contents.ImageCount)
    lib.DGifCloseFile(gf, ctypes.byref(err))
    return result


def check_kitten(data_dir):
    name = "kitten.gif"
    path = os.path.join(data_dir, name)
    data = open(path, "rb").read()
    try:
        g = parse_gif(data)
    except (ValueError, IndexError) as e:
        check(name + ": block structure", False, e)
        return
    check(name + ": GIF89a, 400x400", (g["width"], g["height"]) == (400, 400))
    check(name + ": global colour table of exactly 64", g["gct_flag"] == 1 and g["gct_size"] == 64, g["gct_size"])
    check(name + ": trailer at the very end", g.get("trailer_at_end"))
    loops = [b for b in g["apps"] if b and b[0] == b"NETSCAPE2.0"]
    check(name + ": NETSCAPE2.0 loop forever",
          len(loops) == 1 and len(loops[0]) == 2 and loops[0][1][:1] == b"\x01" and loops[0][1][1:3] == b"\x00\x00")
    frames = g["frames"]
    check(name + ": exactly 4 frames", len(frames) == 4, len(frames))
    tindices = []
    for i, fr in enumerate(frames):
        gce = fr["gce"]
        check(name + ": frame %d has a graphic control extension" % i, gce is not None and len(gce) == 4)
        if gce is None:
            continue
        packed, delay, tindex = struct.unpack("<BHB", gce)
        tindices.append(tindex)
        check(name + ": frame %d delay 20" % i, delay == 20, delay)
        check(name + ": frame %d transparency flag set, index in palette" % i, packed & 1 and tindex < 64,
              (packed, tindex))
        check(name + ": frame %d covers the canvas, no local palette, not interlaced" % i,
              (fr["x"], fr["y"], fr["w"], fr["h"], fr["lct"], fr["interlace"]) == (0, 0, 400, 400, 0, 0))
    gl = giflib_count(path)
    check(name + ": giflib found", gl is not None)
    if gl is not None:
        check(name + ": giflib reads all 4 frames", gl == (True, 400, 400, 4), gl)
    # Frames share the global palette, so Pillow keeps each as palette indices.
    GifImagePlugin.LOADING_STRATEGY = GifImagePlugin.LoadingStrategy.RGB_AFTER_DIFFERENT_PALETTE_ONLY
    im = Image.open(path)
    n = getattr(im, "n_frames", 1)
    check(name + ": Pillow sees 4 frames, loop 0", n == 4 and im.info.get("loop") == 0, (n, im.info.get("loop")))
    pixels = []
    for i in range(min(n, len(tindices))):
        im.seek(i)
        im.load()
        px = im.tobytes()
        check(name + ": frame %d decodes to 400x400 indices" % i,
              im.mode == "P" and len(px) == 160000 and max(px) < 64, (im.mode, len(px)))
        check(name + ": frame %d has transparent background" % i,
              px[0] == tindices[i] and px.count(tindices[i]) > 40000)
        pixels.append(px)
    if len(pixels) == 4:
        check(name + ": consecutive frames differ (animation)",
              all(pixels[i] != pixels[(i + 1) % 4] for i in range(4)))


# ---------------------------------------------------------------- WAV ----
def check_wav(data_dir):
    name = "answer.wav"
    d = open(os.path.join(data_dir, name), "rb").read()
    check(name + ": 7318 bytes", len(d) == 7318, len(d))
    if len(d) != 7318:
        return
    check(name + ": RIFF 7310 WAVE", d[0:4] == b"RIFF" and struct.unpack("<I", d[4:8])[0] == 7310 and d[8:12] == b"WAVE")
    check(name + ": fmt PCM mono 44100 16-bit",
          d[12:16] == b"fmt " and struct.unpack("<IHHIIHH", d[16:36]) == (16, 1, 1, 44100, 88200, 2, 16),
          struct.unpack("<IHHIIHH", d[16:36]))
    check(name + ": LIST of 46 bytes", d[36:40] == b"LIST" and struct.unpack("<I", d[40:44])[0] == 46)
    info = d[44:90]
    check(name + ": LIST is INFO", info[:4] == b"INFO")
    subs, pos, ok = [], 4, True
    while pos < len(info):
        cid = info[pos:pos + 4]
        (n,) = struct.unpack("<I", info[pos + 4:pos + 8])
        text = info[pos + 8:pos + 8 + n]
        ok = ok and cid.isalnum() and text.endswith(b"\x00") and all(32 <= c < 127 for c in text[:-1])
        subs.append((cid, text))
        pos += 8 + n + (n & 1)
    check(name + ": two zero-terminated INFO texts filling 46 bytes exactly",
          ok and pos == len(info) and len(subs) == 2, subs)
    check(name + ": ISFT names the generator", any(c == b"ISFT" for c, _ in subs))
    check(name + ": data 7220 right after LIST", d[90:94] == b"data" and struct.unpack("<I", d[94:98])[0] == 7220)
    samples = struct.unpack("<3610h", d[98:])
    peak = max(abs(s) for s in samples)
    check(name + ": peaks near full scale", 25000 <= peak <= 32767, peak)
    energy = [s * s for s in samples]
    total = float(sum(energy))
    first60 = sum(energy[:int(0.060 * 44100)]) / total
    check(name + ": nearly all energy in the first 60 ms", first60 > 0.99, first60)
    check(name + ": tail after 70 ms near silence", max(abs(s) for s in samples[int(0.070 * 44100):]) < 300)
    check(name + ": ends at zero, no click", samples[-1] == 0)
    check(name + ": not silent at start of the smack", max(abs(s) for s in samples[:int(0.030 * 44100)]) == peak)


def reproduce(data_dir):
    with tempfile.TemporaryDirectory() as tmp:
        for gen in ("gen_selectors.py", "gen_answer.py", "gen_still.py", "gen_kitten.py"):
            subprocess.run([sys.executable, os.path.join(HERE, gen), tmp], check=True, stdout=subprocess.DEVNULL)
        for f in sorted(os.listdir(tmp)):
            same = open(os.path.join(tmp, f), "rb").read() == open(os.path.join(data_dir, f), "rb").read()
            check("reproducible: " + f, same)


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    data_dir = args[0] if args else os.path.join(HERE, "..", "data")
    for fn in (check_selectors, check_still, check_kitten, check_wav):
        try:
            fn(data_dir)
        except Exception as e:  # a crash in one asset must not hide the others
            check(fn.__name__ + " ran", False, repr(e))
    if "--reproduce" in argv:
        reproduce(data_dir)
    failed = RESULTS.count(False)
    print("checks: %d passed, %d failed" % (RESULTS.count(True), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
