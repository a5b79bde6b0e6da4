// The window's back buffer: background, caption strip, elements in stacking order, border; and
// presenting it.
#include <algorithm>

#include "platform/duikit/engine/canvas.h"
#include "platform/duikit/engine/element.h"
#include "platform/duikit/engine/host.h"
#include "platform/duikit/engine/logic/geometry.h"

namespace dui {

void Host::EnsureBuffer() {
  RECT r{};
  GetClientRect(hwnd_, &r);
  buffer_.Resize(std::max(1, Width(r)), std::max(1, Height(r)));
}

RECT Host::ClientRect() const { return Deflate(RECT{0, 0, buffer_.width(), buffer_.height()}, borderInset_); }

void Host::Invalidate() {
  if (destroyed_) return;
  Render();
  Present();
}

void Host::Render() {
  EnsureBuffer();
  if (!buffer_.pixels()) return;
  buffer_.Clear();
  Canvas canvas(buffer_.pixels(), buffer_.width(), buffer_.height());
  RECT client = ClientRect();
  frame_.PaintBackground(canvas, client, alpha_);
  if (captionHeight_ > 0) {
    int textRight = client.right - 4;
    for (Element* b : captionButtons_) textRight = std::min(textRight, int(b->rect.left) - 4);
    caption_.Paint(canvas, hwnd_, Part("Caption"),
                   RECT{client.left, client.top, client.right, client.top + captionHeight_},
                   CaptionIconRect(borderInset_, captionHeight_), showIcon, textRight);
  }
  for (auto& e : elements_) {
    if (!e->visible || !Intersects(e->rect, client)) continue;
    canvas.SetClip(Intersection(e->rect, client));
    e->Paint(canvas);
  }
  canvas.ResetClip();
  if (borderInset_) frame_.PaintBorder(canvas, buffer_.width(), buffer_.height());
  if (frame_.cornerRadius > 0) frame_.CutCorners(buffer_.pixels(), buffer_.width(), buffer_.height());
}

void Host::Present() {
  if (effects_.running() || destroyed_ || !buffer_.pixels()) return;
  if (GetWindowLongW(hwnd_, GWL_EXSTYLE) & WS_EX_LAYERED)
    buffer_.PresentLayered(hwnd_);
  else
    InvalidateRect(hwnd_, nullptr, FALSE);
}

}  // namespace dui
