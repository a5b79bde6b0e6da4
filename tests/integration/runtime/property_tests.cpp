/*
 * Tests reading and writing unit properties through RtReadUnitProperty and RtWriteUnitProperty on
 * windows loaded by the RuntimeTest fixture. Property indexes 0 to 3 read a unit's left, top,
 * width and height, 8 reads its caption as a new text that the caller frees with RtFree, and 10
 * reads a picture box's picture as a new byte set. Reads of unknown windows, units or indexes give
 * 0. Text writes to a library component land in the fixture's library log, and caption writes to a
 * native control change what later reads return.
 */
#include <cstring>

#include "tests/integration/runtime/runtime_test.h"

using namespace fixture;

namespace {
using Properties = RuntimeTest;

// Holds the expected rectangle of one unit, with its four values in the order of property indexes
// 0 to 3.
struct RectCase {
  uint32_t window, unit;
  int32_t left, top, width, height;
};

// Reads indexes 0 to 3 one at a time and compares each with the matching field. The unit id is
// printed in hex so a failing case can be told apart.
void ExpectRectangle(const RectCase& c) {
  const int32_t expected[] = {c.left, c.top, c.width, c.height};
  for (int32_t property = 0; property < 4; ++property) {
    EXPECT_EQ(RtReadUnitProperty(c.window, c.unit, property, -1), expected[property])
        << std::hex << c.unit << std::dec << " property " << property;
  }
}

// Copies property 8 into a std::string and frees the returned text. A null result maps to an empty
// string, so a unit with no caption reads as "".
std::string ReadCaption(uint32_t window, uint32_t unit) {
  auto text = reinterpret_cast<RtText>(RtReadUnitProperty(window, unit, 8, -1));
  std::string copy = text ? text : "";
  RtFree(text);
  return copy;
}

TEST_F(Properties, RectanglesOfTheQuestionWindowsControls) {
  Load(kQuestion);
  const RectCase cases[] = {
      {kQuestion, kLabel1, 174, 40, 320, 48},    {kQuestion, kLabel2, 182, 104, 312, 40},
      {kQuestion, kPicture1, 494, 40, 224, 224}, {kQuestion, kPicture2, 37, 40, 152, 160},
      {kQuestion, kButton1, 134, 208, 155, 56},  {kQuestion, kButton2, 331, 208, 155, 56},
  };
  for (const RectCase& c : cases) ExpectRectangle(c);
}

// Moving the control to 7, 9 with size 50 by 60 changes the readback, so a native control's
// rectangle comes from its live window and not from its definition.
TEST_F(Properties, RectanglesFollowTheLiveControl) {
  Load(kQuestion);
  SetWindowPos(Handle(kQuestion, kLabel2), nullptr, 7, 9, 50, 60, SWP_NOZORDER | SWP_NOACTIVATE);
  ExpectRectangle({kQuestion, kLabel2, 7, 9, 50, 60});
}

// Library components have no run-time window handle, and kPlain is never loaded here, so both
// sources are the stored definitions.
TEST_F(Properties, RectanglesOfLibraryComponentsAndOfWindowsNotLoadedComeFromTheDefinition) {
  Load(kAnswer);
  ExpectRectangle({kAnswer, kLabelEx, 31, 73, 248, 87});
  ExpectRectangle({kAnswer, kButtonEx, 6, 177, 295, 44});
  ExpectRectangle({kPlain, kPlainButton, 10, 40, 80, 24});
}

TEST_F(Properties, CaptionsAreNewGbkTexts) {
  Load(kQuestion);
  auto first = reinterpret_cast<RtText>(RtReadUnitProperty(kQuestion, kLabel1, 8, -1));
  auto second = reinterpret_cast<RtText>(RtReadUnitProperty(kQuestion, kLabel1, 8, -1));
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);  // each read is a copy of its own
  EXPECT_STREQ(first, "小姐姐美若我心上人");
  RtFree(first);
  RtFree(second);
  EXPECT_EQ(ReadCaption(kQuestion, kLabel2), "做我女朋友好不好");
  EXPECT_EQ(ReadCaption(kQuestion, kButton2), "不行");
  EXPECT_EQ(ReadCaption(kQuestion, kPicture1), "");  // a picture box has no caption
}

