"""GIF89a writer with a hand-rolled LZW encoder.

Written out by hand so every block (global palette size, per-frame graphic
control extension, looping extension) is exactly what the player expects.
"""
import struct


def lzw_encode(indices, min_code_size):
    clear = 1 << min_code_size
    eoi = clear + 1
    out = bytearray()
    acc = 0
    nbits = 0

    def emit(code, size):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    code_size = min_code_size + 1
    table = {}
    next_code = eoi + 1
    emit(clear, code_size)
    prefix = indices[0]
    for b in indices[1:]:
        key = (prefix << 8) | b
        hit = table.get(key)
        if hit is not None:
            prefix = hit
            continue
        emit(prefix, code_size)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            # The decoder adds its entry one code later, hence '>' not '>='.
            if next_code > (1 << code_size) and code_size < 12:
                code_size += 1
        else:
            emit(clear, code_size)
            table = {}
            next_code = eoi + 1
            code_size = min_code_size + 1
        prefix = b
    emit(prefix, code_size)
    emit(eoi, code_size)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        piece = data[i:i + 255]
        out.append(len(piece))
        out += piece
    out.append(0)
    return bytes(out)


def write_gif(path, width, height, palette, frames, delay, transparent, loop=0):
    """palette: list of (r, g, b), length a power of two (2..256);
    frames: list of bytes, one palette index per pixel, row-major."""
    n = len(palette)
    bits = n.bit_length() - 1
    assert 1 << bits == n and 1 <= bits <= 8
    min_code = max(2, bits)
    out = bytearray(b"GIF89a")
    # Global colour table present, 8-bit colour resolution, table size field.
    out += struct.pack("<HHBBB", width, height, 0x80 | 0x70 | (bits - 1), transparent, 0)
    for r, g, b in palette:
        out += bytes((r, g, b))
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01" + struct.pack("<H", loop) + b"\x00"
    for pixels in frames:
        assert len(pixels) == width * height
        # Disposal 2 (restore to background) so each frame starts clear;
        # transparency flag set in every frame.
        out += b"\x21\xf9\x04" + struct.pack("<BHB", (2 << 2) | 1, delay, transparent) + b"\x00"
        out += b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0)
        out.append(min_code)
        out += sub_blocks(lzw_encode(pixels, min_code))
    out.append(0x3B)
    with open(path, "wb") as f:
        f.write(out)
    return bytes(out)
