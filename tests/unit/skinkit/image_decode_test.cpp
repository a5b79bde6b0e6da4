/*
 * Tests DecodeImage on PNG and JPEG bytes made by the test builder. It checks the size, the
 * row-major pixel order and the conversion to premultiplied 0xAARRGGBB pixels. Empty, foreign,
 * truncated, corrupted and oversized inputs must all be refused.
 */
#include "platform/skinkit/image_decode.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/skin_builder.h"

namespace skinkit {
namespace {

using skinkit_test::Bytes;

TEST(ImageDecode, PngBecomesPremultipliedBgra) {
  struct Case {
    uint8_t r, g, b, a;
    Pixel expected;
  };
  // Straight RGBA is premultiplied: red 255 and green 128 at alpha 128 give 0x80 and 128 × 128 /
  // 255 = 64 (0x40). Alpha 0 gives an all-zero pixel whatever the colour.
  const Case cases[] = {
      {255, 0, 0, 255, 0xFFFF0000},   {0, 0, 255, 255, 0xFF0000FF},  {255, 255, 255, 0, 0x00000000},
      {255, 128, 0, 128, 0x80804000}, {10, 20, 30, 255, 0xFF0A141E},
  };
  for (const Case& c : cases) {
    Bytes png = skinkit_test::SolidPng(3, 2, c.r, c.g, c.b, c.a);
    auto bitmap = DecodeImage(png.data(), png.size());
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 3);
    EXPECT_EQ(bitmap->height, 2);
    for (Pixel p : bitmap->pixels) EXPECT_EQ(p, c.expected) << std::hex << p;
  }
}

TEST(ImageDecode, PngKeepsPixelPositions) {
  // Four RGBA quads in row order: red, green, blue, then fully transparent black. So (0,1) holds
  // the third quad and (1,1) holds the fourth.
  std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0};
  Bytes png = skinkit_test::EncodePng(2, 2, rgba);
  auto bitmap = DecodeImage(png.data(), png.size());
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->At(0, 0), 0xFFFF0000u);
  EXPECT_EQ(bitmap->At(1, 0), 0xFF00FF00u);
  EXPECT_EQ(bitmap->At(0, 1), 0xFF0000FFu);
  EXPECT_EQ(bitmap->At(1, 1), 0x00000000u);
}

TEST(ImageDecode, JpegBecomesOpaqueBgra) {
  Bytes jpeg = skinkit_test::SolidJpeg(16, 8, 200, 100, 50);
  auto bitmap = DecodeImage(jpeg.data(), jpeg.size());
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->width, 16);
  EXPECT_EQ(bitmap->height, 8);
  for (Pixel p : bitmap->pixels) {
    EXPECT_EQ(PixelAlpha(p), 255);
    // JPEG is lossy, so each colour may stray by up to 4, while alpha must be exactly opaque.
    EXPECT_NEAR(PixelRed(p), 200, 4);
    EXPECT_NEAR(PixelGreen(p), 100, 4);
    EXPECT_NEAR(PixelBlue(p), 50, 4);
  }
}

TEST(ImageDecode, DamagedPicturesAreRefused) {
  Bytes png = skinkit_test::SolidPng(8, 8, 1, 2, 3, 255);
  Bytes jpeg = skinkit_test::SolidJpeg(8, 8, 1, 2, 3);
  struct Case {
    const char* what;
    Bytes data;
  };
  Bytes pngCorrupt = png;
  // A PNG opens with its 8-byte signature, then the IHDR chunk's 4-byte length and type. So bytes
  // 16–19 hold the width and bytes 20–23 the height, both big-endian.
  pngCorrupt[23] ^= 0x01;  // the header's height: the chunk's CRC no longer matches
  Bytes pngHuge = png;
  // Setting the width's most significant byte makes the width at least 0x7F000000.
  pngHuge[16] = 0x7F;  // the header's width, far beyond any skin
  const Case cases[] = {
      {"empty", {}},
      {"not a picture", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}},
      {"png signature only", Bytes(png.begin(), png.begin() + 8)},
      {"png cut in half", Bytes(png.begin(), png.begin() + png.size() / 2)},
      {"png with a damaged chunk", pngCorrupt},
      {"png of an absurd width", pngHuge},
      {"jpeg start only", Bytes(jpeg.begin(), jpeg.begin() + 3)},
      {"jpeg cut short", Bytes(jpeg.begin(), jpeg.begin() + 40)},
  };
  for (const Case& c : cases) EXPECT_FALSE(DecodeImage(c.data.data(), c.data.size())) << c.what;
  // A null pointer with a nonzero size must be refused without reading.
  EXPECT_FALSE(DecodeImage(nullptr, 100));
}

}  // namespace
}  // namespace skinkit
