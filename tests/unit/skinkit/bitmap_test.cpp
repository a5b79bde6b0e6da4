/*
 * Checks skinkit's pixel and bitmap helpers against hand-worked values: premultiplying, planning
 * the two ends of a nine-grid axis, nine-grid scaling, compositing with opacity and clipping,
 * flattening onto a colour and taking alpha back, and finding opaque runs. Pixels are written as
 * 0xAARRGGBB with each colour channel already multiplied by alpha. Numbered builds test pictures
 * whose colours encode pixel positions, so a scaled result can be traced back to the source pixel
 * it came from.
 */
#include "platform/skinkit/bitmap.h"

#include <gtest/gtest.h>

namespace skinkit {
namespace {

// Expected values are channel × alpha / 255 with the fraction dropped: at alpha 128, blue 100
// gives 50 (0x32) and red 255 gives 128 (0x80). At alpha 51, white gives 0x33 in every channel.
TEST(Bitmap, PremultipliesColours) {
  struct Case {
    uint8_t a, r, g, b;
    Pixel expected;
  };
  const Case cases[] = {
      {255, 10, 20, 30, 0xFF0A141E},
      {0, 255, 255, 255, 0x00000000},
      {128, 255, 0, 100, 0x80800032},
      {51, 255, 255, 255, 0x33333333},
  };
  for (const Case& c : cases) EXPECT_EQ(PremultipliedPixel(c.a, c.r, c.g, c.b), c.expected);
}

TEST(Bitmap, PlansGridAxes) {
  struct Case {
    int source, nearEnd, farEnd, target;
    GridAxis expected;
  };
  // Each result reads nearSource, farSource, nearTarget, farTarget. With 15 target pixels for 30
  // pixels of ends, both ends halve: 20 becomes 10 and 10 becomes 5. With ends of 50 + 50 on a
  // 60-pixel source, the far end is cut to 60 − 50 = 10. A zero target leaves no room for either
  // end.
  const Case cases[] = {
      {60, 20, 20, 200, {20, 20, 20, 20}},  // room for both ends
      {60, 20, 20, 40, {20, 20, 20, 20}},   // exactly the ends
      {60, 20, 10, 15, {20, 10, 10, 5}},    // ends shrink in proportion
      {60, 50, 50, 100, {50, 10, 50, 10}},  // ends larger than the picture are kept inside it
      {60, 20, 20, 0, {20, 20, 0, 0}},
  };
  for (const Case& c : cases) {
    GridAxis a = PlanGridAxis(c.source, c.nearEnd, c.farEnd, c.target);
    EXPECT_EQ(a.nearSource, c.expected.nearSource);
    EXPECT_EQ(a.farSource, c.expected.farSource);
    EXPECT_EQ(a.nearTarget, c.expected.nearTarget);
    EXPECT_EQ(a.farTarget, c.expected.farTarget);
  }
}

// Red is 10 × x and green is 10 × y, so a pixel's colour tells which source column and row it came
// from. This only holds while x and y stay below 26, because the values are cast to one byte.
Bitmap Numbered(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.At(x, y) = MakePixel(255, static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 10), 7);
  return b;
}

TEST(Bitmap, NineGridAtTheSameSizeIsACopy) {
  Bitmap src = Numbered(12, 9);
  // Margins read left, top, right, bottom, so here they are 3, 2, 4, 1. The target is the same 12
  // × 9 size, so every pixel must come out unchanged.
  Bitmap out = NineGridScale(src, Margins{3, 2, 4, 1}, 12, 9);
  EXPECT_EQ(out.pixels, src.pixels);
}

TEST(Bitmap, NineGridKeepsCornersWhenGrowing) {
  Bitmap src = Numbered(12, 9);
  const Margins m{3, 2, 4, 1};
  Bitmap out = NineGridScale(src, m, 40, 30);
  ASSERT_EQ(out.width, 40);
  ASSERT_EQ(out.height, 30);
  // The top-left, top-right and bottom-left corners are compared pixel for pixel, because the
  // corners are copied without being stretched.
  for (int y = 0; y < m.top; ++y) {
    for (int x = 0; x < m.left; ++x) EXPECT_EQ(out.At(x, y), src.At(x, y));
    for (int x = 0; x < m.right; ++x) EXPECT_EQ(out.At(40 - m.right + x, y), src.At(12 - m.right + x, y));
  }
  for (int y = 0; y < m.bottom; ++y) {
    for (int x = 0; x < m.left; ++x) EXPECT_EQ(out.At(x, 30 - m.bottom + y), src.At(x, 9 - m.bottom + y));
  }
  // The middle interpolates between its source columns: green stays within the middle rows' range.
  for (int y = m.top; y < 30 - m.bottom; ++y) {
    // With top 2 and bottom 1, the stretched middle rows come from source rows 2 to 7, so their
    // green must stay between 20 and 70.
    EXPECT_GE(PixelGreen(out.At(20, y)), m.top * 10);
    EXPECT_LE(PixelGreen(out.At(20, y)), (9 - m.bottom - 1) * 10);
  }
}

TEST(Bitmap, NineGridOfNothingIsEmpty) {
  // An empty source still yields a bitmap of the requested 10 × 10 size, with every pixel zero. A
  // zero target width instead yields an empty bitmap.
  EXPECT_TRUE(NineGridScale(Bitmap(), Margins{}, 10, 10).pixels == std::vector<Pixel>(100, 0));
  EXPECT_TRUE(NineGridScale(Numbered(4, 4), Margins{}, 0, 10).Empty());
}

TEST(Bitmap, CompositesOver) {
  struct Case {
    Pixel under, over;
    int opacity;
    Pixel expected;
  };
  // In the half-red case, blue keeps 255 × (255 − 128) / 255 = 127 (0x7F) and alpha adds up to
  // 0xFF.
  const Case cases[] = {
      {0xFF0000FF, 0xFFFF0000, 255, 0xFFFF0000},  // opaque covers
      {0xFF0000FF, 0x00000000, 255, 0xFF0000FF},  // transparent leaves
      {0xFF0000FF, 0x80800000, 255, 0xFF80007F},  // half red over blue
      {0xFF0000FF, 0xFFFF0000, 0, 0xFF0000FF},    // opacity 0 draws nothing
      {0x00000000, 0xFFFFFFFF, 51, 0x33333333},   // opacity scales premultiplied values
  };
  for (const Case& c : cases) {
    Bitmap target(1, 1, c.under);
    CompositeOver(target, Bitmap(1, 1, c.over), 0, 0, c.opacity);
    EXPECT_EQ(target.At(0, 0), c.expected) << std::hex << c.under << " " << c.over;
  }
}

TEST(Bitmap, CompositeIsClippedToTheTarget) {
  Bitmap target(4, 4, 0);
  // Placed at (−1, 2), the 3 × 3 source covers target columns 0–1 and rows 2–3. Its column past
  // the left edge and its row below the bottom are dropped.
  CompositeOver(target, Bitmap(3, 3, 0xFFFFFFFF), -1, 2);
  int covered = 0;
  for (Pixel p : target.pixels) covered += p != 0;
  EXPECT_EQ(covered, 4);  // columns 0-1, rows 2-3
  EXPECT_EQ(target.At(0, 2), 0xFFFFFFFFu);
  EXPECT_EQ(target.At(2, 2), 0u);
}

TEST(Bitmap, FlattensOntoAColourAndMasks) {
  Bitmap b(3, 1);
  b.At(0, 0) = 0x00000000;
  b.At(1, 0) = 0x80800000;
  b.At(2, 0) = 0xFF00FF00;
  // Flattening onto blue makes every pixel opaque, and the half-red pixel matches the compositing
  // result.
  Bitmap flat = Flatten(b, 0x0000FF);
  EXPECT_EQ(flat.At(0, 0), 0xFF0000FFu);
  EXPECT_EQ(flat.At(1, 0), 0xFF80007Fu);
  EXPECT_EQ(flat.At(2, 0), 0xFF00FF00u);
  // Copying alpha back from b makes the transparent pixel zero again and restores the half alpha
  // of the middle pixel.
  ApplyAlphaMask(flat, b);
  EXPECT_EQ(flat.At(0, 0), 0x00000000u);
  EXPECT_EQ(PixelAlpha(flat.At(1, 0)), 0x80);
  EXPECT_EQ(flat.At(2, 0), 0xFF00FF00u);
}

TEST(Bitmap, FindsOpaqueSpans) {
  Bitmap b(6, 2, 0);
  b.At(1, 0) = b.At(2, 0) = 0xFF000000;
  b.At(4, 0) = 0x90000000;
  b.At(5, 0) = 0x10000000;  // below the threshold
  for (int x = 0; x < 6; ++x) b.At(x, 1) = 0xFF000000;
  // Spans are found row by row and are half-open: left is the first covered column and right is
  // one past the last. Alpha 0x90 passes the threshold of 128 and 0x10 does not, so row 0 gives
  // [1,3) and [4,5).
  auto spans = OpaqueSpans(b, 128);
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ((std::vector<int>{spans[0].left, spans[0].right, spans[0].top}), (std::vector<int>{1, 3, 0}));
  EXPECT_EQ((std::vector<int>{spans[1].left, spans[1].right, spans[1].top}), (std::vector<int>{4, 5, 0}));
  EXPECT_EQ((std::vector<int>{spans[2].left, spans[2].right, spans[2].top}), (std::vector<int>{0, 6, 1}));
}

}  // namespace
}  // namespace skinkit
