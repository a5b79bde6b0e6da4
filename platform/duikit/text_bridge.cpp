/*
 * Reads the program's variables by reference. GBK texts become UTF-16, and byte sets become a view
 * past their 8-byte header, whose second 32-bit word is the length. Arrays become their elements
 * as pointer-sized words, read past a header that holds a dimension count and one size per
 * dimension.
 */
#include "platform/duikit/text_bridge.h"

#include <cstring>

#include <windows.h>

#include "platform/common/gbk.h"

namespace duikit {

namespace {
// No array the kit reads has more elements than this; larger counts are damage.
constexpr int64_t kMaxElements = 1 << 20;
}  // namespace

std::wstring TextAt(intptr_t address) { return TextAt(reinterpret_cast<const RtText*>(address)); }

std::wstring TextAt(const RtText* variable) { return variable ? gbk::ToWide(*variable) : std::wstring(); }

Bytes BytesOf(const RtByteSet* variable) {
  Bytes b;
  // A null variable, a null block or a length of zero or less all give the empty view.
  if (!variable || !*variable) return b;
  int32_t header[2];
  std::memcpy(header, *variable, sizeof(header));
  if (header[1] <= 0) return b;
  b.data = *variable + 8;
  b.size = size_t(header[1]);
  return b;
}

std::vector<intptr_t> ArrayElementsAt(intptr_t address) {
  std::vector<intptr_t> out;
  if (!address) return out;
  const auto* block = *reinterpret_cast<const uint8_t* const*>(address);
  if (!block) return out;
  int32_t dimensions;
  std::memcpy(&dimensions, block, 4);
  // Dimension counts outside 1..8, negative sizes, or running products above kMaxElements give an
  // empty list instead of reading past the block.
  if (dimensions <= 0 || dimensions > 8) return out;
  int64_t count = 1;
  for (int32_t i = 0; i < dimensions; ++i) {
    int32_t size;
    std::memcpy(&size, block + 4 + 4 * i, 4);
    if (size < 0) return out;
    count *= size;
    if (count > kMaxElements) return out;
  }
  // The header is one word per dimension after the count, so sizes 3 and 4 give 12 elements
  // starting 12 bytes in.
  const uint8_t* elements = block + 4 + 4 * dimensions;
  for (int64_t i = 0; i < count; ++i) {
    intptr_t value;
    std::memcpy(&value, elements + i * sizeof(intptr_t), sizeof(intptr_t));
    out.push_back(value);
  }
  return out;
}

}  // namespace duikit
