// Loadable packages built here: what the XML and images turn into.
#include <gtest/gtest.h>

#include <string>

#include "package_builder.h"
#include "platform/duikit/engine/theme/theme.h"

namespace {

using dui::Theme;
using theme_test::Bytes;

// Prolog put in front of most test documents; the AcceptedProlog cases cover the other prologs the
// loader takes.
const char kDecl[] = "<?xml version=\"1.0\" encoding=\"gb2312\"?>\n";

// Wraps the XML and the optional image bytes into a package and loads it, giving null when the
// load fails. In these tests, the offset and length attributes of each Image element index into
// `images`.
std::unique_ptr<Theme> LoadXml(const std::string& xml, const Bytes& images = {}) {
  Bytes b = theme_test::PackXml(xml, images);
  return Theme::Load(b.data(), b.size(), nullptr);
}

// Builds a self-closing Image element; for example, ImageAt("normal", 0, 120) gives <Image
// state="normal" offset="0" length="120"/>.
std::string ImageAt(const char* state, size_t offset, size_t length) {
  return std::string("<Image state=\"") + state + "\" offset=\"" + std::to_string(offset) + "\" length=\"" +
         std::to_string(length) + "\"/>";
}

TEST(ThemeXml, GbkTextComesBackAsUtf8) {
  // Narrow literals are compiled to GBK, as the packages store them.
  auto theme = LoadXml(std::string(kDecl) +
                       "<DuiThemesPack name=\"表白\"><Caption title=\"小姐姐，做我女朋友好不好？\"/></DuiThemesPack>");
  // A failed load gives null, so this is asserted before anything is dereferenced.
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->attributes["name"], u8"表白");
  // Part gives null when no part has that name, so this check comes before at() is called on its
  // attributes.
  ASSERT_NE(theme->Part("Caption"), nullptr);
  EXPECT_EQ(theme->Part("Caption")->attributes.at("title"), u8"小姐姐，做我女朋友好不好？");
}

TEST(ThemeXml, EscapesAreResolved) {
  auto theme =
      LoadXml(std::string(kDecl) + "<DuiThemesPack><Text v=\"a&amp;b&lt;&#x4E2D;&#25991;&quot;\"/></DuiThemesPack>");
  ASSERT_NE(theme, nullptr);
  // The named entities and both the hexadecimal and the decimal character reference are replaced
  // before the value is converted to UTF-8.
  EXPECT_EQ(theme->Part("Text")->attributes.at("v"), u8"a&b<中文\"");
}

TEST(ThemeXml, PartsKeepTheirOrderAndAttributes) {
  auto theme = LoadXml(std::string(kDecl) +
                       "<DuiThemesPack version=\"1\">\n"
                       "  <!-- comment -->\n"
                       "  <Caption height=\"30\" background=\"#FF7B8F\"/>\n"
                       "  <?note ignored?>\n"
                       "  <Button gird=\"1,2,3,4\"></Button>\n"
                       "  <Button gird=\"9,9,9,9\"/>\n"
                       "</DuiThemesPack>\n");
  ASSERT_NE(theme, nullptr);
  // The comment and the processing instruction produce no parts. Each element produces a part,
  // including the second one with the same name.
  ASSERT_EQ(theme->parts.size(), 3u);
  EXPECT_EQ(theme->parts[0].name, "Caption");
  EXPECT_EQ(theme->parts[1].name, "Button");
  EXPECT_EQ(theme->parts[2].name, "Button");
  // Attributes of the root element go to the theme itself, not to a part.
  EXPECT_EQ(theme->attributes["version"], "1");
  EXPECT_EQ(theme->Part("Caption")->Int("height", 0), 30);
  // The six-digit colour gains an opaque alpha byte in front: #FF7B8F becomes 0xffff7b8f.
  EXPECT_EQ(theme->Part("Caption")->Colour("background", 0), 0xffff7b8fu);
  // When names repeat, Part gives the first Button: the third number of "1,2,3,4" is 3, whereas
  // the second Button would give 9.
  EXPECT_EQ(theme->Part("Button")->Rect("gird").right, 3);
  // A part with no Image children has an empty image list.
  EXPECT_TRUE(theme->parts[0].images.empty());
}

