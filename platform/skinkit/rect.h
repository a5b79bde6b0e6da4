// A rectangle by its top-left corner and size, in pixels: where a frame part or a transition frame
// stands.
#pragma once

namespace skinkit {

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  bool Drawable() const { return width > 0 && height > 0; }
  bool operator==(const Rect& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
};

}  // namespace skinkit
