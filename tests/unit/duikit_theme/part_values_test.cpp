// Typed reads of part attributes: well-formed values parse, anything else falls back.
#include <gtest/gtest.h>

#include "platform/duikit/engine/theme/theme.h"

namespace {

using dui::ThemePart;

// The attribute is set only for a non-null value, so nullptr tests an absent attribute while ""
// tests an empty one.
ThemePart With(const char* value) {
  ThemePart part;
  part.name = "Button";
  if (value) part.attributes["v"] = value;
  return part;
}

struct IntCase {
  const char* text;  // null: attribute absent
  int expected;
};

class PartInt : public ::testing::TestWithParam<IntCase> {};

// The fallback -77 is not among the expected parse results, so a fallback can't pass for a
// successful parse.
TEST_P(PartInt, ParsesOrFallsBack) {
  EXPECT_EQ(With(GetParam().text).Int("v", -77), GetParam().expected) << (GetParam().text ? GetParam().text : "absent");
}

// Signs and surrounding spaces are accepted, and both int32 limits parse; one past either limit
// falls back, as do units, fractions, hex and inner spaces. The minimum is written as -2147483647
// - 1 because the literal 2147483648 does not fit in int.
INSTANTIATE_TEST_SUITE_P(Values, PartInt,
                         ::testing::Values(IntCase{"30", 30}, IntCase{"0", 0}, IntCase{"-4", -4}, IntCase{"+7", 7},
                                           IntCase{" 12 ", 12}, IntCase{"2147483647", 2147483647},
                                           IntCase{"-2147483648", -2147483647 - 1}, IntCase{nullptr, -77},
                                           IntCase{"", -77}, IntCase{"-", -77}, IntCase{"12px", -77},
                                           IntCase{"1.5", -77}, IntCase{"0x10", -77}, IntCase{"2147483648", -77},
                                           IntCase{"-2147483649", -77}, IntCase{"99999999999999999999", -77},
                                           IntCase{"1 2", -77}));

struct RectCase {
  const char* text;
  RECT expected;
};

class PartRect : public ::testing::TestWithParam<RectCase> {};

// Rect takes no fallback; any failure gives an all-zero RECT.
TEST_P(PartRect, ParsesOrGivesZero) {
  RECT r = With(GetParam().text).Rect("v");
  const RECT& e = GetParam().expected;
  const char* text = GetParam().text ? GetParam().text : "absent";
  EXPECT_EQ(r.left, e.left) << text;
  EXPECT_EQ(r.top, e.top) << text;
  EXPECT_EQ(r.right, e.right) << text;
  EXPECT_EQ(r.bottom, e.bottom) << text;
}

// Exactly four comma-separated integers parse, with spaces after commas and negatives allowed. A
// wrong count, an empty field, a trailing comma, another separator, letters or a value beyond int
// all give zero.
INSTANTIATE_TEST_SUITE_P(Values, PartRect,
                         ::testing::Values(RectCase{"28,27,28,26", {28, 27, 28, 26}},
                                           RectCase{"1, 2, 3, 4", {1, 2, 3, 4}}, RectCase{"-1,0,0,-2", {-1, 0, 0, -2}},
                                           RectCase{"0,0,0,0", {0, 0, 0, 0}}, RectCase{nullptr, {0, 0, 0, 0}},
                                           RectCase{"", {0, 0, 0, 0}}, RectCase{"1,2,3", {0, 0, 0, 0}},
                                           RectCase{"1,2,3,4,5", {0, 0, 0, 0}}, RectCase{"1,2,,4", {0, 0, 0, 0}},
                                           RectCase{"1,2,3,4,", {0, 0, 0, 0}}, RectCase{"a,b,c,d", {0, 0, 0, 0}},
                                           RectCase{"1;2;3;4", {0, 0, 0, 0}},
                                           RectCase{"1,2,3,99999999999", {0, 0, 0, 0}}));

struct ColourCase {
  const char* text;
  uint32_t expected;
};

class PartColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(PartColour, ParsesOrFallsBack) {
  EXPECT_EQ(With(GetParam().text).Colour("v", 0x12345678u), GetParam().expected)
      << (GetParam().text ? GetParam().text : "absent");
}

// "#RRGGBB" becomes opaque 0xFFRRGGBB ("#0088FF" gives 0xff0088ff), and "#AARRGGBB" is taken as
// is; hex digits of either case work. A missing '#', a wrong digit count, non-hex digits or a
// trailing space fall back.
INSTANTIATE_TEST_SUITE_P(Values, PartColour,
                         ::testing::Values(ColourCase{"#0088FF", 0xff0088ffu}, ColourCase{"#ff7b8f", 0xffff7b8fu},
                                           ColourCase{"#80FFFFFF", 0x80ffffffu}, ColourCase{"#00000000", 0u},
                                           ColourCase{"#000000", 0xff000000u}, ColourCase{nullptr, 0x12345678u},
                                           ColourCase{"", 0x12345678u}, ColourCase{"0088FF", 0x12345678u},
                                           ColourCase{"#0088F", 0x12345678u}, ColourCase{"#0088FFF", 0x12345678u},
                                           ColourCase{"#GG88FF", 0x12345678u}, ColourCase{"#0088FF ", 0x12345678u},
                                           ColourCase{"rgb(0,0,0)", 0x12345678u}));

// Image lookup matches the state name exactly and with case, so "Normal" misses; a null state
// gives null.
TEST(PartImage, FindsStatesAndGivesNullOtherwise) {
  ThemePart part;
  part.images["normal"].width = 3;
  part.images["down"].width = 5;
  ASSERT_NE(part.Image("normal"), nullptr);
  EXPECT_EQ(part.Image("normal")->width, 3);
  EXPECT_EQ(part.Image("down")->width, 5);
  EXPECT_EQ(part.Image("highlight"), nullptr);
  EXPECT_EQ(part.Image("Normal"), nullptr);
  EXPECT_EQ(part.Image(nullptr), nullptr);
}

// What the kit draws from: an image whose pixels fill its size, or nothing.
TEST(PartImage, FindImageGivesOnlyWholeImages) {
  ThemePart part;
  // Each image is given as {width, height, pixels}. Only "whole" has positive sizes and exactly
  // width*height = 6 pixels; "short" holds 5.
  part.images["whole"] = dui::ThemeImage{2, 3, std::vector<uint32_t>(6)};
  part.images["short"] = dui::ThemeImage{2, 3, std::vector<uint32_t>(5)};
  part.images["no width"] = dui::ThemeImage{0, 3, std::vector<uint32_t>(6)};
  part.images["no height"] = dui::ThemeImage{2, -1, std::vector<uint32_t>(6)};
  EXPECT_EQ(dui::FindImage(&part, "whole"), part.Image("whole"));
  for (const char* state : {"short", "no width", "no height", "absent"})
    EXPECT_EQ(dui::FindImage(&part, state), nullptr) << state;
  EXPECT_EQ(dui::FindImage(nullptr, "whole"), nullptr);
}

// A null attribute name is treated like a name that is not present.
TEST(PartLookup, NullForAbsentAttributeNames) {
  ThemePart part = With("5");
  EXPECT_EQ(part.Int(nullptr, 9), 9);
  EXPECT_EQ(part.Colour(nullptr, 9u), 9u);
  EXPECT_EQ(part.Rect(nullptr).left, 0);
  EXPECT_EQ(part.Int("w", 9), 9);
}

// Part returns the first part of a name in parts order: parts[1] carries n=1 and parts[2] does
// not. Names must match whole and with case, so "button" misses, and "GlowButton" does not match
// the part named "Button".
TEST(ThemeLookup, FindsTheFirstPartOfAName) {
  dui::Theme theme;
  theme.parts.resize(3);
  theme.parts[0].name = "Caption";
  theme.parts[1].name = "Button";
  theme.parts[1].attributes["n"] = "1";
  theme.parts[2].name = "Button";
  ASSERT_NE(theme.Part("Button"), nullptr);
  EXPECT_EQ(theme.Part("Button")->Int("n", 0), 1);
  EXPECT_EQ(theme.Part("Caption"), &theme.parts[0]);
  EXPECT_EQ(theme.Part("button"), nullptr);
  EXPECT_EQ(theme.Part("GlowButton"), nullptr);
  EXPECT_EQ(theme.Part(nullptr), nullptr);
}

}  // namespace
