// The frame of a kit window: its background (a colour, and a picture laid by the fill type), the
// one-pixel border along its edge and its round corners.
#pragma once

#include <cstdint>
#include <vector>

#include <windows.h>

#include "platform/duikit/engine/engine_api.h"

namespace dui {

class Canvas;

struct FrameLook {
  uint32_t background = 0xFFFFFFFF;  // ARGB
  std::vector<uint32_t> image;       // premultiplied; empty for none
  int imageWidth = 0, imageHeight = 0;
  int fillType = kDuiFillNatural;  // DuiFillType
  RECT grid{};
  std::vector<uint32_t> borderColours;  // taken in turn by the edges from the top
  int cornerRadius = 0;

  // The background colour at the window's alpha (-1: opaque), then the picture.
  void PaintBackground(Canvas& canvas, const RECT& client, int alpha) const;
  void PaintBorder(Canvas& canvas, int width, int height) const;
  // Clears what lies outside quarter circles of the corner radius at the four corners.
  void CutCorners(uint32_t* pixels, int width, int height) const;
};

}  // namespace dui
