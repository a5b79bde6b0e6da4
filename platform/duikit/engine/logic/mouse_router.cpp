/*
 * Turns raw mouse events into routes for indexed elements. MouseRouter keeps the hovered element,
 * the element holding the left button and the items it last saw. Each entry point takes the
 * current items and point, updates that state and returns routes to deliver in order. While an
 * element is pressed, it gets every move and right-button event, and hover stays fixed until
 * release or capture loss. Track handles hover changes for the pointer-driven calls and sends
 * leave before enter.
 */
#include "platform/duikit/engine/logic/mouse_router.h"

namespace dui {

namespace {

POINT Local(const std::vector<HitItem>& items, int element, POINT p) {
  // An index out of range leaves the point in window coordinates.
  if (element < 0 || element >= int(items.size())) return p;
  return POINT{p.x - items[element].rect.left, p.y - items[element].rect.top};
}

bool Holds(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

bool operator==(const HitItem& a, const HitItem& b) {
  return EqualRect(&a.rect, &b.rect) && a.visible == b.visible && a.enabled == b.enabled &&
         a.takesLeftButton == b.takesLeftButton;
}

int HitTest(const std::vector<HitItem>& items, POINT p) {
  // Walks from the topmost element down. A hidden or disabled element does not block those beneath
  // it.
  for (int i = int(items.size()) - 1; i >= 0; --i) {
    const HitItem& item = items[i];
    if (item.visible && item.enabled && Holds(item.rect, p)) return i;
  }
  return -1;
}

void MouseRouter::Track(const std::vector<HitItem>& items, int under, POINT p, std::vector<Route>* out) {
  // Returns nothing when the cursor is over the same element, so repeated moves produce only
  // kMove.
  if (under == hot_) return;
  if (hot_ >= 0) out->push_back({RouteKind::kLeave, hot_, Local(items, hot_, p)});
  hot_ = under;
  if (hot_ >= 0) out->push_back({RouteKind::kEnter, hot_, Local(items, hot_, p)});
}

std::vector<Route> MouseRouter::Move(const std::vector<HitItem>& items, POINT p) {
  std::vector<Route> out;
  items_ = items;
  // Hover is not updated while an element is pressed, so hot_ can lag until the release.
  if (pressed_ >= 0) {
    out.push_back({RouteKind::kMove, pressed_, Local(items, pressed_, p)});
    return out;
  }
  Track(items, HitTest(items, p), p, &out);
  if (hot_ >= 0) out.push_back({RouteKind::kMove, hot_, Local(items, hot_, p)});
  return out;
}

std::vector<Route> MouseRouter::LeftDown(const std::vector<HitItem>& items, POINT p, bool doubleClick) {
  std::vector<Route> out;
  items_ = items;
  if (pressed_ >= 0) return out;  // a second button press while one is held changes nothing
  // Elements may have moved under a resting cursor since the last move.
  int under = HitTest(items, p);
  Track(items, under, p, &out);
  // An element that does not take the left button still becomes hot, but the press goes to the
  // background, in window coordinates.
  if (under >= 0 && items[under].takesLeftButton) {
    pressed_ = under;
    out.push_back({RouteKind::kPress, under, Local(items, under, p)});
    if (doubleClick) out.push_back({RouteKind::kDoubleClick, under, Local(items, under, p)});
  } else {
    out.push_back({RouteKind::kBackgroundPress, -1, p});
  }
  return out;
}

std::vector<Route> MouseRouter::LeftUp(const std::vector<HitItem>& items, POINT p) {
  std::vector<Route> out;
  items_ = items;
  if (pressed_ < 0) return out;
  int element = pressed_;
  pressed_ = -1;
  out.push_back({RouteKind::kRelease, element, Local(items, element, p)});
  int under = HitTest(items, p);
  // Released elsewhere: there is no click, and hover catches up with whatever is under the cursor
  // now.
  if (under == element) {
    out.push_back({RouteKind::kClick, element, Local(items, element, p)});
  } else {
    Track(items, under, p, &out);
  }
  return out;
}

std::vector<Route> MouseRouter::RightDown(const std::vector<HitItem>& items, POINT p) {
  std::vector<Route> out;
  items_ = items;
  int under = pressed_ >= 0 ? pressed_ : HitTest(items, p);
  if (pressed_ < 0) Track(items, under, p, &out);
  if (under >= 0) out.push_back({RouteKind::kRightDown, under, Local(items, under, p)});
  return out;
}

std::vector<Route> MouseRouter::RightUp(const std::vector<HitItem>& items, POINT p) {
  std::vector<Route> out;
  items_ = items;
  int under = pressed_ >= 0 ? pressed_ : HitTest(items, p);
  if (pressed_ < 0) Track(items, under, p, &out);
  if (under >= 0) out.push_back({RouteKind::kRightUp, under, Local(items, under, p)});
  return out;
}

std::vector<Route> MouseRouter::LeftWindow() {
  std::vector<Route> out;
  // Ignored while an element is pressed. The point {-1,-1} marks that no position applies.
  if (pressed_ >= 0 || hot_ < 0) return out;
  out.push_back({RouteKind::kLeave, hot_, POINT{-1, -1}});
  hot_ = -1;
  return out;
}

std::vector<Route> MouseRouter::CaptureLost() {
  std::vector<Route> out;
  if (pressed_ < 0) return out;
  int element = pressed_;
  pressed_ = -1;
  out.push_back({RouteKind::kRelease, element, POINT{-1, -1}});
  out.push_back({RouteKind::kLeave, element, POINT{-1, -1}});
  // Hover is cleared only if it was on the pressed element; another hot element keeps it.
  if (hot_ == element) hot_ = -1;
  return out;
}

std::vector<Route> MouseRouter::Settle(const std::vector<HitItem>& items, POINT p) {
  std::vector<Route> out;
  // Compares with operator== item by item, so any change of rectangle or flag counts as a change.
  if (pressed_ >= 0 || items == items_) return out;
  items_ = items;
  Track(items, HitTest(items, p), p, &out);
  return out;
}

}  // namespace dui
