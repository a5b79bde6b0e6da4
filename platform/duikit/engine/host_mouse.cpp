// The host's mouse: routing to elements, the kit's bookkeeping, the program's callbacks, and
// moving the window by its background.
#include <windowsx.h>

#include "platform/duikit/engine/element.h"
#include "platform/duikit/engine/host.h"
#include "platform/duikit/engine/logic/geometry.h"

namespace dui {

// One entry per element in index order, so a route's element index matches elements_.
std::vector<HitItem> Host::HitItems() const {
  std::vector<HitItem> items;
  items.reserve(elements_.size());
  for (const auto& e : elements_) items.push_back({e->rect, e->visible, e->enabled, e->TakesLeftButton()});
  return items;
}

// Leave tracking is requested on the first move after each WM_MOUSELEAVE. A double click goes to
// the router as a press with its flag set. Every message here returns 0.
LRESULT Host::OnMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_MOUSEMOVE:
      if (!tracking_) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd_, 0};
        tracking_ = TrackMouseEvent(&track) != FALSE;
      }
      Run(router_.Move(HitItems(), p));
      break;
    case WM_MOUSELEAVE:
      tracking_ = false;
      Run(router_.LeftWindow());
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      Run(router_.LeftDown(HitItems(), p, message == WM_LBUTTONDBLCLK));
      break;
    case WM_LBUTTONUP:
      Run(router_.LeftUp(HitItems(), p));
      break;
    case WM_RBUTTONDOWN:
      Run(router_.RightDown(HitItems(), p));
      break;
    case WM_RBUTTONUP:
      Run(router_.RightUp(HitItems(), p));
      break;
  }
  return 0;
}

// Routes run in order. Any callback may destroy the window, which ends the loop at the next route.
void Host::Run(const std::vector<Route>& routes) {
  Use use(this);
  bool dirty = false;
  // Callbacks may run loops of their own: the window shows the current states before each.
  auto flush = [&] {
    if (dirty && !destroyed_) Invalidate();
    dirty = false;
  };
  for (const Route& r : routes) {
    if (destroyed_) return;
    Element* e = r.element >= 0 && r.element < int(elements_.size()) ? elements_[r.element].get() : nullptr;
    // Routes whose element index is out of range are skipped, except a background press, which
    // needs none.
    if (!e && r.kind != RouteKind::kBackgroundPress) continue;
    switch (r.kind) {
      case RouteKind::kLeave:
        e->OnLeave();
        dirty = true;
        break;
      case RouteKind::kEnter:
        e->OnEnter();
        dirty = true;
        break;
      case RouteKind::kMove:
        // The hover and whatever the program changes are drawn together when the move returns.
        if (CallElement(e, WM_MOUSEMOVE, r.local) == 0 && !destroyed_) e->OnMove();
        break;
      case RouteKind::kPress:
        // The pressed look is drawn before the program's callback runs.
        Focus(r.element);
        SetCapture(hwnd_);
        e->OnPress();
        dirty = true;
        flush();
        CallElement(e, WM_LBUTTONDOWN, r.local);
        break;
      case RouteKind::kRelease:
        // releasing_ is true only while ReleaseCapture runs and the messages it sends are handled.
        releasing_ = true;
        if (GetCapture() == hwnd_) ReleaseCapture();
        releasing_ = false;
        e->OnRelease();
        dirty = true;
        flush();
        // A release at local point (-1, -1) changes the element's look, but no WM_LBUTTONUP
        // reaches the program.
        if (r.local.x != -1 || r.local.y != -1) CallElement(e, WM_LBUTTONUP, r.local);
        break;
      case RouteKind::kClick:
        flush();
        // The element's own click runs only when the program's callback returns 0 and the window
        // survives.
        if (CallElement(e, kDuiEventClick, r.local) == 0 && !destroyed_) e->OnClick();
        break;
      case RouteKind::kDoubleClick:
        CallElement(e, WM_LBUTTONDBLCLK, r.local);
        break;
      case RouteKind::kRightDown:
        CallElement(e, WM_RBUTTONDOWN, r.local);
        break;
      case RouteKind::kRightUp:
        CallElement(e, WM_RBUTTONUP, r.local);
        break;
      case RouteKind::kBackgroundPress:
        Focus(-1);
        flush();
        // Sending WM_NCLBUTTONDOWN with HTCAPTION hands the press to the system's window move. The
        // press is sent only after the capture is released.
        if (moveByBackground_) {
          POINT screen = r.local;
          ClientToScreen(hwnd_, &screen);
          ReleaseCapture();
          SendMessageW(hwnd_, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
        }
        break;
    }
  }
  flush();
}

// Brings the hover into line with where the pointer is now, after elements have changed. It only
// marks areas and never flushes.
void Host::SettleHover() {
  // Only while the pointer is over the window, as its mouse messages tell.
  if (!tracking_) return;
  POINT p{};
  GetCursorPos(&p);
  ScreenToClient(hwnd_, &p);
  for (const Route& r : router_.Settle(HitItems(), p)) {
    Element* e = elements_[r.element].get();
    if (r.kind == RouteKind::kEnter)
      e->OnEnter();
    else
      e->OnLeave();
    Mark(e->rect);
  }
}

// Returns 0 when the element has no binding for the event. The program receives three values: x, y
// and the key state.
int32_t Host::CallElement(Element* element, int32_t event, POINT local) {
  const EventBinding* binding = element->Binding(event);
  if (!binding) return 0;
  // The values a message would carry: x from the low word sign-extended, y from the high word.
  LPARAM lParam = MAKELPARAM(local.x, local.y);
  // A point of x = -3 packs as low word 0xFFFD, which reads back as -3 through int16_t.
  intptr_t rest[3] = {intptr_t(int16_t(LOWORD(lParam))), intptr_t(int32_t(lParam) >> 16), KeyState()};
  return InvokeCallback(*binding, element->id(), rest, 3);
}

// An index out of range, or one whose element cannot take the focus, clears the focus to -1. Only
// the element losing focus is told, and the whole window is redrawn for it.
void Host::Focus(int index) {
  int next = index >= 0 && index < int(elements_.size()) && elements_[index]->TakesFocus() ? index : -1;
  if (next == focused_) return;
  int old = focused_;
  focused_ = next;
  if (old >= 0 && old < int(elements_.size())) {
    elements_[old]->OnFocusLost();
    Invalidate();
  }
}

}  // namespace dui
