// Byte sets and texts: lengths, comparison and copies on the run time's heap.
#include "platform/runtime/runtime.h"

#include <cstring>

namespace {
constexpr int32_t kByteSetHeader = 8;  // the words (1, length)
}

int32_t RtByteSetLength(RtByteSet bytes) {
  if (!bytes) return 0;
  int32_t length;
  std::memcpy(&length, bytes + 4, sizeof length);
  return length > 0 ? length : 0;
}

const uint8_t* RtByteSetBytes(RtByteSet bytes) { return bytes ? bytes + kByteSetHeader : nullptr; }

int32_t RtCompareBytes(const void* a, const void* b, int32_t length) {
  if (length <= 0 || a == b) return 0;
  if (!a || !b) return a ? 1 : -1;
  const int order = std::memcmp(a, b, static_cast<size_t>(length));
  return (order > 0) - (order < 0);
}

RtText RtCopyText(const char* text) {
  if (!text) return nullptr;
  const size_t length = std::strlen(text);
  auto copy = static_cast<RtText>(RtAllocate(static_cast<int32_t>(length + 1)));
  std::memcpy(copy, text, length);
  return copy;
}

RtByteSet RtCopyByteSet(const uint8_t* bytes) {
  if (!bytes) return nullptr;
  const int32_t length = RtByteSetLength(const_cast<uint8_t*>(bytes));
  // A length this close to the limit cannot be a real block; asking for it fails as any failed allocation.
  const int32_t size = length > INT32_MAX - kByteSetHeader ? -1 : length + kByteSetHeader;
  auto copy = static_cast<RtByteSet>(RtAllocate(size));
  const uint32_t header[2] = {1, static_cast<uint32_t>(length)};
  std::memcpy(copy, header, sizeof header);
  std::memcpy(copy + kByteSetHeader, bytes + kByteSetHeader, static_cast<size_t>(length));
  return copy;
}
