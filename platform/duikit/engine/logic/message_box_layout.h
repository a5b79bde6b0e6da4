// Where the message box puts its parts, from the measured message.
#pragma once

#include <functional>
#include <windows.h>

namespace dui {

struct MessageBoxMetrics {
  int requestedWidth;  // 0: 320
  int minHeight;       // 150
  int captionHeight;
  int inset;      // border width
  RECT margin;    // around the message: left, top (below the caption), right, bottom (button row)
  SIZE button;    // 70 by 26
  int buttonGap;  // from the right and bottom edges to the button
  int maxWidth;   // the box never grows wider than this
};

struct MessageBoxLayout {
  SIZE window;
  RECT text;
  RECT button;  // the rightmost button; further buttons go leftwards
};

// `measure(width)` gives the message's extent when wrapped at `width` pixels.
MessageBoxLayout LayoutMessageBox(const MessageBoxMetrics& m, const std::function<SIZE(int)>& measure);

// The box's top-left corner: centred on the owner's rectangle, then moved inside the work area.
POINT CentreBox(SIZE box, const RECT& owner, const RECT& workArea);

}  // namespace dui
