/*
 * Validates and splits a skin block without copying the picture bytes. The header is checked for
 * signature, version, total length and CRC-32 before any entry is read. A Reader then walks the
 * name, kind, values and images in order. The Reader fails at its first overrun and every later
 * read yields zero, an empty string or null, so ParseSkinBlock checks ok() only in the loops and
 * at the end.
 */
#include "platform/skinkit/skin_format.h"

#include <cstring>
#include <zlib.h>

namespace skinkit {
namespace {

// Reads fields in order and remembers the first overrun, so callers check once per record.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size, size_t offset) : data_(data), size_(size), pos_(offset) {}

  bool ok() const { return ok_; }
  bool AtEnd() const { return pos_ == size_; }

  uint32_t U(int width) {
    if (!Has(width)) return 0;
    uint32_t v = 0;
    // Little-endian: the bytes 34 12 read with width 2 give 0x1234.
    for (int i = 0; i < width; ++i) v |= uint32_t{data_[pos_ + i]} << (8 * i);
    pos_ += width;
    return v;
  }
  std::string Str8() {
    size_t n = U(1);
    if (!Has(n)) return {};
    std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return s;
  }
  const uint8_t* Bytes(size_t n) {
    if (!Has(n)) return nullptr;
    const uint8_t* p = data_ + pos_;
    pos_ += n;
    return p;
  }

 private:
  bool Has(size_t n) {
    // pos_ never exceeds size_, so size_ - pos_ cannot wrap, and an oversized n simply fails.
    if (ok_ && size_ - pos_ >= n) return true;
    ok_ = false;
    return false;
  }
  const uint8_t* data_;
  size_t size_;
  size_t pos_;
  bool ok_ = true;
};

}  // namespace

std::optional<SkinBlock> ParseSkinBlock(const uint8_t* data, size_t size) {
  if (data == nullptr || size < kSkinHeaderSize || std::memcmp(data, "SKIN", 4) != 0) return std::nullopt;
  Reader header(data, size, 4);
  uint32_t version = header.U(2);
  // Skipped without being checked.
  header.U(2);
  uint32_t length = header.U(4);
  uint32_t crc = header.U(4);
  // The stored length must equal the bytes given, so a truncated or padded block is refused before
  // the CRC is computed.
  if (version != kSkinFormatVersion || length != size) return std::nullopt;
  uLong actual = crc32(0L, Z_NULL, 0);
  actual = crc32(actual, data + kSkinHeaderSize, static_cast<uInt>(size - kSkinHeaderSize));
  if (static_cast<uint32_t>(actual) != crc) return std::nullopt;

  Reader r(data, size, kSkinHeaderSize);
  SkinBlock block;
  block.name = r.Str8();
  block.kind = r.Str8();
  uint32_t valueCount = r.U(2);
  // With a damaged count, the loop stops at the first overrun instead of running all 65535 times.
  for (uint32_t i = 0; i < valueCount && r.ok(); ++i) {
    SkinValueEntry v;
    v.key = r.Str8();
    v.value = static_cast<int32_t>(r.U(4));
    block.values.push_back(std::move(v));
  }
  uint32_t imageCount = r.U(2);
  for (uint32_t i = 0; i < imageCount && r.ok(); ++i) {
    SkinImageEntry e;
    e.key = r.Str8();
    e.margins.left = static_cast<int>(r.U(2));
    e.margins.top = static_cast<int>(r.U(2));
    e.margins.right = static_cast<int>(r.U(2));
    e.margins.bottom = static_cast<int>(r.U(2));
    e.size = r.U(4);
    e.data = r.Bytes(e.size);
    block.images.push_back(std::move(e));
  }
  // AtEnd also catches a count smaller than the entries actually present, since the unread entries
  // remain as trailing bytes.
  if (!r.ok() || !r.AtEnd()) return std::nullopt;
  return block;
}

}  // namespace skinkit
