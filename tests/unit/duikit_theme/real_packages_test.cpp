// The two committed packages: the parts, attributes and images the engine draws from.
#include <gtest/gtest.h>

#include <cmath>

#include "package_builder.h"
#include "platform/duikit/engine/theme/theme.h"

namespace {

using dui::Theme;
using dui::ThemeImage;
using dui::ThemePart;
using theme_test::Bytes;

// Loads with a null password; the result is null when the package is rejected.
std::unique_ptr<Theme> Load(const Bytes& b) { return Theme::Load(b.data(), b.size(), nullptr); }

// Pixels are row-major at y*width+x, with no bounds check, so callers must stay inside the image.
uint32_t Pixel(const ThemeImage& image, int x, int y) { return image.pixels[size_t(y) * image.width + x]; }

// Shifts 24, 16, 8 and 0 pick alpha, red, green and blue of 0xAARRGGBB.
int Channel(uint32_t argb, int shift) { return int(argb >> shift) & 0xff; }

// WCAG relative luminance of an opaque colour.
double Luminance(uint32_t argb) {
  // Each 8-bit channel is turned into linear light; for example 255 gives 1.0 and 0 gives 0.
  auto linear = [](int c) {
    double s = c / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  // Alpha is ignored, so only opaque colours give meaningful results.
  return 0.2126 * linear(Channel(argb, 16)) + 0.7152 * linear(Channel(argb, 8)) + 0.0722 * linear(Channel(argb, 0));
}

double Contrast(uint32_t a, uint32_t b) {
  double la = Luminance(a), lb = Luminance(b);
  // The ratio does not depend on argument order and runs from 1 to 21; white on black gives 1.05 /
  // 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The glyph is drawn in pure white somewhere around the centre.
bool HasWhiteNear(const ThemeImage& image, int cx, int cy) {
  // Scans the 5x5 block around (cx, cy), so the centre must be at least 2 pixels from every edge.
  for (int y = cy - 2; y <= cy + 2; ++y)
    for (int x = cx - 2; x <= cx + 2; ++x)
      if (Pixel(image, x, y) == 0xffffffffu) return true;
  return false;
}

void ExpectStates(const ThemePart& part, std::initializer_list<const char*> states, int width, int height) {
  for (const char* state : states) {
    const ThemeImage* image = part.Image(state);
    // An ASSERT in a void helper returns only from the helper, so the remaining states go
    // unchecked while the test continues.
    ASSERT_NE(image, nullptr) << part.name << " " << state;
    EXPECT_EQ(image->width, width) << part.name << " " << state;
    EXPECT_EQ(image->height, height) << part.name << " " << state;
    EXPECT_EQ(image->pixels.size(), size_t(width) * height);
  }
}

// Nine-grid insets must leave a stretchable middle inside every image of the part.
void ExpectGirdFits(const ThemePart& part) {
  RECT g = part.Rect("gird");
  // Rect gives zero when parsing fails, so a positive sum shows the gird attribute was read.
  EXPECT_GT(g.left + g.top + g.right + g.bottom, 0) << part.name;
  for (const auto& [state, image] : part.images) {
    // Strictly less leaves at least one middle pixel. The question Button has 28 + 28 = 56 < 64
    // and 27 + 27 = 54 < 56.
    EXPECT_LT(g.left + g.right, image.width) << part.name << " " << state;
    EXPECT_LT(g.top + g.bottom, image.height) << part.name << " " << state;
  }
}

// Each test starts from its package freshly loaded; nothing else holds unless the loading does.
template <Bytes (*Package)()>
class LoadedPackage : public testing::Test {
 protected:
  void SetUp() override {
    // A fresh theme is loaded per test, so no test sees another's changes.
    theme = Load(Package());
    ASSERT_NE(theme, nullptr);
  }
  std::unique_ptr<Theme> theme;
};
using QuestionPackage = LoadedPackage<theme_test::PackageB>;
using DefaultPackage = LoadedPackage<theme_test::PackageA>;

TEST_F(QuestionPackage, LoadsWithItsName) {
  EXPECT_EQ(theme->name, "question");
  // The attribute value must come out as UTF-8 text.
  EXPECT_EQ(theme->attributes["name"], u8"表白");
}

TEST_F(QuestionPackage, CaptionIsThirtyPixelsOnAWarmStripWithWhiteText) {
  const ThemePart* caption = theme->Part("Caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->Int("height", 0), 30);
  uint32_t strip = caption->Colour("background", 0);
  EXPECT_EQ(strip >> 24, 0xffu);
  // Besides full opacity, red must exceed both green and blue by more than 64.
  EXPECT_GT(Channel(strip, 16), Channel(strip, 8) + 64);  // red well above green: pink/coral
  EXPECT_GT(Channel(strip, 16), Channel(strip, 0) + 64);
  EXPECT_EQ(caption->Colour("text", 0), 0xffffffffu);
}

TEST_F(QuestionPackage, FrameHasNoBorderColours) {
  const ThemePart* frame = theme->Part("Frame");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->Int("width", -1), 0);
  // No Frame attribute value may start with '#', so none can read as a colour.
  for (const auto& [key, value] : frame->attributes) EXPECT_NE(value.substr(0, 1), "#") << key;
}

TEST_F(QuestionPackage, WhiteBody) {
  const ThemePart* window = theme->Part("Window");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Colour("background", 0), 0xffffffffu);
}

TEST_F(QuestionPackage, CloseAndMinimiseOnlyWithWhiteGlyphsOnTheStrip) {
  // This package has no maximise button at all.
  EXPECT_EQ(theme->Part("MaxButton"), nullptr);
  uint32_t strip = theme->Part("Caption")->Colour("background", 0);
  for (const char* name : {"CloseButton", "MinButton"}) {
    const ThemePart* button = theme->Part(name);
    ASSERT_NE(button, nullptr) << name;
    ExpectStates(*button, {"normal", "highlight", "down"}, 32, 30);
    EXPECT_EQ(button->Int("height", 0), 30) << name;
    const ThemeImage& normal = *button->Image("normal");
    // The normal corner pixel must equal the strip colour exactly, so the button merges into the
    // caption.
    EXPECT_EQ(Pixel(normal, 0, 0), strip) << name;
    EXPECT_TRUE(HasWhiteNear(normal, 16, 15)) << name;
    // Hover and press must be visibly different from rest.
    EXPECT_NE(Pixel(*button->Image("highlight"), 0, 0), strip) << name;
    EXPECT_NE(Pixel(*button->Image("down"), 0, 0), strip) << name;
    EXPECT_NE(Pixel(*button->Image("down"), 0, 0), Pixel(*button->Image("highlight"), 0, 0)) << name;
  }
}

TEST_F(QuestionPackage, ButtonHasThreeStatesGirdAndMargin) {
  const ThemePart* button = theme->Part("Button");
  ASSERT_NE(button, nullptr);
  // All three states are 64 by 56 pixels.
  ExpectStates(*button, {"normal", "highlight", "down"}, 64, 56);
  RECT gird = button->Rect("gird");
  EXPECT_EQ(gird.left, 28);
  EXPECT_EQ(gird.top, 27);
  EXPECT_EQ(gird.right, 28);
  EXPECT_EQ(gird.bottom, 27);
  RECT margin = button->Rect("margin");
  EXPECT_EQ(margin.left, 16);
  EXPECT_EQ(margin.top, 8);
  EXPECT_EQ(margin.right, 16);
  EXPECT_EQ(margin.bottom, 9);
  ExpectGirdFits(*button);
  // 155 wide: the stretched middle and the caption insets leave room for the text.
  EXPECT_GT(155 - margin.left - margin.right, 100);
}

TEST_F(QuestionPackage, ButtonFacesKeepABlueCaptionReadable) {
  const ThemePart* button = theme->Part("Button");
  ASSERT_NE(button, nullptr);
  const uint32_t blue = 0xff0088ff;
  // Starts at 0, which an opaque face pixel can't equal, so the first state passes this check by
  // itself.
  uint32_t previous = 0;
  for (const char* state : {"normal", "highlight", "down"}) {
    const ThemeImage* image = button->Image(state);
    ASSERT_NE(image, nullptr);
    // Where the caption sits: the middle of the face, and the inner corners of the text box.
    for (auto [x, y] : {std::pair{32, 28}, std::pair{32, 16}, std::pair{32, 40}}) {
      uint32_t face = Pixel(*image, x, y);
      EXPECT_EQ(face >> 24, 0xffu) << state;
      // The caption colour must reach a contrast ratio of at least 2.8 against the face at each
      // sample point.
      EXPECT_GE(Contrast(face, blue), 2.8) << state << " at " << x << "," << y;
    }
    uint32_t centre = Pixel(*image, 32, 28);
    // Only neighbouring states are compared, so normal against down is never checked.
    EXPECT_NE(centre, previous) << state;  // each state looks different
    previous = centre;
  }
  // Outside the rounded ends the image is transparent, so the white body shows through.
  EXPECT_EQ(Pixel(*button->Image("normal"), 0, 0) >> 24, 0u);
}

TEST_F(DefaultPackage, LoadsWithItsName) {
  EXPECT_EQ(theme->name, "kit");
  EXPECT_EQ(theme->attributes["name"], u8"默认");
}

TEST_F(DefaultPackage, HasTheKitParts) {
  for (const char* name :
       {"Window", "Frame", "Shadow", "Caption", "CloseButton", "MinButton", "MaxButton", "Button", "GlowButton"})
    EXPECT_NE(theme->Part(name), nullptr) << name;
  // Caption is dereferenced without a null check; the earlier loop only reports, it does not stop
  // the test.
  EXPECT_EQ(theme->Part("Caption")->Int("height", 0), 26);
  EXPECT_EQ(theme->Part("Frame")->Colour("border", 0), 0xff2f66b3u);
  EXPECT_EQ(theme->Part("Frame")->Int("width", 0), 1);
  EXPECT_EQ(theme->Part("Window")->Colour("background", 0), 0xffffffffu);
  EXPECT_EQ(theme->Part("Window")->Colour("text", 0), 0xff333333u);
  // at() throws when "tip" is missing, which the test reports as a failure.
  EXPECT_EQ(theme->Part("CloseButton")->attributes.at("tip"), u8"关闭");
}

TEST_F(DefaultPackage, CaptionButtonsFillTheStrip) {
  // The caption height becomes the height each caption button image must have.
  int height = theme->Part("Caption")->Int("height", 0);
  uint32_t strip = theme->Part("Caption")->Colour("background", 0);
  for (const char* name : {"CloseButton", "MinButton", "MaxButton"}) {
    const ThemePart* button = theme->Part(name);
    ASSERT_NE(button, nullptr) << name;
    ExpectStates(*button, {"normal", "highlight", "down"}, 28, height);
    EXPECT_EQ(Pixel(*button->Image("normal"), 0, 0), strip) << name;
  }
}

TEST_F(DefaultPackage, GlowButtonFitsTheMessageBoxConfirmButton) {
  const ThemePart* glow = theme->Part("GlowButton");
  ASSERT_NE(glow, nullptr);
  ExpectStates(*glow, {"normal", "highlight", "down"}, 70, 26);
  ExpectGirdFits(*glow);
  RECT margin = glow->Rect("margin");
  EXPECT_GT(margin.left, 0);
  // Top plus bottom margin must stay under 26 - 12 = 14 pixels.
  EXPECT_LT(margin.top + margin.bottom, 26 - 12);  // room for a 12-px caption
  EXPECT_EQ(glow->Colour("text", 0), 0xffffffffu);
  // The halo shows on hover only: the image edge is clear at rest and tinted when highlighted.
  EXPECT_EQ(Pixel(*glow->Image("normal"), 35, 0) >> 24, 0u);
  EXPECT_GT(Pixel(*glow->Image("highlight"), 35, 0) >> 24, 0u);
}

TEST_F(DefaultPackage, ButtonHasStatesAndGird) {
  const ThemePart* button = theme->Part("Button");
  ASSERT_NE(button, nullptr);
  ExpectStates(*button, {"normal", "highlight", "down"}, 24, 24);
  ExpectGirdFits(*button);
  EXPECT_NE(button->Rect("margin").left, 0);
}

TEST(BothPackages, ShadowsDecodeAndEveryImageIsPremultiplied) {
  for (const Bytes& package : {theme_test::PackageA(), theme_test::PackageB()}) {
    auto theme = Load(package);
    ASSERT_NE(theme, nullptr);
    const ThemePart* shadow = theme->Part("Shadow");
    ASSERT_NE(shadow, nullptr);
    ExpectStates(*shadow, {"normal"}, 32, 32);
    ExpectGirdFits(*shadow);
    EXPECT_GT(shadow->Int("size", 0), 0);
    for (const ThemePart& part : theme->parts)
      for (const auto& [state, image] : part.images)
        for (uint32_t p : image.pixels) {
          uint32_t a = p >> 24;
          // Premultiplied means no colour channel exceeds alpha. ASSERT stops at the first bad
          // pixel rather than reporting every one.
          ASSERT_TRUE(Channel(p, 16) <= int(a) && Channel(p, 8) <= int(a) && Channel(p, 0) <= int(a))
              << theme->name << " " << part.name << " " << state;
        }
  }
}

TEST(BothPackages, PasswordIsIgnored) {
  Bytes b = theme_test::PackageB();
  // A null, an empty and a non-empty password must all load the same package.
  for (const wchar_t* password : {static_cast<const wchar_t*>(nullptr), L"", L"secret"}) {
    auto theme = Theme::Load(b.data(), b.size(), password);
    ASSERT_NE(theme, nullptr);
    EXPECT_NE(theme->Part("Button"), nullptr);
  }
}

TEST(BothPackages, HeaderNameFieldsAreFiveAndTenBytes) {
  Bytes a = theme_test::PackageA(), b = theme_test::PackageB();
  ASSERT_GT(a.size(), 16u);
  ASSERT_GT(b.size(), 16u);
  // Byte 6 holds the name-field width, which puts the zlib stream at 16 + width, the same layout
  // Pack writes.
  EXPECT_EQ(a[6], 5);
  EXPECT_EQ(b[6], 10);
  EXPECT_EQ(a[16 + 5], 0x78);  // zlib header follows the name field
  EXPECT_EQ(b[16 + 10], 0x78);
}

}  // namespace
