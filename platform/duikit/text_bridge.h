// The program's data as the kit reads it: GBK texts and byte sets passed by reference, turned
// into UTF-16 and (pointer, length) views.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/duikit/duikit.h"

namespace duikit {

// The text held by the variable at `address` (an RtText*); empty for a null address or text.
std::wstring TextAt(intptr_t address);
std::wstring TextAt(const RtText* variable);

struct Bytes {
  const uint8_t* data = nullptr;
  size_t size = 0;
};
// The bytes of the byte set held by `*variable`; empty for null.
Bytes BytesOf(const RtByteSet* variable);

// The elements of the RtArray held by the variable at `address` (a void**), as pointer-sized words.
std::vector<intptr_t> ArrayElementsAt(intptr_t address);

}  // namespace duikit
