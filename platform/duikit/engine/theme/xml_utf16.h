// Turns the package's gb2312 XML into UTF-16 that XmlLite reads reliably (also under Wine).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace dui::theme_detail {

// Converts from code page 936 and makes the declaration, if any, name UTF-16; a byte-order mark
// leads the result. False on bytes that are not gb2312/GBK, a NUL byte, or a declaration that
// names another encoding or is unterminated.
bool ToUtf16Document(const uint8_t* xml, size_t size, std::wstring* out);

}  // namespace dui::theme_detail
