"""Small pure-Python deflate encoder.

Written by hand (instead of calling zlib) so that the exact byte length of a
stream can be steered, and so the output does not depend on the zlib build.
"""
import heapq
import struct
import zlib

LEN_BASE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59,
            67, 83, 99, 115, 131, 163, 195, 227, 258]
LEN_EXTRA = [0] * 8 + [1] * 4 + [2] * 4 + [3] * 4 + [4] * 4 + [5] * 4 + [0]
DIST_BASE = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513,
             769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577]
DIST_EXTRA = [0, 0, 0, 0] + [i // 2 for i in range(2, 28)]
CL_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15]


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.n = 0

    def bits(self, value, count):
        self.acc |= value << self.n
        self.n += count
        while self.n >= 8:
            self.out.append(self.acc & 0xFF)
            self.acc >>= 8
            self.n -= 8

    def code(self, code, length):
        # Huffman codes go most-significant bit first.
        rev = 0
        for _ in range(length):
            rev = (rev << 1) | (code & 1)
            code >>= 1
        self.bits(rev, length)

    def align(self):
        if self.n:
            self.bits(0, 8 - self.n)

    def bit_length(self):
        return len(self.out) * 8 + self.n

    def getvalue(self):
        assert self.n == 0
        return bytes(self.out)


def huffman_lengths(freqs, limit):
    """Code lengths for symbols with freq > 0; deterministic tie-breaking."""
    used = [s for s, f in enumerate(freqs) if f]
    lengths = [0] * len(freqs)
    if len(used) == 1:
        lengths[used[0]] = 1
        return lengths
    heap = [(freqs[s], i, [s]) for i, s in enumerate(used)]
    heapq.heapify(heap)
    order = len(heap)
    while len(heap) > 1:
        f1, _, a = heapq.heappop(heap)
        f2, _, b = heapq.heappop(heap)
        for s in a + b:
            lengths[s] += 1
        heapq.heappush(heap, (f1 + f2, order, a + b))
        order += 1
    assert max(lengths) <= limit, "length limit exceeded; not needed for our inputs"
    return lengths


def canonical_codes(lengths):
    max_len = max(lengths)
    bl_count = [0] * (max_len + 1)
    for l in lengths:
        if l:
            bl_count[l] += 1
    next_code = [0] * (max_len + 2)
    code = 0
    for bits in range(1, max_len + 1):
        code = (code + bl_count[bits - 1]) << 1
        next_code[bits] = code
    codes = [0] * len(lengths)
    for s, l in enumerate(lengths):
        if l:
            codes[s] = next_code[l]
            next_code[l] += 1
    return codes


def tokenize(data, distances):
    """Greedy LZ77 restricted to a few candidate distances (enough for flat images)."""
    tokens = []
    i, n = 0, len(data)
    while i < n:
        best_len, best_d = 0, 0
        for d in distances:
            if d > i:
                continue
            l = 0
            while l < 258 and i + l < n and data[i + l] == data[i + l - d]:
                l += 1
            if l > best_len:
                best_len, best_d = l, d
        if best_len >= 3:
            tokens.append((best_len, best_d))
            i += best_len
        else:
            tokens.append((data[i], 0))
            i += 1
    return tokens


def _len_sym(length):
    for i in range(len(LEN_BASE) - 1, -1, -1):
        if length >= LEN_BASE[i]:
            # 258 has its own code; 227..257 use code 284.
            if i == 28 and length != 258:
                continue
            return 257 + i, length - LEN_BASE[i], LEN_EXTRA[i]
    raise ValueError(length)


def _dist_sym(dist):
    for i in range(len(DIST_BASE) - 1, -1, -1):
        if dist >= DIST_BASE[i]:
            return i, dist - DIST_BASE[i], DIST_EXTRA[i]
    raise ValueError(dist)


def _rle_lengths(lengths):
    """Code-length alphabet symbols (sym, extra_value, extra_bits)."""
    out = []
    i = 0
    while i < len(lengths):
        l = lengths[i]
        run = 1
        while i + run < len(lengths) and lengths[i + run] == l:
            run += 1
        if l == 0 and run >= 3:
            r = min(run, 138)
            out.append((18, r - 11, 7) if r >= 11 else (17, r - 3, 3))
            i += r
        elif l != 0 and run >= 4:
            out.append((l, 0, 0))
            r = min(run - 1, 6)
            out.append((16, r - 3, 2))
            i += 1 + r
        else:
            out.append((l, 0, 0))
            i += 1
    return out