TEST_F(Properties, PicturesAreNewCopiesOfTheEmbeddedByteSets) {
  Load(kQuestion);
  // Pairs each picture unit with the embedded byte set that its copy must match.
  const std::pair<uint32_t, const uint8_t*> cases[] = {{kPicture1, kStillPicture}, {kPicture2, kAnimatedPicture}};
  for (const auto& [unit, embedded] : cases) {
    auto picture = reinterpret_cast<RtByteSet>(RtReadUnitProperty(kQuestion, unit, 10, -1));
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture, embedded);
    const int32_t length = RtByteSetLength(const_cast<RtByteSet>(embedded));
    ASSERT_EQ(RtByteSetLength(picture), length);
    // The compare runs for length + 8 bytes from each start, so 8 bytes beyond the counted length
    // are included: a length of 100 compares 108 bytes.
    EXPECT_EQ(std::memcmp(picture, embedded, static_cast<size_t>(length) + 8), 0);
    RtFree(picture);
  }
  EXPECT_EQ(RtReadUnitProperty(kQuestion, kLabel1, 10, -1), 0);  // only picture boxes hold one
}

// Covers an unknown unit, an unknown window, index 5 (between the rectangle's 0 to 3 and the
// caption's 8) and index -1.
TEST_F(Properties, UnknownUnitsAndPropertiesReadAsZero) {
  Load(kQuestion);
  EXPECT_EQ(RtReadUnitProperty(kQuestion, 0x12345678, 0, -1), 0);
  EXPECT_EQ(RtReadUnitProperty(0x12345678, kLabel1, 0, -1), 0);
  EXPECT_EQ(RtReadUnitProperty(kQuestion, kLabel1, 5, -1), 0);
  EXPECT_EQ(RtReadUnitProperty(kQuestion, kLabel1, -1, -1), 0);
}

TEST_F(Properties, WritingTheTextOfALibraryComponentGoesToItsLibrary) {
  Load(kAnswer);
  const char* text = "同意不就可以啦 亲爱的 么么哒";
  // The write must reach the library exactly once, naming the component created at load, property
  // 8, the same text and type kRtTypeText.
  RtWriteUnitProperty(kAnswer, kLabelEx, 8, -1, reinterpret_cast<intptr_t>(text), 0);
  ASSERT_EQ(Library().written.size(), 1u);
  const Written& w = Library().written[0];
  EXPECT_EQ(w.component, Library().created[0]);
  EXPECT_EQ(w.component->source.unitId, kLabelEx);
  EXPECT_EQ(w.property, 8);
  EXPECT_EQ(w.text, text);
  EXPECT_EQ(w.type, kRtTypeText);
  // An empty text reaches the library as null.
  RtWriteUnitProperty(kAnswer, kLabelEx, 8, -1, 0, 0);
  ASSERT_EQ(Library().written.size(), 2u);
  EXPECT_EQ(Library().written[1].text, "");
}

TEST_F(Properties, WritingTheCaptionOfANativeControlChangesWhatIsReadBack) {
  Load(kQuestion);
  RtWriteUnitProperty(kQuestion, kButton2, 8, -1, reinterpret_cast<intptr_t>("同意一下嘛"), 0);
  EXPECT_EQ(ReadCaption(kQuestion, kButton2), "同意一下嘛");
}

TEST_F(Properties, WritesToWindowsNotLoadedOrOtherPropertiesDoNothing) {
  // This write comes before kAnswer is loaded, and the next one uses property 0 instead of 8, so
  // the library log must stay empty.
  RtWriteUnitProperty(kAnswer, kLabelEx, 8, -1, reinterpret_cast<intptr_t>("文字"), 0);
  Load(kAnswer);
  RtWriteUnitProperty(kAnswer, kLabelEx, 0, -1, 5, 0);
  EXPECT_TRUE(Library().written.empty());
}
}  // namespace
