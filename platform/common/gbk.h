// Texts in GBK (code page 936), the program's narrow encoding, to and from the UTF-16 that windows
// and GDI take. Every layer converts through here.
#pragma once

#include <windows.h>

#include <climits>
#include <string>

namespace gbk {

constexpr UINT kCodePage = 936;

// Converts `size` bytes; with `strict`, a byte sequence that is not GBK fails the conversion
// instead of becoming a replacement character. False, and `out` untouched, on failure.
inline bool ToWide(const char* bytes, size_t size, bool strict, std::wstring* out) {
  if (size == 0) {
    out->clear();
    return true;
  }
  if (size > INT_MAX) return false;
  const DWORD flags = strict ? MB_ERR_INVALID_CHARS : 0;
  const int n = MultiByteToWideChar(kCodePage, flags, bytes, int(size), nullptr, 0);
  if (n <= 0) return false;
  std::wstring wide(size_t(n), L'\0');
  if (MultiByteToWideChar(kCodePage, flags, bytes, int(size), &wide[0], n) != n) return false;
  out->swap(wide);
  return true;
}

// A zero-terminated text; null is the empty text, as is one that does not convert.
inline std::wstring ToWide(const char* text) {
  std::wstring wide;
  if (text) ToWide(text, std::char_traits<char>::length(text), false, &wide);
  return wide;
}

inline std::string FromWide(const std::wstring& text) {
  if (text.empty() || text.size() > INT_MAX) return std::string();
  const int wideLength = int(text.size());
  const int n = WideCharToMultiByte(kCodePage, 0, text.data(), wideLength, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string narrow(size_t(n), '\0');
  WideCharToMultiByte(kCodePage, 0, text.data(), wideLength, &narrow[0], n, nullptr, nullptr);
  return narrow;
}

}  // namespace gbk
