/*
 * Checks how the window look helpers draw a background and lay out a window, once with no skin and
 * once with skins built in memory. Without a skin the window is an opaque card with a border; with
 * skins the layout takes its numbers from skin values and the close button's image.
 */
#include "platform/skinkit/window_look.h"

#include <gtest/gtest.h>

#include "support/skin_builder.h"

namespace skinkit {
namespace {

using skinkit_test::SkinBuilder;

TEST(WindowLook, PlainLookIsAnOpaqueCardWithABorder) {
  Bitmap b = WindowBackground(nullptr, 50, 40);
  ASSERT_EQ(b.width, 50);
  ASSERT_EQ(b.height, 40);
  for (Pixel p : b.pixels) ASSERT_EQ(PixelAlpha(p), 255);
  // Both edge pixels on one row are border, so they match.
  EXPECT_EQ(b.At(0, 20), b.At(49, 20));
  EXPECT_NE(b.At(0, 20), b.At(25, 35));  // border differs from the body
  // A zero width gives an empty bitmap.
  EXPECT_TRUE(WindowBackground(nullptr, 0, 40).Empty());
  WindowLayout layout = LayoutWindow(nullptr, nullptr, 50, 40);
  EXPECT_GT(layout.dragHeight, 0);
  EXPECT_FALSE(layout.close.Drawable());
}

TEST(WindowLook, SkinPlacesTheCloseButtonAndBands) {
  auto bytes = SkinBuilder("w", "窗口")
                   .Value("drag.height", 40)
                   .Value("close.right", 8)
                   .Value("close.top", 6)
                   .Value("base.colour", 0x102030)
                   .Image("frame", Margins{4, 4, 4, 4}, skinkit_test::SolidPng(16, 16, 255, 255, 255, 200))
                   .Build();
  // The 18 by 14 "normal" image sets the close button's size.
  auto closeBytes =
      SkinBuilder("c", "系统按钮").Image("normal", Margins{}, skinkit_test::SolidPng(18, 14, 1, 1, 1, 255)).Build();
  auto skin = Skin::Load(SkinKitSkin{nullptr, nullptr, bytes.data(), static_cast<int32_t>(bytes.size())},
                         kSkinKindWindow, "frame");
  auto close = Skin::Load(SkinKitSkin{nullptr, nullptr, closeBytes.data(), static_cast<int32_t>(closeBytes.size())},
                          kSkinKindSysButton, "normal");
  ASSERT_TRUE(skin && close);
  WindowLayout layout = LayoutWindow(&*skin, &*close, 307, 227);
  EXPECT_EQ(layout.dragHeight, 40);
  // x is 307 minus the right offset 8 minus width 18, which is 281; y is the top offset 6.
  EXPECT_EQ(layout.close, (Rect{307 - 8 - 18, 6, 18, 14}));
  EXPECT_EQ(layout.baseRgb, 0x102030u);
  Bitmap b = WindowBackground(&*skin, 307, 227);
  EXPECT_EQ(b.width, 307);
  // The frame image was filled with alpha 200, and a body pixel keeps it.
  EXPECT_EQ(PixelAlpha(b.At(150, 100)), 200);
  // Without a close skin there is no close button.
  EXPECT_FALSE(LayoutWindow(&*skin, nullptr, 307, 227).close.Drawable());
}

}  // namespace
}  // namespace skinkit
