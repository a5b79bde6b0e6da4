#include "platform/runtime/text_codec.h"

namespace {
constexpr UINT kGbk = 936;
}

std::wstring GbkToWide(const char* text) {
  if (!text || !*text) return {};
  const int length = MultiByteToWideChar(kGbk, 0, text, -1, nullptr, 0);
  if (length <= 1) return {};
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(kGbk, 0, text, -1, wide.data(), length);
  wide.resize(static_cast<size_t>(length - 1));
  return wide;
}

RtText WideToGbkText(const std::wstring& text) {
  if (text.empty()) return nullptr;
  const int wideLength = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(kGbk, 0, text.data(), wideLength, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return nullptr;
  auto gbk = static_cast<RtText>(RtAllocate(length + 1));
  WideCharToMultiByte(kGbk, 0, text.data(), wideLength, gbk, length, nullptr, nullptr);
  return gbk;
}
