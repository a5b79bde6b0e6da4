/*
 * Writes test inputs for skinkit: PNG through libpng's simplified memory API, baseline JPEG
 * through libjpeg's memory destination, and skin blocks in the layout that ParseSkinBlock reads.
 * SkinBuilder collects value and image records in separate buffers and counts them. Body writes
 * the name and kind, then each count followed by its records. WithHeader puts a 16-byte header in
 * front, holding the total length and a zlib CRC-32 of the body. Every integer is little-endian.
 */
#include "skin_builder.h"

#include <cstdio>
#include <cstring>

#include <png.h>
#include <jpeglib.h>
#include <zlib.h>

namespace skinkit_test {
namespace {

// Writes the low width bytes of v, least significant first: 0x0102 at width 2 becomes 02 01.
void PutU(Bytes& out, uint32_t v, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The length is a single byte counting bytes, not characters, so a string must be at most 255
// bytes long.
void PutStr8(Bytes& out, const std::string& s) {
  out.push_back(static_cast<uint8_t>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
}

}  // namespace

Bytes EncodePng(int w, int h, const std::vector<uint8_t>& rgba) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // This first call has a null buffer and only reports the needed size. The second call writes
  // into a buffer of that size and then trims it to what was written. Row stride 0 lets libpng use
  // w × 4.
  png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
  Bytes out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

Bytes SolidPng(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  std::vector<uint8_t> rgba;
  for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), {r, g, b, a});
  return EncodePng(w, h, rgba);
}

Bytes SolidJpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // jpeg_mem_dest allocates buffer and updates size as compression runs. The bytes are copied into
  // out before the buffer is released with free.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row;
  for (int x = 0; x < w; ++x) row.insert(row.end(), {r, g, b});
  // Every scanline is the same row, because the picture has one colour.
  while (info.next_scanline < info.image_height) {
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&info, &p, 1);
  }
  jpeg_finish_compress(&info);
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  free(buffer);
  return out;
}

SkinBuilder& SkinBuilder::Value(const std::string& key, int32_t value) {
  PutStr8(values_, key);
  // The value passes through uint32_t, so a negative keeps its two's-complement bytes: −1 is
  // written as FF FF FF FF.
  PutU(values_, static_cast<uint32_t>(value), 4);
  ++valueCount_;
  return *this;
}

SkinBuilder& SkinBuilder::Image(const std::string& key, skinkit::Margins m, Bytes data) {
  PutStr8(images_, key);
  // Each margin takes two bytes, in the order left, top, right, bottom. A four-byte data size and
  // the data itself follow.
  PutU(images_, m.left, 2);
  PutU(images_, m.top, 2);
  PutU(images_, m.right, 2);
  PutU(images_, m.bottom, 2);
  PutU(images_, static_cast<uint32_t>(data.size()), 4);
  images_.insert(images_.end(), data.begin(), data.end());
  ++imageCount_;
  return *this;
}

Bytes SkinBuilder::Body() const {
  Bytes body;
  PutStr8(body, name_);
  PutStr8(body, kind_);
  // Each count comes before its records, so a block with no values still carries a zero count.
  PutU(body, valueCount_, 2);
  body.insert(body.end(), values_.begin(), values_.end());
  PutU(body, imageCount_, 2);
  body.insert(body.end(), images_.begin(), images_.end());
  return body;
}

Bytes SkinBuilder::Build() const { return WithHeader(Body()); }

Bytes SkinBuilder::BuildWithTrailing(const Bytes& extra) const {
  Bytes body = Body();
  body.insert(body.end(), extra.begin(), extra.end());
  return WithHeader(body);
}

Bytes WithHeader(const Bytes& body, uint16_t version) {
  Bytes out = {'S', 'K', 'I', 'N'};
  // The version is followed by two zero bytes. The length counts the 16-byte header too, so an
  // 8-byte body gives 24, while the CRC covers only the body.
  PutU(out, version, 2);
  PutU(out, 0, 2);
  PutU(out, static_cast<uint32_t>(16 + body.size()), 4);
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, body.data(), static_cast<uInt>(body.size()));
  PutU(out, static_cast<uint32_t>(crc), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

}  // namespace skinkit_test
