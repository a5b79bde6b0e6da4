// The skins that the answer windows embed.
#include <gtest/gtest.h>

#include "platform/skinkit/skin.h"
#include "platform/skinkit/window_look.h"
#include "resources/skins/skins.h"

namespace skinkit {
namespace {

struct Embedded {
  const uint8_t* data;
  int32_t size;
  const char* name;
  const char* kind;
  const char* required;
};

const Embedded kSkins[] = {
    {kWindowSkin, kWindowSkinSize, "默认窗口皮肤", "窗口", "frame"},
    {kButtonSkin, kButtonSkinSize, "默认皮肤按钮", "按钮", "normal"},
    {kCloseSkin, kCloseSkinSize, "默认关闭按钮", "系统按钮", "normal"},
};

std::optional<Skin> Load(const Embedded& e) {
  return Skin::Load(SkinKitSkin{e.name, e.kind, e.data, e.size}, e.kind, e.required);
}

TEST(EmbeddedSkins, LoadUnderTheirNamesAndKinds) {
  for (const Embedded& e : kSkins) EXPECT_TRUE(Load(e)) << e.name;
}

TEST(EmbeddedSkins, ButtonHasEveryLookAndAGlyphThatFitsOk) {
  auto skin = Load(kSkins[1]);
  ASSERT_TRUE(skin);
  for (const char* key : {"normal", "hover", "pressed", "glyph"}) ASSERT_NE(skin->Picture(key), nullptr) << key;
  const Bitmap& glyph = skin->Picture("glyph")->bitmap;
  EXPECT_LE(glyph.width, 295 - 48);  // inside the pill's straight part of the 295 x 44 OK button
  EXPECT_LE(glyph.height, 44 - 12);
  for (const char* key : {"normal", "hover", "pressed"}) {
    const SkinPicture* p = skin->Picture(key);
    EXPECT_LE(p->margins.left + p->margins.right, 295) << key;
    EXPECT_LE(p->margins.top + p->margins.bottom, 44) << key;
  }
}

// At the answer window's size the card is rounded (transparent corners) and opaque wherever the
// label and the OK button sit.
TEST(EmbeddedSkins, WindowCardFitsTheAnswerWindow) {
  auto skin = Load(kSkins[0]);
  ASSERT_TRUE(skin);
  Bitmap background = WindowBackground(&*skin, 307, 227);
  ASSERT_EQ(background.width, 307);
  for (auto [x, y] : {std::pair{0, 0}, {306, 0}, {0, 226}, {306, 226}}) EXPECT_EQ(PixelAlpha(background.At(x, y)), 0);
  const RECT label{31, 73, 31 + 248, 73 + 87}, ok{6, 177, 6 + 295, 177 + 44};
  for (const RECT& r : {label, ok}) {
    for (int y = r.top; y < r.bottom; y += 3)
      for (int x = r.left; x < r.right; x += 3) ASSERT_EQ(PixelAlpha(background.At(x, y)), 255) << x << "," << y;
  }
  // The text panel is light, so black text reads well on it.
  Pixel mid = background.At(155, 116);
  EXPECT_GT(PixelRed(mid) + PixelGreen(mid) + PixelBlue(mid), 3 * 230);
}

TEST(EmbeddedSkins, CloseButtonSitsInTheDragBandClearOfTheLabel) {
  auto window = Load(kSkins[0]);
  auto close = Load(kSkins[2]);
  ASSERT_TRUE(window && close);
  WindowLayout layout = LayoutWindow(&*window, &*close, 307, 227);
  ASSERT_TRUE(layout.close.Drawable());
  EXPECT_GE(layout.close.left, 0);
  EXPECT_LE(layout.close.left + layout.close.width, 307);
  EXPECT_LE(layout.close.top + layout.close.height, layout.dragHeight);
  EXPECT_LT(layout.dragHeight, 73);  // above the label
}

}  // namespace
}  // namespace skinkit
