// Damaged packages: each case differs from a loadable package by one fault and must give null.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "package_builder.h"
#include "platform/duikit/engine/theme/theme.h"

namespace {

using dui::Theme;
using theme_test::Bytes;
using theme_test::RawPackage;

// Every generated document starts with this gb2312 declaration.
const char kDecl[] = "<?xml version=\"1.0\" encoding=\"gb2312\"?>\n";

// The base test checks this 4 by 3 size after loading.
Bytes Png() { return theme_test::SolidPng(4, 3, 0xff102030); }

std::string ImageElement(const std::string& attributes) { return "<Image " + attributes + "/>"; }

// Covers the whole PNG, from offset 0 to its full length.
std::string WholeImage() { return "state=\"normal\" offset=\"0\" length=\"" + std::to_string(Png().size()) + "\""; }

// Puts one Image inside a Button, under a DuiThemesPack root whose name is not ASCII.
std::string Doc(const std::string& image) {
  return std::string(kDecl) + "<DuiThemesPack name=\"测试\">\n<Button gird=\"1,1,1,1\">" + ImageElement(image) +
         "</Button>\n</DuiThemesPack>\n";
}

// Fields other than the inflated content keep RawPackage's defaults.
RawPackage Raw() {
  RawPackage raw;
  raw.inflated = theme_test::Inflated(Doc(WholeImage()), Png());
  return raw;
}

Bytes Base() { return theme_test::Pack(Raw()); }

// The stream follows the 16-byte header and the name field, whose length is byte 6. Example: a
// 5-byte name field puts the stream at 21.
size_t StreamStart(const Bytes& b) { return 16 + b[6]; }

Bytes Truncated(Bytes b, size_t size) {
  b.resize(size);
  return b;
}

// The default mask inverts the whole byte, and smaller masks change single bits.
Bytes Flipped(Bytes b, size_t at, uint8_t mask = 0xff) {
  b[at] ^= mask;
  return b;
}

// Overwrites a little-endian header field after packing, so the other fields still describe the
// original stream.
Bytes WithHeader32(Bytes b, size_t at, uint32_t v) {
  theme_test::PutLe32(&b, at, v);
  return b;
}

// The change is made before Pack, so the fault goes in through the package fields rather than as a
// byte patch.
Bytes WithRaw(const std::function<void(RawPackage*)>& change) {
  RawPackage raw = Raw();
  change(&raw);
  return theme_test::Pack(raw);
}

Bytes WithXml(const std::string& xml) { return theme_test::PackXml(xml, Png()); }

Bytes WithImage(const std::string& imageAttributes) { return WithXml(Doc(imageAttributes)); }

// The length attribute matches the given bytes, so only decoding them can fail.
Bytes WithImageBytes(const Bytes& image) {
  return theme_test::PackXml(Doc("state=\"normal\" offset=\"0\" length=\"" + std::to_string(image.size()) + "\""),
                             image);
}

// make runs when the test runs, so each case builds fresh bytes.
struct Case {
  const char* name;
  std::function<Bytes()> make;
};

// gtest finds this by argument-dependent lookup and prints the case name in failure output.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DamagedPackage : public ::testing::TestWithParam<Case> {};

// Every case needs only a null result: it must be refused, not repaired.
TEST_P(DamagedPackage, GivesNull) {
  Bytes b = GetParam().make();
  EXPECT_EQ(Theme::Load(b.data(), b.size(), nullptr), nullptr);
}

// In the header, byte 6 is the name field length, 8 the stream length and 12 the inflated length.
// Flipping 0x40 in byte 6 changes the name length by 64, so the name reaches over the stream
// start.
const Case kHeaderCases[] = {
    {"empty", [] { return Bytes(); }},
    {"magic", [] { return Flipped(Base(), 0, 0x20); }},
    {"magic last byte", [] { return Flipped(Base(), 3, 0x01); }},
    {"version 0", [] { return WithRaw([](RawPackage* r) { r->version = 0; }); }},
    {"version 2", [] { return WithRaw([](RawPackage* r) { r->version = 2; }); }},
    {"password flag", [] { return WithRaw([](RawPackage* r) { r->flags = 1; }); }},
    {"unknown flag", [] { return WithRaw([](RawPackage* r) { r->flags = 0x80; }); }},
    {"name field empty", [] { return WithRaw([](RawPackage* r) { r->nameField = 0; }); }},
    {"name field beyond limit", [] { return WithRaw([](RawPackage* r) { r->nameField = 200; }); }},
    {"stream length one short", [] { return WithRaw([](RawPackage* r) { r->compressedDelta = -1; }); }},
    {"stream length one long", [] { return WithRaw([](RawPackage* r) { r->compressedDelta = 1; }); }},
    {"stream length huge", [] { return WithHeader32(Base(), 8, 0xffffffffu); }},
    {"stream length zero", [] { return WithHeader32(Base(), 8, 0); }},
    {"inflated length one short", [] { return WithRaw([](RawPackage* r) { r->inflatedDelta = -1; }); }},
    {"inflated length one long", [] { return WithRaw([](RawPackage* r) { r->inflatedDelta = 1; }); }},
    {"inflated length zero", [] { return WithHeader32(Base(), 12, 0); }},
    {"inflated length huge", [] { return WithHeader32(Base(), 12, 0xffffffffu); }},
    {"name field swallows the stream", [] { return Flipped(Base(), 6, 0x40); }},
};

// Cut points around the header, name field and stream boundaries, plus halves and single-byte
// losses.
const Case kTruncatedCases[] = {
    {"1 byte", [] { return Truncated(Base(), 1); }},
    {"inside the header", [] { return Truncated(Base(), 8); }},
    {"header only minus one", [] { return Truncated(Base(), 15); }},
    {"header only", [] { return Truncated(Base(), 16); }},
    {"inside the name", [] { return Truncated(Base(), 18); }},
    {"header and name", [] { return Truncated(Base(), 21); }},
    {"zlib header only", [] { return Truncated(Base(), 23); }},
    {"half", [] { return Truncated(Base(), Base().size() / 2); }},
    {"checksum cut", [] { return Truncated(Base(), Base().size() - 4); }},
    {"last byte", [] { return Truncated(Base(), Base().size() - 1); }},
    {"question package half",
     [] {
       // The same cuts are applied to a second package.
       Bytes b = theme_test::PackageB();
       return Truncated(b, b.size() / 2);
     }},
    {"question package last byte",
     [] {
       Bytes b = theme_test::PackageB();
       return Truncated(b, b.size() - 1);
     }},
    {"default package after the name", [] { return Truncated(theme_test::PackageA(), 21); }},
};

// Flipping the low nibble of the zlib CMF byte changes the compression method, and bit 0x20 of FLG
// is FDICT, the preset dictionary flag.
const Case kZlibCases[] = {
    {"zlib header",
     [] {
       Bytes b = Base();
       return Flipped(b, StreamStart(b), 0x0f);
     }},
    {"zlib dictionary flag",
     [] {
       Bytes b = Base();
       return Flipped(b, StreamStart(b) + 1, 0x20);
     }},
    {"stream body",
     [] {
       Bytes b = Base();
       // Flips a byte halfway between the stream start and the end of the package.
       return Flipped(b, (StreamStart(b) + b.size()) / 2);
     }},
    {"adler checksum",
     [] {
       Bytes b = Base();
       // The last bytes are the Adler-32 trailer, so one changed bit there must fail the checksum.
       return Flipped(b, b.size() - 1, 0x01);
     }},
    {"bytes after the stream", [] { return WithRaw([](RawPackage* r) { r->trailing = {0}; }); }},
    {"question package checksum",
     [] {
       Bytes b = theme_test::PackageB();
       return Flipped(b, b.size() - 2, 0x10);
     }},
    {"stored deflate block, not zlib",
     [] {
       Bytes b = Base();
       // 0x01 opens a final stored block, then LEN 4 and its complement 0xfffb, then 4 data bytes.
       // The block inflates correctly, but it has no zlib header.
       Bytes raw = {0x01, 0x04, 0x00, 0xfb, 0xff, 0, 0, 0, 0};  // 4 bytes, stored, no zlib wrapper
       b.resize(StreamStart(b));
       b.insert(b.end(), raw.begin(), raw.end());
       // Both lengths fit the new stream (9 bytes in, 4 out), so the missing wrapper is the only
       // fault.
       theme_test::PutLe32(&b, 8, uint32_t(raw.size()));
       theme_test::PutLe32(&b, 12, 4);
       return b;
     }},
};

// The inflated content begins with a 32-bit XML length.
const Case kLayoutCases[] = {
    {"inflated shorter than the length field", [] { return WithRaw([](RawPackage* r) {
                                                      // Three bytes cannot hold the 4-byte length field.
                                                      r->inflated = {1, 0, 0};
                                                    }); }},
    {"xml length one beyond",
     [] {
       // size - 4 is everything after the length field, so size - 3 claims one byte more than
       // exists.
       return WithRaw([](RawPackage* r) { theme_test::PutLe32(&r->inflated, 0, uint32_t(r->inflated.size() - 3)); });
     }},
    {"xml length huge",
     [] { return WithRaw([](RawPackage* r) { theme_test::PutLe32(&r->inflated, 0, 0xffffffffu); }); }},
    {"xml length zero", [] { return WithRaw([](RawPackage* r) { theme_test::PutLe32(&r->inflated, 0, 0); }); }},
    {"xml length cuts the document",
     [] { return WithRaw([](RawPackage* r) { theme_test::PutLe32(&r->inflated, 0, 60); }); }},
};

// The parser must reject each of these as malformed or outside gb2312.
const Case kXmlCases[] = {
    {"not xml", [] { return WithXml("this is not xml"); }},
    {"declaration only", [] { return WithXml(kDecl); }},
    {"unclosed root", [] { return WithXml(std::string(kDecl) + "<DuiThemesPack><Button>"); }},
    {"mismatched end tag",
     [] { return WithXml(std::string(kDecl) + "<DuiThemesPack><Button></Caption></DuiThemesPack>"); }},
    {"unterminated attribute",
     [] { return WithXml(std::string(kDecl) + "<DuiThemesPack name=\"x><Button/></DuiThemesPack>"); }},
    {"unquoted attribute", [] { return WithXml(std::string(kDecl) + "<DuiThemesPack name=x/>"); }},
    {"duplicate attribute", [] { return WithXml(std::string(kDecl) + "<DuiThemesPack a=\"1\" a=\"2\"/>"); }},
    {"text after the root", [] { return WithXml(std::string(kDecl) + "<DuiThemesPack/>trailing"); }},
    {"undefined entity", [] { return WithXml(std::string(kDecl) + "<DuiThemesPack name=\"&nope;\"/>"); }},
    {"bytes outside gb2312", [] { return WithXml(std::string(kDecl) + "<DuiThemesPack name=\"\xff\xff\"/>"); }},
    {"lone lead byte", [] { return WithXml(std::string(kDecl) + "<DuiThemesPack name=\"\xb1\"/>"); }},
    {"NUL byte", [] { return WithXml(std::string(kDecl) + std::string("<DuiThemesPack\0/>", 17)); }},
    {"declaration names UTF-8", [] { return WithXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?><DuiThemesPack/>"); }},
    {"declaration unterminated", [] { return WithXml("<?xml version=\"1.0\" encoding=\"gb2312\"<DuiThemesPack/>"); }},
    {"declaration not first", [] { return WithXml(std::string("<DuiThemesPack/>") + kDecl); }},
    {"document type with entities",
     [] {
       // A document type is refused even when it defines the entity it uses.
       return WithXml(std::string(kDecl) + "<!DOCTYPE DuiThemesPack [<!ENTITY e \"x\">]><DuiThemesPack name=\"&e;\"/>");
     }},
};

// The root must be exactly DuiThemesPack, spelled with that case, at top level, and only once.
const Case kRootCases[] = {
    {"other root", [] { return WithXml(std::string(kDecl) + "<Theme><Button/></Theme>"); }},
    {"root in other case", [] { return WithXml(std::string(kDecl) + "<duithemespack/>"); }},
    {"root nested in another", [] { return WithXml(std::string(kDecl) + "<Pack><DuiThemesPack/></Pack>"); }},
    {"two roots", [] { return WithXml(std::string(kDecl) + "<DuiThemesPack/><DuiThemesPack/>"); }},
};

// Image slices must lie inside the image data and use plain decimal numbers.
const Case kImageCases[] = {
    {"offset at the end",
     [] { return WithImage("state=\"normal\" offset=\"" + std::to_string(Png().size()) + "\" length=\"1\""); }},
    {"one byte beyond",
     [] { return WithImage("state=\"normal\" offset=\"0\" length=\"" + std::to_string(Png().size() + 1) + "\""); }},
    {"offset wraps around", [] { return WithImage("state=\"normal\" offset=\"4294967295\" length=\"2\""); }},
    {"length huge", [] { return WithImage("state=\"normal\" offset=\"0\" length=\"4294967295\""); }},
    {"offset beyond 32 bits", [] { return WithImage("state=\"normal\" offset=\"4294967296\" length=\"1\""); }},
    {"length zero", [] { return WithImage("state=\"normal\" offset=\"0\" length=\"0\""); }},
    {"offset missing", [] { return WithImage("state=\"normal\" length=\"10\""); }},
    {"length missing", [] { return WithImage("state=\"normal\" offset=\"0\""); }},
    {"state missing", [] { return WithImage("offset=\"0\" length=\"10\""); }},
    {"state empty", [] { return WithImage("state=\"\" offset=\"0\" length=\"10\""); }},
    {"offset negative", [] { return WithImage("state=\"normal\" offset=\"-1\" length=\"10\""); }},
    {"offset in hex", [] { return WithImage("state=\"normal\" offset=\"0x0\" length=\"10\""); }},
    {"length with a unit", [] { return WithImage("state=\"normal\" offset=\"0\" length=\"10px\""); }},
    {"same state twice", [] { return WithXml(Doc(WholeImage() + "/><Image " + WholeImage())); }},
};

// Each slice is in range, so only decoding the bytes can fail.
const Case kUndecodableCases[] = {
    {"text instead of an image",
     [] {
       return WithImageBytes(Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'});
     }},
    {"PNG signature then garbage",
     [] {
       Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
       for (int i = 0; i < 64; ++i) b.push_back(uint8_t(i * 37));
       return WithImageBytes(b);
     }},
    {"PNG cut after the header chunk", [] { return WithImageBytes(Truncated(Png(), 33)); }},
    {"PNG cut inside the pixel data",
     [] {
       // 64 by 64 gives enough pixel data that half the file ends inside it.
       Bytes png = theme_test::SolidPng(64, 64, 0xff336699);
       return WithImageBytes(Truncated(png, png.size() / 2));
     }},
    {"PNG with zero width",
     [] {
       Bytes png = Png();
       // Offset 16 is the IHDR width: 8 signature bytes plus the chunk's 4-byte length and 4-byte
       // type.
       theme_test::PutLe32(&png, 16, 0);  // big-endian field: all zero either way
       return WithImageBytes(png);
     }},
    {"image slice misses the signature",
     [] { return WithImage("state=\"normal\" offset=\"1\" length=\"" + std::to_string(Png().size() - 1) + "\""); }},
    // Only plain raster formats: containers such as icons are refused even where GDI+ reads them.
    {"icon container", [] { return WithImageBytes(theme_test::IconOf(Png(), 4, 3)); }},
    {"image wider than the limit", [] { return WithImageBytes(theme_test::SolidPng(8193, 1, 0xffffffff)); }},
    {"bitmap signature then garbage",
     [] {
       return WithImageBytes(Bytes{'B', 'M', 1, 2, 3, 4, 5, 6, 7, 8});
     }},
};

// Each table gets its own prefix, so a failure names its group and case.
INSTANTIATE_TEST_SUITE_P(Header, DamagedPackage, ::testing::ValuesIn(kHeaderCases));
INSTANTIATE_TEST_SUITE_P(Truncated, DamagedPackage, ::testing::ValuesIn(kTruncatedCases));
INSTANTIATE_TEST_SUITE_P(Zlib, DamagedPackage, ::testing::ValuesIn(kZlibCases));
INSTANTIATE_TEST_SUITE_P(Layout, DamagedPackage, ::testing::ValuesIn(kLayoutCases));
INSTANTIATE_TEST_SUITE_P(Xml, DamagedPackage, ::testing::ValuesIn(kXmlCases));
INSTANTIATE_TEST_SUITE_P(Root, DamagedPackage, ::testing::ValuesIn(kRootCases));
INSTANTIATE_TEST_SUITE_P(Image, DamagedPackage, ::testing::ValuesIn(kImageCases));
INSTANTIATE_TEST_SUITE_P(Undecodable, DamagedPackage, ::testing::ValuesIn(kUndecodableCases));

// The base of the table loads, so each case above fails for its own fault.
TEST(DamagedPackageBase, Loads) {
  // Shows the unchanged base loads with the button's normal image at its real size.
  Bytes b = Base();
  auto theme = Theme::Load(b.data(), b.size(), nullptr);
  ASSERT_NE(theme, nullptr);
  ASSERT_NE(theme->Part("Button"), nullptr);
  const dui::ThemeImage* image = theme->Part("Button")->Image("normal");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 4);
  EXPECT_EQ(image->height, 3);
}

// n starts at 0, so even a zero size with valid data must give null.
TEST(DamagedPackageBase, EveryShorterPrefixGivesNull) {
  Bytes b = Base();
  for (size_t n = 0; n < b.size(); ++n) EXPECT_EQ(Theme::Load(b.data(), n, nullptr), nullptr) << n;
}

TEST(DamagedPackageBase, ReadsNothingPastTheGivenSize) {
  // The package sits at the end of a committed page with nothing readable after it.
  Bytes b = Base();
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  // Rounds the package up to whole pages.
  size_t pages = (b.size() + info.dwPageSize - 1) / info.dwPageSize;
  // One page beyond the committed ones is only reserved, so reading it faults.
  auto* base = static_cast<uint8_t*>(VirtualAlloc(nullptr, (pages + 1) * info.dwPageSize, MEM_RESERVE, PAGE_NOACCESS));
  ASSERT_NE(base, nullptr);
  ASSERT_NE(VirtualAlloc(base, pages * info.dwPageSize, MEM_COMMIT, PAGE_READWRITE), nullptr);
  // Places the package so its last byte is the last committed byte.
  uint8_t* at = base + pages * info.dwPageSize - b.size();
  std::copy(b.begin(), b.end(), at);
  EXPECT_NE(Theme::Load(at, b.size(), nullptr), nullptr);
  for (size_t cut : {size_t(1), size_t(5), b.size() / 2}) {
    // Each shorter copy also ends at the page end, so reading even one byte past the given size
    // faults.
    uint8_t* shorter = base + pages * info.dwPageSize - (b.size() - cut);
    std::copy(b.begin(), b.end() - cut, shorter);
    EXPECT_EQ(Theme::Load(shorter, b.size() - cut, nullptr), nullptr) << cut;
  }
  VirtualFree(base, 0, MEM_RELEASE);
}

TEST(DamagedPackageBase, NullDataGivesNull) {
  // A null pointer must be refused without being read, even with a nonzero size.
  EXPECT_EQ(Theme::Load(nullptr, 0, nullptr), nullptr);
  EXPECT_EQ(Theme::Load(nullptr, 100, nullptr), nullptr);
}

// Any single damaged byte either still loads (a name byte, say) or gives null; it never crashes
// and never yields a theme without the part.
TEST(DamagedPackageBase, EverySingleByteFlipIsSurvived) {
  Bytes b = Base();
  for (size_t at = 0; at < b.size(); ++at) {
    // Each byte is inverted in full.
    Bytes damaged = Flipped(b, at);
    auto theme = Theme::Load(damaged.data(), damaged.size(), nullptr);
    if (theme) {
      EXPECT_NE(theme->Part("Button"), nullptr) << at;
    }
    // Only name-field bytes may still load. Header bytes and stream bytes, whose damage the
    // Adler-32 checksum catches, must give null.
    if (at < 16 || at >= StreamStart(b)) {
      EXPECT_EQ(theme, nullptr) << at;
    }
  }
}

}  // namespace
