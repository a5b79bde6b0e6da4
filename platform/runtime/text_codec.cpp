/*
 * Converts wide text to GBK and copies it into an RtAllocate block one byte longer than the text;
 * an empty conversion gives null.
 */
#include "platform/runtime/text_codec.h"

#include <cstring>

#include "platform/common/gbk.h"

using namespace rt;

RtText rt::WideToGbkText(const std::wstring& text) {
  const std::string gbk = gbk::FromWide(text);
  if (gbk.empty()) return nullptr;
  auto copy = static_cast<RtText>(RtAllocate(static_cast<int32_t>(gbk.size()) + 1));
  std::memcpy(copy, gbk.data(), gbk.size());
  return copy;
}
