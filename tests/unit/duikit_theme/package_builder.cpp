/*
 * Assembles theme packages and small image files as byte vectors for the theme tests. Pack writes
 * a 16-byte header, a fixed-width name field and a level-9 zlib stream of the inflated payload,
 * with optional trailing bytes after it. Inflated and PackXml build that payload from XML and
 * image bytes. MakeBmp and IconOf write BMP and icon headers by hand through PutLe32. PackageA and
 * PackageB copy the committed packages out of RT_RCDATA resources of the running executable.
 */
#include "package_builder.h"

#include <windows.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "packages.h"

namespace theme_test {
namespace {

// compressBound gives the worst-case output size; compress2 rewrites size to the bytes actually
// produced, and the vector is trimmed to that. Any zlib failure throws.
Bytes Compress(const Bytes& in) {
  uLongf size = compressBound(uLong(in.size()));
  Bytes out(size);
  if (compress2(out.data(), &size, in.data(), uLong(in.size()), 9) != Z_OK) throw std::runtime_error("zlib");
  out.resize(size);
  return out;
}

// A null module handle searches the executable's own resources. The bytes are copied out, so the
// caller owns its buffer; a missing id throws.
Bytes Resource(int id) {
  HRSRC info = FindResourceW(nullptr, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!info) throw std::runtime_error("package resource missing");
  const auto* data = static_cast<const uint8_t*>(LockResource(LoadResource(nullptr, info)));
  return Bytes(data, data + SizeofResource(nullptr, info));
}

}  // namespace

// Sized up front and filled in place (appending trips a false GCC 12 overflow warning).
Bytes Pack(const RawPackage& raw) {
  // Trailing bytes are added after compression, so they count in the stored compressed length but
  // are not part of the zlib stream.
  Bytes stream = Compress(raw.inflated);
  stream.insert(stream.end(), raw.trailing.begin(), raw.trailing.end());
  // Layout: 16 header bytes, then nameField bytes of name, then the stream. With the default
  // nameField of 5, the stream starts at offset 21.
  Bytes out(16 + raw.nameField + stream.size(), 0);
  std::memcpy(out.data(), "DKTP", 4);
  out[4] = uint8_t(raw.version);
  out[5] = uint8_t(raw.version >> 8);
  out[6] = uint8_t(raw.nameField);
  out[7] = raw.flags;
  // The deltas make a stored length disagree with the real one. They are summed in int64, so a
  // delta of -1 on a 100-byte stream stores 99.
  PutLe32(&out, 8, uint32_t(int64_t(stream.size()) + raw.compressedDelta));
  PutLe32(&out, 12, uint32_t(int64_t(raw.inflated.size()) + raw.inflatedDelta));
  // The name is cut to nameField bytes, or padded with the zeros already in out; the default
  // "test" in 5 bytes leaves one zero byte.
  std::memcpy(out.data() + 16, raw.name.data(), std::min(raw.name.size(), raw.nameField));
  std::copy(stream.begin(), stream.end(), out.begin() + 16 + raw.nameField);
  return out;
}

// Payload: the XML length as 4 little-endian bytes, the XML, then the image bytes. For example
// "<a/>" with no images gives 8 bytes.
Bytes Inflated(const std::string& xml, const Bytes& images) {
  Bytes out(4 + xml.size() + images.size());
  PutLe32(&out, 0, uint32_t(xml.size()));
  std::copy(xml.begin(), xml.end(), out.begin() + 4);
  std::copy(images.begin(), images.end(), out.begin() + 4 + xml.size());
  return out;
}

Bytes PackXml(const std::string& xml, const Bytes& images) {
  RawPackage raw;
  raw.inflated = Inflated(xml, images);
  return Pack(raw);
}

Bytes SolidPng(int width, int height, uint32_t argb) {
  return MakePng(width, height, std::vector<uint32_t>(size_t(width) * height, argb));
}

Bytes MakeBmp(int width, int height, const std::vector<uint32_t>& rgb) {
  // Each row holds 3 bytes per pixel, rounded up to a multiple of 4. For width 5: 15 + 3 = 18,
  // masked to 16.
  size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
  // 14-byte file header plus 40-byte info header. Zero-filling leaves compression and the other
  // unset fields at zero.
  Bytes out(14 + 40 + stride * height, 0);
  out[0] = 'B';
  out[1] = 'M';
  PutLe32(&out, 2, uint32_t(out.size()));
  PutLe32(&out, 10, 14 + 40);
  PutLe32(&out, 14, 40);
  PutLe32(&out, 18, uint32_t(width));
  PutLe32(&out, 22, uint32_t(height));  // positive: bottom-up
  out[26] = 1;                          // planes
  out[28] = 24;                         // bits per pixel
  for (int y = 0; y < height; ++y) {
    // Source row y goes to file row height-1-y because the image is stored bottom-up.
    uint8_t* row = &out[14 + 40 + stride * size_t(height - 1 - y)];
    for (int x = 0; x < width; ++x) {
      uint32_t p = rgb[size_t(y) * width + x];
      // Pixel bytes are written blue, green, red; the top byte of p is dropped.
      row[x * 3] = uint8_t(p);
      row[x * 3 + 1] = uint8_t(p >> 8);
      row[x * 3 + 2] = uint8_t(p >> 16);
    }
  }
  return out;
}

Bytes IconOf(const Bytes& png, int width, int height) {
  Bytes out(6 + 16 + png.size(), 0);
  out[2] = 1;  // type: icon
  out[4] = 1;  // one image
  // Width and height take a byte each, so 256 is stored as 0, which the icon format reads as 256.
  out[6] = uint8_t(width);
  out[7] = uint8_t(height);
  out[10] = 1;   // planes
  out[12] = 32;  // bits per pixel
  // The entry's data size, then its offset: 22, right after the header and the single entry.
  PutLe32(&out, 14, uint32_t(png.size()));
  PutLe32(&out, 18, 6 + 16);
  std::copy(png.begin(), png.end(), out.begin() + 6 + 16);
  return out;
}

Bytes PackageA() { return Resource(THEME_PACKAGE_A); }
Bytes PackageB() { return Resource(THEME_PACKAGE_B); }

// Writes v little-endian into at..at+3 through operator[], with no bounds check, so the caller
// must size the vector first.
void PutLe32(Bytes* b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) (*b)[at + i] = uint8_t(v >> (8 * i));
}

}  // namespace theme_test
