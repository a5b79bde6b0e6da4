// Draws one transition frame from the window's own image into a transition image with GDI.
#pragma once

#include "platform/common/dib_surface.h"
#include "platform/skinkit/bitmap.h"
#include "platform/skinkit/transition_frames.h"

namespace skinkit {

class FramePainter {
 public:
  // False when the off-screen images cannot be made (or the picture is empty).
  bool Create(const Bitmap& ownImage);

  // Clears `target` (same size as the own image) and draws `frame` into it.
  void Paint(const Frame& frame, gdi::DibSurface& target);
  const gdi::DibSurface& own() const { return own_; }

 private:
  void PaintTurn(const TurnFrame& frame, gdi::DibSurface& target);
  gdi::DibSurface own_;
  gdi::DibSurface work_;  // the turned picture before it is cut into columns
};

}  // namespace skinkit