TEST(ThemeXml, EmptyRootIsAThemeWithoutParts) {
  auto theme = LoadXml(std::string(kDecl) + "<DuiThemesPack/>");
  ASSERT_NE(theme, nullptr);
  EXPECT_TRUE(theme->parts.empty());
  // The name comes from the package header written by the builder, not from the root element,
  // which has no attributes here.
  EXPECT_EQ(theme->name, "test");
}

TEST(ThemeXml, ImagesDirectlyInsideAPartOnly) {
  Bytes png = theme_test::SolidPng(2, 2, 0xffffffff);
  // The nested Image points far past the image bytes. The load still succeeds, so the image is
  // never read.
  auto theme = LoadXml(std::string(kDecl) + "<DuiThemesPack><Button>" + ImageAt("normal", 0, png.size()) +
                           "<Extra><Image state=\"deep\" offset=\"999999\" length=\"1\"/></Extra>" +
                           "<Note>text</Note></Button></DuiThemesPack>",
                       png);
  ASSERT_NE(theme, nullptr);
  const dui::ThemePart* button = theme->Part("Button");
  ASSERT_NE(button, nullptr);
  // Only the Image element directly under Button counts. The elements Extra and Note add no images
  // to it.
  EXPECT_EQ(button->images.size(), 1u);
  EXPECT_NE(button->Image("normal"), nullptr);
  EXPECT_EQ(button->Image("deep"), nullptr);
  // Elements nested inside a part are not parts themselves.
  EXPECT_EQ(theme->Part("Extra"), nullptr);
}

TEST(ThemeXml, ImagesMayShareBytesAndCarryMoreAttributes) {
  Bytes first = theme_test::SolidPng(3, 2, 0xff00ff00);
  Bytes second = theme_test::SolidPng(5, 4, 0xff0000ff);
  // The two PNGs are laid end to end, so the second one starts at offset first.size().
  Bytes images = first;
  images.insert(images.end(), second.begin(), second.end());
  auto theme =
      LoadXml(std::string(kDecl) + "<DuiThemesPack><Button>" + ImageAt("normal", 0, first.size()) +
                  ImageAt("highlight", first.size(), second.size()) + "<Image state=\"down\" offset=\"0\" length=\"" +
                  std::to_string(first.size()) + "\" note=\"same bytes as normal\"/></Button></DuiThemesPack>",
              images);
  ASSERT_NE(theme, nullptr);
  const dui::ThemePart* button = theme->Part("Button");
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->Image("normal"), nullptr);
  ASSERT_NE(button->Image("highlight"), nullptr);
  ASSERT_NE(button->Image("down"), nullptr);
  EXPECT_EQ(button->Image("normal")->width, 3);
  EXPECT_EQ(button->Image("highlight")->width, 5);
  EXPECT_EQ(button->Image("highlight")->height, 4);
  EXPECT_EQ(button->Image("highlight")->pixels[0], 0xff0000ffu);
  // The same bytes decode to equal pixel vectors.
  EXPECT_EQ(button->Image("down")->pixels, button->Image("normal")->pixels);
}

