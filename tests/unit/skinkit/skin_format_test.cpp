/*
 * Tests ParseSkinBlock against blocks written by SkinBuilder. A block is a 16-byte header (magic,
 * version, length and a CRC of the body), followed by the name, the kind, then the counted values
 * and counted images. A good block must read back every field. Any truncation, flipped byte, count
 * the data cannot satisfy, trailing bytes or unknown version must be refused.
 */
#include "platform/skinkit/skin_format.h"

#include <gtest/gtest.h>

#include "support/skin_builder.h"

namespace skinkit {
namespace {

using skinkit_test::Bytes;
using skinkit_test::SkinBuilder;

Bytes Sample() {
  // The −1 checks that values come back signed. The glyph image has no bytes, which checks that an
  // empty image is still listed, with size 0.
  return SkinBuilder("默认皮肤按钮", "按钮")
      .Value("text.colour", 0xFFFFFF)
      .Value("pressed.dy", -1)
      .Image("normal", Margins{1, 2, 3, 4}, Bytes{1, 2, 3})
      .Image("glyph", Margins{}, Bytes{})
      .Build();
}

TEST(SkinFormat, ReadsNameKindValuesAndImages) {
  Bytes block = Sample();
  auto skin = ParseSkinBlock(block.data(), block.size());
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->name, "默认皮肤按钮");
  EXPECT_EQ(skin->kind, "按钮");
  ASSERT_EQ(skin->values.size(), 2u);
  EXPECT_EQ(skin->values[0].key, "text.colour");
  EXPECT_EQ(skin->values[0].value, 0xFFFFFF);
  EXPECT_EQ(skin->values[1].value, -1);
  ASSERT_EQ(skin->images.size(), 2u);
  EXPECT_EQ(skin->images[0].key, "normal");
  EXPECT_EQ(skin->images[0].margins.left, 1);
  EXPECT_EQ(skin->images[0].margins.top, 2);
  EXPECT_EQ(skin->images[0].margins.right, 3);
  EXPECT_EQ(skin->images[0].margins.bottom, 4);
  ASSERT_EQ(skin->images[0].size, 3u);
  EXPECT_EQ(Bytes(skin->images[0].data, skin->images[0].data + 3), (Bytes{1, 2, 3}));
  EXPECT_EQ(skin->images[1].size, 0u);
}

TEST(SkinFormat, EveryTruncationIsRefused) {
  Bytes block = Sample();
  // Every length from zero up to one byte short of the full block is tried.
  for (size_t n = 0; n < block.size(); ++n) EXPECT_FALSE(ParseSkinBlock(block.data(), n)) << n;
  EXPECT_FALSE(ParseSkinBlock(nullptr, block.size()));
}

TEST(SkinFormat, DamagedHeadersAndBodiesAreRefused) {
  const Bytes good = Sample();
  struct Case {
    const char* what;
    size_t offset;
    uint8_t xorWith;
  };
  // Offsets follow the header: magic at 0, version at 4, length at 8, CRC at 12, and the body's
  // name-length byte at 16. The "last byte" case has no fixed offset; the loop finds it and flips
  // it with 0x55, since its xorWith is 0.
  const Case cases[] = {
      {"magic", 0, 0x01},        {"version", 4, 0x02},      {"length", 8, 0x01},    {"crc", 12, 0x80},
      {"name length", 16, 0x01}, {"a body byte", 30, 0x10}, {"last byte", 0, 0x00},
  };
  for (const Case& c : cases) {
    Bytes bad = good;
    size_t at = std::string(c.what) == "last byte" ? bad.size() - 1 : c.offset;
    bad[at] ^= c.xorWith ? c.xorWith : 0x55;
    EXPECT_FALSE(ParseSkinBlock(bad.data(), bad.size())) << c.what;
  }
}

// Blocks whose checksum is right but whose fields do not add up.
TEST(SkinFormat, InconsistentBodiesAreRefused) {
  // WithHeader writes a matching length and CRC, so the refusal can only come from the fields
  // inside the body.
  const Bytes body = {3, 'a', 'b', 'c', 1, 'k', 0, 0, 1, 0, 1, 'x', 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 1, 2};
  EXPECT_FALSE(ParseSkinBlock(skinkit_test::WithHeader(body).data(), 16 + body.size()));  // image overruns
  Bytes trailing = SkinBuilder("n", "k").BuildWithTrailing(Bytes{0});
  EXPECT_FALSE(ParseSkinBlock(trailing.data(), trailing.size()));
  // The value count is a little-endian 16-bit number, here 5, with no value records after it.
  Bytes countOnly = {1, 'n', 1, 'k', 5, 0};  // five values announced, none there
  EXPECT_FALSE(ParseSkinBlock(skinkit_test::WithHeader(countOnly).data(), 16 + countOnly.size()));
  // The body is valid, but the header carries version 2.
  Bytes future = skinkit_test::WithHeader({1, 'n', 1, 'k', 0, 0, 0, 0}, 2);
  EXPECT_FALSE(ParseSkinBlock(future.data(), future.size()));
  // The smallest accepted block: a one-letter name and kind, then zero values and zero images.
  Bytes minimal = skinkit_test::WithHeader({1, 'n', 1, 'k', 0, 0, 0, 0});
  EXPECT_TRUE(ParseSkinBlock(minimal.data(), minimal.size()));
}

}  // namespace
}  // namespace skinkit
