/*
 * Paints a kit window's frame onto a Canvas: the background colour with its alpha scaled by the
 * window's, then the picture laid by the fill type, a one-pixel border whose edges take colours in
 * turn, and round corners cut out of the finished pixels.
 */
#include "platform/duikit/engine/frame_look.h"

#include <algorithm>

#include "platform/duikit/engine/canvas.h"
#include "platform/duikit/engine/logic/geometry.h"

namespace dui {

void FrameLook::PaintBackground(Canvas& canvas, const RECT& client, int alpha) const {
  if (alpha < 0) alpha = 255;
  // Rounded scaling: colour alpha 128 at window alpha 128 gives (16384 + 127) / 255 = 64.
  uint32_t a = ((background >> 24) * uint32_t(alpha) + 127) / 255;
  canvas.Fill(client, (background & 0xFFFFFF) | a << 24);
  if (image.empty()) return;
  int w = imageWidth, h = imageHeight;
  switch (fillType) {
    case kDuiFillNatural:
      canvas.Draw(image.data(), w, h, client.left, client.top);
      break;
    case kDuiFillTiled:
      for (int y = client.top; y < client.bottom; y += h)
        for (int x = client.left; x < client.right; x += w) canvas.Draw(image.data(), w, h, x, y);
      break;
    case kDuiFillNineGrid:
      canvas.NineGrid(ThemeImage{w, h, image}, grid, client);
      break;
    case kDuiFillCentred:
      // Client 100 wide and picture 40 wide puts it at left + 30; a picture wider than the client
      // starts left of it.
      canvas.Draw(image.data(), w, h, client.left + (Width(client) - w) / 2, client.top + (Height(client) - h) / 2);
      break;
    default:  // kDuiFillStretched
      canvas.Stretch(image.data(), w, h, client);
      break;
  }
}

void FrameLook::PaintBorder(Canvas& canvas, int w, int h) const {
  if (borderColours.empty()) return;
  // Colours wrap: one colour draws all four edges; two give top and bottom the first, right and
  // left the second.
  auto colour = [&](size_t i) { return borderColours[i % borderColours.size()]; };
  canvas.Fill(RECT{0, 0, w, 1}, colour(0));
  canvas.Fill(RECT{w - 1, 0, w, h}, colour(1));
  canvas.Fill(RECT{0, h - 1, w, h}, colour(2));
  canvas.Fill(RECT{0, 0, 1, h}, colour(3));
}

void FrameLook::CutCorners(uint32_t* pixels, int w, int h) const {
  // The radius is capped at half the width and half the height.
  int radius = std::min({cornerRadius, w / 2, h / 2});
  for (int y = 0; y < radius; ++y) {
    for (int x = 0; x < radius; ++x) {
      // Each pixel centre is tested against a circle centred at (radius, radius); a pixel outside
      // it is cleared in all four mirrored corners.
      double dx = radius - x - 0.5, dy = radius - y - 0.5;
      if (dx * dx + dy * dy <= double(radius) * radius) continue;
      pixels[size_t(y) * w + x] = 0;
      pixels[size_t(y) * w + (w - 1 - x)] = 0;
      pixels[size_t(h - 1 - y) * w + x] = 0;
      pixels[size_t(h - 1 - y) * w + (w - 1 - x)] = 0;
    }
  }
}

}  // namespace dui
