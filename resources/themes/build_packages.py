#!/usr/bin/python3
"""Packs a/theme.xml and b/theme.xml with their images into theme_a.pkg and theme_b.pkg.

Package layout (integers little-endian):
  0   4  magic "DKTP"
  4   2  format version (1)
  6   1  name field length N (5 for A, 10 for B)
  7   1  flags, 0 (set bits mark features a reader must understand, e.g. a password)
  8   4  length of the zlib stream
  12  4  inflated length
  16  N  package name, ASCII, zero-padded
  16+N   zlib stream, running to the end of the package
Inflated: a 4-byte XML length, the XML in gb2312, then the image data. In the XML an
<Image state=".." file=".."/> of the source becomes <Image state=".." offset=".." length=".."/>,
offset counted from the start of the image data; each distinct file is stored once.

Output is deterministic (fixed zlib level, no timestamps). With --check nothing is written and
the exit status tells whether the committed packages match the sources.
"""
import os
import re
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
MAGIC = b"DKTP"
VERSION = 1
ZLIB_LEVEL = 9
PACKAGES = [("a", b"kit", 5, "theme_a.pkg"), ("b", b"question", 10, "theme_b.pkg")]

DECLARATION = re.compile(r'^<\?xml version="1.0" encoding="UTF-8"\?>')
FILE_ATTR = re.compile(r'\bfile="([^"]+)"')


def pack_xml(folder):
    """Returns (gb2312 XML bytes, image data) for the theme in folder."""
    with open(os.path.join(folder, "theme.xml"), encoding="utf-8") as f:
        text = f.read()
    if not DECLARATION.match(text):
        raise SystemExit("%s/theme.xml: must start with the UTF-8 XML declaration" % folder)
    root = ET.fromstring(text.encode("utf-8"))
    if root.tag != "DuiThemesPack":
        raise SystemExit("%s/theme.xml: root element must be DuiThemesPack" % folder)

    data = bytearray()
    placed = {}

    def place(match):
        name = match.group(1)
        if name not in placed:
            with open(os.path.join(folder, name), "rb") as f:
                blob = f.read()
            placed[name] = (len(data), len(blob))
            data.extend(blob)
        offset, length = placed[name]
        return 'offset="%d" length="%d"' % (offset, length)

    text = FILE_ATTR.sub(place, text)
    text = DECLARATION.sub('<?xml version="1.0" encoding="gb2312"?>', text)
    return text.encode("gb2312"), bytes(data)


def build(folder, name, name_len):
    xml, images = pack_xml(folder)
    inflated = struct.pack("<I", len(xml)) + xml + images
    stream = zlib.compress(inflated, ZLIB_LEVEL)
    header = MAGIC + struct.pack("<HBBII", VERSION, name_len, 0, len(stream), len(inflated))
    assert len(header) == 16 and len(name) <= name_len
    return header + name.ljust(name_len, b"\0") + stream


def main(argv):
    check = "--check" in argv
    stale = []
    for sub, name, name_len, out in PACKAGES:
        pkg = build(os.path.join(HERE, sub), name, name_len)
        path = os.path.join(HERE, out)
        if check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == pkg
            except OSError:
                same = False
            if not same:
                stale.append(out)
        else:
            with open(path, "wb") as f:
                f.write(pkg)
            print("%s: %d bytes" % (out, len(pkg)))
    if stale:
        print("out of date: %s (run build_packages.py)" % ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
