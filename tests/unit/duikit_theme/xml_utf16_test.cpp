// The gb2312 document handed to XmlLite: converted to UTF-16, declaration naming UTF-16.
#include "platform/duikit/engine/theme/xml_utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using dui::theme_detail::ToUtf16Document;

// Passes the string's bytes with an explicit length, so a string holding a zero byte is converted
// whole.
bool Convert(const std::string& bytes, std::wstring* out) {
  return ToUtf16Document(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out);
}

struct Case {
  const char* in;      // GBK (narrow literals are compiled to GBK)
  const wchar_t* out;  // without the leading byte-order mark; null: refused
};

// Names each case by its escaped input bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.in)); }

class Utf16Document : public ::testing::TestWithParam<Case> {};

TEST_P(Utf16Document, ConvertsOrRefuses) {
  std::wstring out;
  bool ok = Convert(GetParam().in, &out);
  if (!GetParam().out) {
    EXPECT_FALSE(ok) << GetParam().in;
    return;
  }
  ASSERT_TRUE(ok) << GetParam().in;
  ASSERT_FALSE(out.empty());
  // The converted document always starts with a UTF-16 byte-order mark; the expected text follows
  // it.
  EXPECT_EQ(out[0], wchar_t(0xFEFF));
  EXPECT_EQ(out.substr(1), GetParam().out);
}

// Only the encoding value is rewritten, to UTF-16, keeping its quotes, spacing and the other
// attributes. "gb2312" and "GBK" are accepted in any case. Refused inputs include other or
// lookalike encodings, declarations that are unterminated, unquoted or missing a value, empty
// input, and bytes that are not valid GBK.
INSTANTIATE_TEST_SUITE_P(
    Declarations, Utf16Document,
    ::testing::Values(Case{"<?xml version=\"1.0\" encoding=\"gb2312\"?><a b=\"表白\"/>",
                           L"<?xml version=\"1.0\" encoding=\"UTF-16\"?><a b=\"\u8868\u767d\"/>"},
                      Case{"<?xml version='1.0' encoding='GBK' standalone='yes'?><a/>",
                           L"<?xml version='1.0' encoding='UTF-16' standalone='yes'?><a/>"},
                      Case{"<?xml version=\"1.0\" encoding =\t\"Gb2312\"?><a/>",
                           L"<?xml version=\"1.0\" encoding =\t\"UTF-16\"?><a/>"},
                      Case{"<?xml version=\"1.0\"?><a/>", L"<?xml version=\"1.0\"?><a/>"},
                      Case{"<a>确认</a>", L"<a>\u786e\u8ba4</a>"},
                      // A processing instruction that merely starts like a declaration is left alone.
                      Case{"<?xml-stylesheet href=\"x\" encoding=\"utf-8\"?><a/>",
                           L"<?xml-stylesheet href=\"x\" encoding=\"utf-8\"?><a/>"},
                      // An encoding word after the declaration is content, not part of it.
                      Case{"<?xml version=\"1.0\"?><a encoding=\"utf-8\"/>",
                           L"<?xml version=\"1.0\"?><a encoding=\"utf-8\"/>"},
                      Case{"<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>", nullptr},
                      Case{"<?xml version=\"1.0\" encoding=\"gb2312-ish\"?><a/>", nullptr},
                      Case{"<?xml version=\"1.0\" encoding=\"gb2312\"<a/>", nullptr},
                      Case{"<?xml version=\"1.0\" encoding=gb2312?><a/>", nullptr},
                      Case{"<?xml version=\"1.0\" encoding=\"gb2312?><a/>", nullptr},
                      Case{"<?xml version=\"1.0\" encoding?><a/>", nullptr}, Case{"", nullptr},
                      Case{"<a b=\"\xff\xfe\"/>", nullptr}, Case{"<a b=\"\xb1\"/>", nullptr}));

TEST(Utf16DocumentNul, Refused) {
  std::wstring out;
  // The length 8 keeps the embedded zero byte, and a NUL in the document is refused.
  EXPECT_FALSE(Convert(std::string("<a>\0</a>", 8), &out));
}

}  // namespace