def write_dynamic_block(bw, tokens, final):
    lit_f = [0] * 286
    dist_f = [0] * 30
    for v, d in tokens:
        if d:
            lit_f[_len_sym(v)[0]] += 1
            dist_f[_dist_sym(d)[0]] += 1
        else:
            lit_f[v] += 1
    lit_f[256] += 1
    # inflate rejects incomplete codes, so keep at least two distance codes.
    used = [i for i, f in enumerate(dist_f) if f]
    for spare in range(30):
        if len(used) >= 2:
            break
        if spare not in used:
            dist_f[spare] = 1
            used.append(spare)
    lit_l = huffman_lengths(lit_f, 15)
    dist_l = huffman_lengths(dist_f, 15)
    hlit = max(i for i, l in enumerate(lit_l) if l) + 1
    hdist = max(i for i, l in enumerate(dist_l) if l) + 1
    rle = _rle_lengths(lit_l[:hlit] + dist_l[:hdist])
    cl_f = [0] * 19
    for sym, _, _ in rle:
        cl_f[sym] += 1
    cl_l = huffman_lengths(cl_f, 7)
    hclen = 19
    while hclen > 4 and cl_l[CL_ORDER[hclen - 1]] == 0:
        hclen -= 1
    lit_c, dist_c, cl_c = canonical_codes(lit_l), canonical_codes(dist_l), canonical_codes(cl_l)

    bw.bits(1 if final else 0, 1)
    bw.bits(2, 2)
    bw.bits(hlit - 257, 5)
    bw.bits(hdist - 1, 5)
    bw.bits(hclen - 4, 4)
    for i in range(hclen):
        bw.bits(cl_l[CL_ORDER[i]], 3)
    for sym, ev, eb in rle:
        bw.code(cl_c[sym], cl_l[sym])
        if eb:
            bw.bits(ev, eb)
    for v, d in tokens:
        if d:
            sym, ev, eb = _len_sym(v)
            bw.code(lit_c[sym], lit_l[sym])
            if eb:
                bw.bits(ev, eb)
            dsym, dev, deb = _dist_sym(d)
            bw.code(dist_c[dsym], dist_l[dsym])
            if deb:
                bw.bits(dev, deb)
        else:
            bw.code(lit_c[v], lit_l[v])
    bw.code(lit_c[256], lit_l[256])


def write_stored_block(bw, raw, final):
    assert len(raw) <= 0xFFFF
    bw.bits(1 if final else 0, 1)
    bw.bits(0, 2)
    bw.align()
    bw.bits(len(raw), 16)
    bw.bits(len(raw) ^ 0xFFFF, 16)
    for b in raw:
        bw.bits(b, 8)


def write_empty_fixed_block(bw, final):
    # Header plus the 7-bit end-of-block code: 10 bits, a fine-grained pad.
    bw.bits(1 if final else 0, 1)
    bw.bits(1, 2)
    bw.bits(0, 7)


def deflate_padded(data, k, empties, distances):
    """Dynamic block for data[:-k], then `empties` empty fixed blocks, then a
    stored block holding the last k bytes (omitted when k == 0)."""
    bw = BitWriter()
    head, tail = data[: len(data) - k], data[len(data) - k:]
    blocks = ["dyn"] + ["empty"] * empties + (["stored"] if tail else [])
    for i, kind in enumerate(blocks):
        final = i == len(blocks) - 1
        if kind == "dyn":
            write_dynamic_block(bw, tokenize(head, distances), final)
        elif kind == "empty":
            write_empty_fixed_block(bw, final)
        else:
            write_stored_block(bw, tail, final)
    bw.align()
    return bw.getvalue()


def zlib_wrap(deflated, data):
    # 0x78 0xDA: 32K window, "maximum compression" level hint; header % 31 == 0.
    return b"\x78\xda" + deflated + struct.pack(">I", zlib.adler32(data) & 0xFFFFFFFF)


def zlib_exact(data, target_len, distances):
    """A zlib stream of exactly target_len bytes, padded as little as possible."""
    for empties in range(17):
        for k in range(min(len(data), 0xFFFF)):
            stream = zlib_wrap(deflate_padded(data, k, empties, distances), data)
            if len(stream) == target_len:
                return stream, (k, empties)
    raise ValueError("no padding reaches %d bytes" % target_len)
