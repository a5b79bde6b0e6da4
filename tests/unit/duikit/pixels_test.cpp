// Software pixel work: premultiplying, opacity, resampling, blending and effect frames.
#include <gtest/gtest.h>

#include <vector>

#include "platform/duikit/engine/logic/pixels.h"
#include "tests/support/quadrant_picture.h"

namespace {

using namespace dui;

TEST(Premultiply, ScalesColourByAlpha) {
  EXPECT_EQ(Premultiply(0xFFFF8000), 0xFFFF8000u);
  // Alpha 0x80 is 128: full red becomes 128 (0x80), and green 128 becomes 128 × 128 / 255, about
  // 64 (0x40).
  EXPECT_EQ(Premultiply(0x80FF8000), 0x80804000u);
  EXPECT_EQ(Premultiply(0x00FFFFFF), 0x00000000u);
}

TEST(ScaleOpacity, WhiteAtEachOpeningOpacityShowsThatValue) {
  // For opaque white both the alpha and the blue byte must come out equal to a, so the scaling is
  // exact at each value.
  for (int a : {25, 51, 76, 102, 127, 153, 178, 204, 229, 255}) {
    uint32_t p = ScaleOpacity(0xFFFFFFFF, a);
    EXPECT_EQ(p >> 24, uint32_t(a));
    EXPECT_EQ(p & 0xFF, uint32_t(a));
  }
  EXPECT_EQ(ScaleOpacity(0xFF123456, 0), 0u);
}

TEST(Resize, StretchesWithoutKeepingProportionsAndKeepsFlatAreasExact) {
  struct Case {
    int sw, sh, dw, dh;
  } cases[] = {{546, 600, 224, 224}, {400, 400, 152, 160}, {10, 10, 40, 30}};
  for (const Case& c : cases) {
    // The checks expect the picture red at top left, green at bottom left, blue at top right and
    // transparent at bottom right; quarter points sit far from the borders, where only one colour
    // is sampled.
    auto src = Quadrants(c.sw, c.sh);
    PixelImage out = Resize(src.data(), c.sw, c.sh, c.dw, c.dh);
    ASSERT_EQ(out.width, c.dw);
    ASSERT_EQ(out.height, c.dh);
    auto at = [&](int x, int y) { return out.pixels[size_t(y) * c.dw + x]; };
    EXPECT_EQ(at(c.dw / 4, c.dh / 4), 0xFFFF0000u);
    EXPECT_EQ(at(c.dw / 4, 3 * c.dh / 4), 0xFF00FF00u);
    EXPECT_EQ(at(3 * c.dw / 4, c.dh / 4), 0xFF0000FFu);
    EXPECT_EQ(at(3 * c.dw / 4, 3 * c.dh / 4), 0u);  // transparent stays transparent
    EXPECT_EQ(at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(at(c.dw - 1, c.dh - 1), 0u);
  }
}

TEST(Resize, NeverLeavesAColourAboveItsAlpha) {
  // Odd sizes put quadrant borders mid-pixel, so blended pixels occur, and each must stay
  // premultiplied.
  auto src = Quadrants(7, 5);
  PixelImage out = Resize(src.data(), 7, 5, 23, 17);
  for (uint32_t p : out.pixels) {
    uint32_t a = p >> 24;
    EXPECT_LE((p >> 16) & 0xFF, a);
    EXPECT_LE((p >> 8) & 0xFF, a);
    EXPECT_LE(p & 0xFF, a);
  }
}

TEST(BlendOver, TransparentPixelsLetTheBackgroundShow) {
  std::vector<uint32_t> dst(4, 0xFFFFFFFF);
  const uint32_t src[4] = {0xFFFF0000, 0x00000000, 0x80800000, 0xFF00FF00};
  BlendOver(dst.data(), 2, 2, src, 2, 2, 0, 0, RECT{0, 0, 2, 2});
  EXPECT_EQ(dst[0], 0xFFFF0000u);
  EXPECT_EQ(dst[1], 0xFFFFFFFFu);
  // Half-alpha red, already premultiplied, over white: red 128 + 255 × 127 / 255 = 255, green and
  // blue 127, giving 0xFFFF7F7F.
  EXPECT_EQ(dst[2], 0xFFFF7F7Fu);
  EXPECT_EQ(dst[3], 0xFF00FF00u);
}

TEST(BlendOver, StaysInsideTheClipAndTheTarget) {
  std::vector<uint32_t> dst(16, 0);
  std::vector<uint32_t> src(16, 0xFFFFFFFF);
  // Placed at (2, -1), the source covers columns 2 and 3 of rows 0 to 2; the clip ends at column
  // 3, so only column 2 of those rows is written.
  BlendOver(dst.data(), 4, 4, src.data(), 4, 4, 2, -1, RECT{0, 0, 3, 4});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(dst[size_t(y) * 4 + x], (x == 2 && y < 3) ? 0xFFFFFFFFu : 0u) << x << "," << y;
}

TEST(FillOver, PremultipliesTheColour) {
  std::vector<uint32_t> dst(4, 0);
  FillOver(dst.data(), 2, 2, RECT{0, 0, 1, 2}, 0x80FFFFFF, RECT{0, 0, 2, 2});
  EXPECT_EQ(dst[0], 0x80808080u);
  EXPECT_EQ(dst[2], 0x80808080u);
  EXPECT_EQ(dst[1], 0u);
}

TEST(EffectFrame, FullWindowFrameScalesOpacityExactly) {
  std::vector<uint32_t> image(6, 0xFFFFFFFF), canvas(6, 0x12345678);
  // Opacity 25 on opaque white gives 25, 0x19, in every byte, and the canvas's old content is
  // replaced rather than blended.
  ComposeEffectFrame(image.data(), 3, 2, 25, RECT{0, 0, 3, 2}, canvas.data());
  for (uint32_t p : canvas) EXPECT_EQ(p, 0x19191919u);
}

TEST(EffectFrame, ShrunkFrameLeavesATransparentBorder) {
  std::vector<uint32_t> image(20 * 10, 0xFFFFFFFF), canvas(20 * 10, 0xFFFFFFFF);
  // Inside the rectangle from (4, 4) to (16, 6) pixels carry alpha 238; outside it the canvas is
  // cleared even though it was white.
  ComposeEffectFrame(image.data(), 20, 10, 238, RECT{4, 4, 16, 6}, canvas.data());
  auto at = [&](int x, int y) { return canvas[size_t(y) * 20 + x]; };
  EXPECT_EQ(at(0, 0), 0u);
  EXPECT_EQ(at(3, 5), 0u);
  EXPECT_EQ(at(16, 5), 0u);
  EXPECT_EQ(at(4, 4) >> 24, 238u);
  EXPECT_EQ(at(15, 5) >> 24, 238u);
}

TEST(EffectFrame, EnlargedFrameIsCutAtTheEdges) {
  std::vector<uint32_t> image(20 * 10, 0xFFFFFFFF), canvas(20 * 10, 0);
  // A rectangle larger than the canvas on every side still fills each canvas pixel with the image
  // scaled to opacity 6.
  ComposeEffectFrame(image.data(), 20, 10, 6, RECT{-9, -9, 29, 19}, canvas.data());
  for (uint32_t p : canvas) EXPECT_EQ(p, 0x06060606u);
}

}  // namespace
