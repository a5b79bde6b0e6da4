#include "platform/skinkit/frame_painter.h"

#include "platform/skinkit/transition_steps.h"

namespace skinkit {

bool FramePainter::Create(const Bitmap& ownImage) {
  return own_.CreateFrom(ownImage) && work_.Create(ownImage.width, ownImage.height);
}

void FramePainter::Paint(const Frame& frame, DibSurface& target) {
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

void FramePainter::PaintTurn(const TurnFrame& frame, DibSurface& target) {
  const int w = target.width(), h = target.height();
  const int turned = TurnWidth(w, frame.angle);
  work_.Clear();
  if (turned < 1) return;
  // Only the width changes, then each column is stretched to its own height.
  AlphaCopy(work_.dc(), 0, 0, turned, h, own_.dc(), 0, 0, own_.width(), own_.height(), 255);
  for (const TurnColumn& c : TurnColumns(w, h, frame)) {
    if (c.height > 0) AlphaCopy(target.dc(), c.x, c.y, 1, c.height, work_.dc(), c.sourceX, 0, 1, h, 255);
  }
}

}  // namespace skinkit
