/*
 * Tests Skin::Load, which checks a skin record against the kind asked for and an optional required
 * picture, then decodes the pictures and keeps them with the stored values. Picture returns null
 * for a missing key and Value returns the given default. The refusal cases show that a mismatch, a
 * damaged block, an undecodable picture, or missing or negative-size data stops the load.
 */
#include "platform/skinkit/skin.h"

#include <gtest/gtest.h>

#include "support/skin_builder.h"

namespace skinkit {
namespace {

using skinkit_test::Bytes;
using skinkit_test::SkinBuilder;

Bytes ButtonBlock() {
  return SkinBuilder("默认皮肤按钮", "按钮")
      .Value("pressed.dy", 1)
      .Image("normal", Margins{2, 2, 2, 2}, skinkit_test::SolidPng(8, 8, 255, 0, 0, 255))
      .Image("texture", Margins{}, skinkit_test::SolidJpeg(8, 8, 0, 0, 255))
      .Build();
}

// The record holds a pointer into block, so the vector must outlive every use of it. The size is
// narrowed to int32_t.
SkinKitSkin Ref(const Bytes& block, const char* name, const char* kind) {
  return SkinKitSkin{name, kind, block.data(), static_cast<int32_t>(block.size())};
}

TEST(Skin, LoadsPicturesAndValues) {
  Bytes block = ButtonBlock();
  auto skin = Skin::Load(Ref(block, "默认皮肤按钮", "按钮"), kSkinKindButton, "normal");
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->name(), "默认皮肤按钮");
  ASSERT_NE(skin->Picture("normal"), nullptr);
  EXPECT_EQ(skin->Picture("normal")->bitmap.width, 8);
  EXPECT_EQ(skin->Picture("normal")->margins.left, 2);
  // The PNG was solid opaque red, so its first pixel reads 0xFFFF0000. The JPEG under "texture"
  // only needs to decode.
  EXPECT_EQ(skin->Picture("normal")->bitmap.At(0, 0), 0xFFFF0000u);
  ASSERT_NE(skin->Picture("texture"), nullptr);
  EXPECT_EQ(skin->Picture("hover"), nullptr);
  EXPECT_EQ(skin->Value("pressed.dy", 0), 1);
  EXPECT_EQ(skin->Value("missing", 42), 42);
}

TEST(Skin, RefusesWhatIsNotTheRightSkin) {
  Bytes block = ButtonBlock();
  Bytes damaged = block;
  // Flips a byte near the end, inside the JPEG data, which the block's CRC covers.
  damaged[damaged.size() - 5] ^= 0x20;
  Bytes badPicture = SkinBuilder("默认皮肤按钮", "按钮").Image("normal", Margins{}, Bytes{0x89, 'P', 'N', 'G'}).Build();
  struct Case {
    const char* what;
    SkinKitSkin ref;
    const char* kind;
    const char* required;
    bool loads;
  };
  // A null name or kind in the record skips that check; a non-null one must match the block. The
  // kind asked for must always match the block's own kind.
  const Case cases[] = {
      {"as given", Ref(block, "默认皮肤按钮", "按钮"), kSkinKindButton, "normal", true},
      {"no name or kind to check", Ref(block, nullptr, nullptr), kSkinKindButton, "normal", true},
      {"another kind wanted", Ref(block, nullptr, nullptr), kSkinKindWindow, nullptr, false},
      {"record names another skin", Ref(block, "默认窗口皮肤", nullptr), kSkinKindButton, nullptr, false},
      {"record gives another kind", Ref(block, nullptr, "窗口"), kSkinKindButton, nullptr, false},
      {"required picture missing", Ref(block, nullptr, nullptr), kSkinKindButton, "frame", false},
      {"damaged block", Ref(damaged, nullptr, nullptr), kSkinKindButton, nullptr, false},
      {"picture that does not decode", Ref(badPicture, nullptr, nullptr), kSkinKindButton, nullptr, false},
      {"no data", SkinKitSkin{nullptr, nullptr, nullptr, 100}, kSkinKindButton, nullptr, false},
      {"negative size", SkinKitSkin{nullptr, nullptr, block.data(), -1}, kSkinKindButton, nullptr, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Skin::Load(c.ref, c.kind, c.required).has_value(), c.loads) << c.what;
  }
}

}  // namespace
}  // namespace skinkit
