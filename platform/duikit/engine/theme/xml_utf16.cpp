/*
 * ToUtf16Document rejects empty input or any NUL byte and decodes the rest as GBK with
 * gbk::ToWide. It then has AdjustDeclaration rename a leading declaration's encoding to UTF-16,
 * and puts U+FEFF in front of the result.
 */
#include "platform/duikit/engine/theme/xml_utf16.h"

#include <cstring>
#include <cwctype>

#include "platform/common/gbk.h"

namespace dui::theme_detail {
namespace {

bool IsSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

bool SameIgnoringCase(const std::wstring& a, const wchar_t* b) {
  size_t n = wcslen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

// Rewrites the encoding pseudo-attribute of a leading declaration; the rest of the declaration
// stays for XmlLite to judge.
bool AdjustDeclaration(std::wstring* text) {
  // Text that does not open with "<?xml" and a blank has no declaration and passes unchanged, so
  // "<?xml-stylesheet" is left alone.
  if (text->compare(0, 5, L"<?xml") != 0 || text->size() < 6 || !IsSpace((*text)[5])) return true;
  size_t end = text->find(L"?>");
  if (end == std::wstring::npos) return false;
  size_t at = text->find(L"encoding", 5);
  // An "encoding" found only after "?>" belongs to the content, so the declaration has none and
  // passes.
  if (at == std::wstring::npos || at > end) return true;
  size_t i = at + 8;
  while (i < end && IsSpace((*text)[i])) ++i;
  if (i >= end || (*text)[i] != L'=') return false;
  ++i;
  while (i < end && IsSpace((*text)[i])) ++i;
  if (i >= end || ((*text)[i] != L'"' && (*text)[i] != L'\'')) return false;
  wchar_t quote = (*text)[i];
  size_t valueStart = i + 1;
  size_t valueEnd = text->find(quote, valueStart);
  if (valueEnd == std::wstring::npos || valueEnd > end) return false;
  std::wstring value = text->substr(valueStart, valueEnd - valueStart);
  // Only gb2312 or gbk is accepted, compared case-blind; any other name fails.
  if (!SameIgnoringCase(value, L"gb2312") && !SameIgnoringCase(value, L"gbk")) return false;
  // For example, encoding='GBK' becomes encoding='UTF-16', keeping its quotes.
  text->replace(valueStart, valueEnd - valueStart, L"UTF-16");
  return true;
}

}  // namespace

bool ToUtf16Document(const uint8_t* xml, size_t size, std::wstring* out) {
  if (size == 0 || std::memchr(xml, 0, size)) return false;
  std::wstring text;
  if (!gbk::ToWide(reinterpret_cast<const char*>(xml), size, true, &text)) return false;
  if (!AdjustDeclaration(&text)) return false;
  out->assign(1, wchar_t(0xFEFF));
  out->append(text);
  return true;
}

}  // namespace dui::theme_detail
