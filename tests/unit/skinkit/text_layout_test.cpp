/*
 * Tests two helpers behind skinkit's text drawing. AlignedTop places a text block of a given
 * height inside a box. TextFlags turns an alignment and a wrap choice into Win32 DrawText flags.
 */
#include "platform/skinkit/text_layout.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace skinkit {
namespace {

TEST(TextLayout, PlacesTheBlockVertically) {
  struct Case {
    SkinKitAlign align;
    int box, text, top;
  };
  // Centring drops the half pixel, so (87 − 38) / 2 = 24.5 gives 24. Text as tall as the box or
  // taller starts at 0 for every alignment and is never placed above the box.
  const Case cases[] = {
      {kSkinKitAlignNear, 87, 19, 0},    {kSkinKitAlignCentre, 87, 19, 34}, {kSkinKitAlignFar, 87, 19, 68},
      {kSkinKitAlignCentre, 87, 38, 24}, {kSkinKitAlignCentre, 87, 87, 0},  {kSkinKitAlignCentre, 87, 120, 0},
      {kSkinKitAlignFar, 10, 40, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AlignedTop(c.align, c.box, c.text), c.top) << c.align << " " << c.box << " " << c.text;
  }
}

TEST(TextLayout, FlagsFollowAlignmentAndWrap) {
  const uint32_t centredWrapped = TextFlags(kSkinKitAlignCentre, true);
  // Wrapped text must not be single-line, and no vertical-centre flag may be set. DT_NOPREFIX
  // keeps '&' characters shown as they are.
  EXPECT_TRUE(centredWrapped & DT_CENTER);
  EXPECT_TRUE(centredWrapped & DT_WORDBREAK);
  EXPECT_FALSE(centredWrapped & DT_SINGLELINE);
  EXPECT_FALSE(centredWrapped & DT_VCENTER);
  EXPECT_TRUE(centredWrapped & DT_NOPREFIX);
  const uint32_t rightSingle = TextFlags(kSkinKitAlignFar, false);
  EXPECT_TRUE(rightSingle & DT_RIGHT);
  EXPECT_TRUE(rightSingle & DT_SINGLELINE);
  EXPECT_FALSE(rightSingle & DT_WORDBREAK);
  EXPECT_EQ(TextFlags(kSkinKitAlignNear, false) & (DT_CENTER | DT_RIGHT), 0u);
}

}  // namespace
}  // namespace skinkit
