// Mouse routing among a window's elements, without a window: which element is under the cursor,
// who gets enter and leave, the press, the release and the click. The host feeds it the window's
// mouse messages and acts on the routes it returns, in order.
//
// Elements are indices in creation order; a later element lies above an earlier one.
#pragma once

#include <vector>
#include <windows.h>

namespace dui {

struct HitItem {
  RECT rect;
  bool visible;
  bool enabled;
  bool takesLeftButton;
};
bool operator==(const HitItem& a, const HitItem& b);

enum class RouteKind {
  kLeave,
  kEnter,
  kMove,
  kPress,            // the element took the left button and the capture
  kRelease,          // the pressed element, wherever the release happened
  kClick,            // after kRelease, when the release was over the pressed element
  kBackgroundPress,  // the left button went down where no element takes it
  kDoubleClick,
  kRightDown,
  kRightUp,
};

struct Route {
  RouteKind kind;
  int element;  // -1 for kBackgroundPress
  POINT local;  // relative to the element's top-left corner
};

// The last-created visible and enabled element whose rectangle holds the point, or -1.
int HitTest(const std::vector<HitItem>& items, POINT p);

class MouseRouter {
 public:
  std::vector<Route> Move(const std::vector<HitItem>& items, POINT p);
  std::vector<Route> LeftDown(const std::vector<HitItem>& items, POINT p, bool doubleClick);
  std::vector<Route> LeftUp(const std::vector<HitItem>& items, POINT p);
  std::vector<Route> RightDown(const std::vector<HitItem>& items, POINT p);
  std::vector<Route> RightUp(const std::vector<HitItem>& items, POINT p);
  // The cursor left the window (no capture held).
  std::vector<Route> LeftWindow();
  // The capture was taken away while an element was pressed: it is released without a click.
  std::vector<Route> CaptureLost();
  // The pointer at `p` stayed while elements moved, appeared or went: hover follows what lies
  // under it now. Enter and leave only, and nothing while the items are as last routed or an
  // element is pressed.
  std::vector<Route> Settle(const std::vector<HitItem>& items, POINT p);

  int hot() const { return hot_; }
  int pressed() const { return pressed_; }

 private:
  void Track(const std::vector<HitItem>& items, int under, POINT p, std::vector<Route>* out);
  std::vector<HitItem> items_;  // as the pointer last found them
  int hot_ = -1;
  int pressed_ = -1;
};

}  // namespace dui
