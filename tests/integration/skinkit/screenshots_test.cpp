// Saves what the answer window looks like, for people to look at: its own image with the text,
// the plain look, and the frames of the opening and closing turns. Written to
// $SKINKIT_SCREENSHOT_DIR, or to screenshots/ in the working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <png.h>

#include "harness.h"
#include "platform/skinkit/frame_painter.h"
#include "platform/skinkit/surface_bitmap.h"
#include "platform/skinkit/window_ex.h"

namespace skinkit_test {
namespace {

using skinkit::Bitmap;

// An empty SKINKIT_SCREENSHOT_DIR counts as unset. CreateDirectoryA's result is ignored, so a
// folder that already exists is simply reused.
std::string Folder() {
  const char* dir = std::getenv("SKINKIT_SCREENSHOT_DIR");
  std::string folder = dir && *dir ? dir : "screenshots";
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

// Lays the picture over a dark grey, as a desktop would show it.
bool SavePng(const Bitmap& b, const std::string& name) {
  std::vector<uint8_t> rgba(b.pixels.size() * 4);
  for (size_t i = 0; i < b.pixels.size(); ++i) {
    const skinkit::Pixel p = b.pixels[i];
    // keep is how much grey shows through. Alpha 255 gives 0 and leaves the pixel as it is; alpha
    // 0 gives 255 and adds the full grey.
    const uint32_t keep = 255 - skinkit::PixelAlpha(p);
    rgba[i * 4 + 0] = static_cast<uint8_t>(skinkit::PixelRed(p) + 0x3C * keep / 255);
    rgba[i * 4 + 1] = static_cast<uint8_t>(skinkit::PixelGreen(p) + 0x3C * keep / 255);
    rgba[i * 4 + 2] = static_cast<uint8_t>(skinkit::PixelBlue(p) + 0x46 * keep / 255);
    // Output is opaque, the grey having taken the place of transparency.
    rgba[i * 4 + 3] = 255;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(b.width);
  image.height = static_cast<png_uint_32>(b.height);
  image.format = PNG_FORMAT_RGBA;
  const std::string path = Folder() + "\\" + name;
  // A row stride of 0 lets libpng take packed rows of width * 4 bytes.
  const bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
  if (ok) std::printf("screenshot: %s\n", path.c_str());
  return ok;
}

Bitmap Strip(const Bitmap& own, int effect, skinkit::TransitionMode mode) {
  auto plan = skinkit::PlanTransition(effect, mode, own.width, own.height);
  const int n = static_cast<int>(plan->frames.size());
  // Frames sit side by side with 8-pixel gaps. For example, 6 frames of 307 make 6 * 307 + 5 * 8 =
  // 1882 pixels.
  Bitmap strip(own.width * n + 8 * (n - 1), own.height);
  skinkit::FramePainter painter;
  gdi::DibSurface target;
  // If either part cannot be set up, the blank strip is returned, so a file is still written.
  if (!painter.Create(own) || !target.Resize(own.width, own.height)) return strip;
  for (int i = 0; i < n; ++i) {
    painter.Paint(plan->frames[i], target);
    // Frame i starts at i * (width + 8), so the second frame starts at 315.
    skinkit::CompositeOver(strip, skinkit::ToBitmap(target), i * (own.width + 8), 0);
  }
  return strip;
}

TEST(Screenshots, AnswerWindowPictures) {
  FakeHost host;
  AnswerWindow window;
  window.WriteLabel("同意不就可以啦 亲爱的 么么哒");
  auto* windowEx = static_cast<skinkit::WindowEx*>(static_cast<skinkit::Component*>(window.windowEx));
  Bitmap own = windowEx->RenderOwnImage();
  ASSERT_EQ(own.width, 307);
  EXPECT_TRUE(SavePng(own, "answer-window.png"));
  EXPECT_TRUE(SavePng(Strip(own, kEffectTurnIn, skinkit::TransitionMode::kShow), "turn-in-frames.png"));
  EXPECT_TRUE(SavePng(Strip(own, kEffectTurnAway, skinkit::TransitionMode::kHide), "turn-away-frames.png"));

  AnswerWindowOptions plain = DefaultOptions();
  // Empty skins give the plain look, for comparison with the skinned picture.
  plain.windowSkin = SkinKitSkin{};
  plain.buttonSkin = SkinKitSkin{};
  AnswerWindow plainWindow(plain);
  plainWindow.WriteLabel("同意不就可以啦 亲爱的 么么哒");
  auto* plainEx = static_cast<skinkit::WindowEx*>(static_cast<skinkit::Component*>(plainWindow.windowEx));
  EXPECT_TRUE(SavePng(plainEx->RenderOwnImage(), "answer-window-plain.png"));
}

}  // namespace
}  // namespace skinkit_test