TEST(ThemeXml, PixelsArePremultipliedBgraTopDown) {
  // Straight alpha in the PNG: opaque red, half-transparent white, transparent green, opaque blue.
  Bytes png = MakePng(2, 2, {0xffff0000, 0x80ffffff, 0x0000ff00, 0xff0000ff});
  auto theme = LoadXml(
      std::string(kDecl) + "<DuiThemesPack><P>" + ImageAt("normal", 0, png.size()) + "</P></DuiThemesPack>", png);
  ASSERT_NE(theme, nullptr);
  const dui::ThemeImage* image = theme->Part("P")->Image("normal");
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->pixels.size(), 4u);
  // Pixels are compared as 0xAARRGGBB words, which are stored in memory as B, G, R, A bytes.
  // Opaque red is unchanged by premultiplication.
  EXPECT_EQ(image->pixels[0], 0xffff0000u);
  uint32_t half = image->pixels[1];
  EXPECT_EQ(half >> 24, 0x80u);
  // Premultiplying half-transparent white gives each colour channel about 0xff * 0x80 / 0xff =
  // 0x80, with a tolerance of 1 for rounding.
  for (int shift : {0, 8, 16}) EXPECT_NEAR(int(half >> shift & 0xff), 0x80, 1) << shift;
  // A fully transparent pixel premultiplies to zero in every channel, whatever its colour.
  EXPECT_EQ(image->pixels[2], 0u);
  EXPECT_EQ(image->pixels[3], 0xff0000ffu);
}

TEST(ThemeXml, BitmapImagesDecodeTopDown) {
  // Colours are listed with the top row first. The expected pixels follow the same order, each
  // with an alpha of 0xff added.
  Bytes bmp = theme_test::MakeBmp(3, 2, {0xff0000, 0x00ff00, 0x0000ff, 0x102030, 0x405060, 0xffffff});
  auto theme = LoadXml(
      std::string(kDecl) + "<DuiThemesPack><P>" + ImageAt("normal", 0, bmp.size()) + "</P></DuiThemesPack>", bmp);
  ASSERT_NE(theme, nullptr);
  const dui::ThemeImage* image = theme->Part("P")->Image("normal");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->pixels,
            (std::vector<uint32_t>{0xffff0000, 0xff00ff00, 0xff0000ff, 0xff102030, 0xff405060, 0xffffffff}));
}

// A prolog variant for AcceptedProlog. `name` labels the case through PrintTo, so the test output
// does not print the raw bytes.
struct DeclarationCase {
  const char* name;
  const char* prolog;
};

void PrintTo(const DeclarationCase& c, std::ostream* os) { *os << c.name; }

class AcceptedProlog : public ::testing::TestWithParam<DeclarationCase> {};

// The GBK root name must decode to UTF-8 under every prolog, including the cases with no encoding
// and with no declaration at all.
TEST_P(AcceptedProlog, Loads) {
  auto theme =
      LoadXml(std::string(GetParam().prolog) + "<DuiThemesPack name=\"默认\"><Caption height=\"26\"/></DuiThemesPack>");
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->attributes["name"], u8"默认");
  EXPECT_EQ(theme->Part("Caption")->Int("height", 0), 26);
}

INSTANTIATE_TEST_SUITE_P(
    Prologs, AcceptedProlog,
    ::testing::Values(DeclarationCase{"gb2312", "<?xml version=\"1.0\" encoding=\"gb2312\"?>"},
                      DeclarationCase{"upper case", "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n"},
                      DeclarationCase{"gbk in single quotes", "<?xml version='1.0' encoding='GBK'?>"},
                      DeclarationCase{"spaces around the equals sign",
                                      "<?xml version=\"1.0\" encoding = \"gb2312\" ?>"},
                      DeclarationCase{"standalone", "<?xml version=\"1.0\" encoding=\"gb2312\" standalone=\"yes\"?>"},
                      DeclarationCase{"no encoding", "<?xml version=\"1.0\"?>"}, DeclarationCase{"no declaration", ""},
                      DeclarationCase{"comment first", "<!-- theme -->\n"}));

TEST(ThemeHeader, NameFillsTheWholeField) {
  theme_test::RawPackage raw;
  // Builds the uncompressed payload from the XML with no images. Pack then wraps it with the
  // header fields set below.
  raw.inflated = theme_test::Inflated(std::string(kDecl) + "<DuiThemesPack/>", {});
  raw.name = "0123456789";
  // The field is exactly as long as the ten-character name, which leaves no room for a terminating
  // zero. All ten characters must still come back.
  raw.nameField = 10;
  Bytes b = theme_test::Pack(raw);
  auto theme = Theme::Load(b.data(), b.size(), nullptr);
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->name, "0123456789");
}

}  // namespace
