// Texts in the records the engine fills for its callers: copied into the records' fixed buffers.
#pragma once

#include <cstddef>
#include <string>

namespace dui {

// Copies `from` into `to`, cut to fit, always terminated.
template <size_t N>
void CopyWide(const std::wstring& from, wchar_t (&to)[N]) {
  static_assert(N > 0, "no room for the terminator");
  size_t n = from.size() < N - 1 ? from.size() : N - 1;
  from.copy(to, n);
  to[n] = L'\0';
}

}  // namespace dui
