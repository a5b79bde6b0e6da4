// The window's back buffer: background, caption strip, elements in stacking order, border; and
// presenting it. Changes are marked and drawn once per batch, only where they are.
#include <algorithm>

#include "platform/duikit/engine/canvas.h"
#include "platform/duikit/engine/element.h"
#include "platform/duikit/engine/host.h"
#include "platform/duikit/engine/logic/geometry.h"

namespace dui {

void Host::EnsureBuffer() {
  RECT r{};
  GetClientRect(hwnd_, &r);
  // A minimised window keeps its picture and its size for when it is restored.
  if (buffer_.pixels() && (IsIconic(hwnd_) || IsRectEmpty(&r))) return;
  buffer_.Resize(std::max(1, Width(r)), std::max(1, Height(r)));
}

RECT Host::ClientRect() const { return Deflate(RECT{0, 0, buffer_.width(), buffer_.height()}, borderInset_); }

void Host::Invalidate() { Invalidate(RECT{0, 0, buffer_.width(), buffer_.height()}); }

void Host::Invalidate(const RECT& area) {
  Mark(area);
  if (handling_ == 0 && batches_ == 0) Flush();
}

void Host::Mark(const RECT& area) {
  if (destroyed_ || IsRectEmpty(&area)) return;
  if (dirty_)
    UnionRect(&dirtyArea_, &dirtyArea_, &area);
  else
    dirtyArea_ = area;
  dirty_ = true;
}

void Host::Flush() {
  if (!(dirty_ || presentWhole_) || destroyed_) return;
  // Nothing is drawn for a hidden or minimised window until it shows again.
  LONG style = GetWindowLongW(hwnd_, GWL_STYLE);
  if (!(style & WS_VISIBLE) || (style & WS_MINIMIZE)) return;
  SettleHover();
  RECT drawn = dirty_ ? Render(dirtyArea_) : RECT{};
  RECT all{0, 0, buffer_.width(), buffer_.height()};
  Present(presentWhole_ || EqualRect(&drawn, &all) ? nullptr : &drawn);
}

void Host::Render() { Render(RECT{0, 0, buffer_.width(), buffer_.height()}); }

RECT Host::Render(const RECT& area) {
  int oldWidth = buffer_.width(), oldHeight = buffer_.height();
  EnsureBuffer();
  dirty_ = false;
  RECT all{0, 0, buffer_.width(), buffer_.height()};
  // A new buffer holds nothing yet.
  RECT bounds = buffer_.width() == oldWidth && buffer_.height() == oldHeight ? Intersection(area, all) : all;
  if (!buffer_.pixels() || IsRectEmpty(&bounds)) return RECT{};
  ++renders_;
  Canvas canvas(buffer_.pixels(), buffer_.width(), buffer_.height(), bounds);
  canvas.Clear();
  RECT client = ClientRect();
  frame_.PaintBackground(canvas, client, alpha_);
  if (captionHeight_ > 0) {
    RECT strip{client.left, client.top, client.right, client.top + captionHeight_};
    if (Intersects(strip, bounds)) {
      int textRight = client.right - 4;
      for (Element* b : captionButtons_) textRight = std::min(textRight, int(b->rect.left) - 4);
      caption_.Paint(canvas, hwnd_, Part("Caption"), strip, CaptionIconRect(borderInset_, captionHeight_), showIcon,
                     textRight);
    }
  }
  for (auto& e : elements_) {
    if (!e->visible || !Intersects(e->rect, client) || !Intersects(e->rect, bounds)) continue;
    canvas.SetClip(Intersection(e->rect, client));
    e->Paint(canvas);
  }
  canvas.ResetClip();
  if (borderInset_) frame_.PaintBorder(canvas, buffer_.width(), buffer_.height());
  if (frame_.cornerRadius > 0) frame_.CutCorners(buffer_.pixels(), buffer_.width(), buffer_.height());
  return bounds;
}

void Host::Present() { Present(nullptr); }

void Host::Present(const RECT* area) {
  // A layered window takes the size of what it is given: a minimised one is given nothing.
  if (effects_.running() || destroyed_ || !buffer_.pixels() || IsIconic(hwnd_)) return;
  if (GetWindowLongW(hwnd_, GWL_EXSTYLE) & WS_EX_LAYERED)
    buffer_.PresentLayered(hwnd_, area);
  else
    InvalidateRect(hwnd_, area, FALSE);
  if (!area) presentWhole_ = false;
}

}  // namespace dui
