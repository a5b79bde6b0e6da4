// Reads a skin block: the container of a skin's pictures and settings, without decoding them.
//
// Layout, little-endian (written by resources/skins/make_skins.py):
//   0   4  "SKIN"
//   4   u16 version, 1
//   6   u16 reserved, 0
//   8   u32 length of the whole block
//   12  u32 CRC-32 (zlib's) of every byte from offset 16 to the end
//   16  str8 name (GBK), str8 kind (GBK)
//       u16 value count, then per value: str8 key (ASCII), i32 value
//       u16 image count, then per image: str8 key (ASCII), u16 margins left, top, right, bottom
//           (the nine-grid's fixed edges), u32 byte length, the bytes of a PNG or JPEG file
// where str8 is a length byte followed by that many bytes. Bytes after the last image, a wrong
// length, a CRC that does not match or any field running past the end make the block damaged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/skinkit/bitmap.h"

namespace skinkit {

struct SkinImageEntry {
  std::string key;
  Margins margins;
  const uint8_t* data = nullptr;  // into the block, which must outlive the entry
  size_t size = 0;
};

struct SkinValueEntry {
  std::string key;
  int32_t value = 0;
};

struct SkinBlock {
  std::string name;  // GBK
  std::string kind;  // GBK
  std::vector<SkinValueEntry> values;
  std::vector<SkinImageEntry> images;
};

constexpr uint16_t kSkinFormatVersion = 1;
constexpr size_t kSkinHeaderSize = 16;

// nullopt for a damaged block or one of another version.
std::optional<SkinBlock> ParseSkinBlock(const uint8_t* data, size_t size);

}  // namespace skinkit
