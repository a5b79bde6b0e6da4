#include "platform/skinkit/frame_painter.h"

#include "platform/skinkit/surface_bitmap.h"

namespace skinkit {

bool FramePainter::Create(const Bitmap& ownImage) {
  return ToSurface(ownImage, own_) && work_.Resize(ownImage.width, ownImage.height);
}

void FramePainter::Paint(const Frame& frame, gdi::DibSurface& target) {
  target.Clear();
  if (frame.isTurn) {
    PaintTurn(frame.turn, target);
    return;
  }
  const FlatFrame clipped = ClipFrame(frame.flat, target.width(), target.height());
  const Rect& d = clipped.dest;
  const Rect& s = clipped.source;
  AlphaCopy(target.dc(), d.left, d.top, d.width, d.height, own_.dc(), s.left, s.top, s.width, s.height,
            clipped.opacity);
}

void FramePainter::PaintTurn(const TurnFrame& frame, gdi::DibSurface& target) {
  const int w = target.width(), h = target.height();
  const int turned = TurnWidth(w, frame.angle);
  work_.Clear();
  if (turned < 1) return;
  // Only the width changes, then each column is stretched to its own height.
  AlphaCopy(work_.dc(), 0, 0, turned, h, own_.dc(), 0, 0, own_.width(), own_.height(), 255);
  GdiFlush();  // the squeezed picture is read from the bits
  const Pixel* from = work_.pixels();
  Pixel* to = target.pixels();
  for (const TurnColumn& c : TurnColumns(w, h, frame)) {
    if (c.height <= 0 || c.x < 0 || c.x >= w || c.y < 0 || c.y + c.height > h) continue;
    // The target is clear and the copy opaque, so the blend is the source itself: each row takes
    // the nearest row of the column, without a GDI call per column.
    for (int r = 0; r < c.height; ++r)
      to[size_t(c.y + r) * w + c.x] = from[size_t((2 * r + 1) * h / (2 * c.height)) * w + c.sourceX];
  }
}

}  // namespace skinkit
