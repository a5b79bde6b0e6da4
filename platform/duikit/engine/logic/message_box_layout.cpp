/*
 * Works out the message box's size and the rectangles of its parts from a text-measuring callback,
 * then places the box on screen. The message is measured twice: once unwrapped, then wrapped at
 * the chosen width.
 */
#include "platform/duikit/engine/logic/message_box_layout.h"

#include <algorithm>

namespace dui {

MessageBoxLayout LayoutMessageBox(const MessageBoxMetrics& m, const std::function<SIZE(int)>& measure) {
  MessageBoxLayout l{};
  int width = m.requestedWidth > 0 ? m.requestedWidth : 320;
  int sides = 2 * m.inset + m.margin.left + m.margin.right;
  // Never below the starting width, so the bounds given to clamp stay in order.
  int maxWidth = std::max(width, m.maxWidth);
  // Grow to fit the message on one line where the screen allows; wrap beyond that.
  SIZE natural = measure(1 << 20);
  // Natural width 500, sides 42, start 320 and maximum 900 give 542.
  width = std::clamp(int(natural.cx) + sides, width, maxWidth);
  int textWidth = std::max(1, width - sides);
  SIZE wrapped = measure(textWidth);
  int height = 2 * m.inset + m.captionHeight + m.margin.top + int(wrapped.cy) + m.margin.bottom;
  // The text rectangle stretches to fill any height that the minimum adds.
  height = std::max(height, m.minHeight);
  l.window = SIZE{width, height};
  l.text = RECT{m.inset + m.margin.left, m.inset + m.captionHeight + m.margin.top, width - m.inset - m.margin.right,
                height - m.inset - m.margin.bottom};
  int right = width - m.inset - m.buttonGap, bottom = height - m.inset - m.buttonGap;
  l.button = RECT{right - m.button.cx, bottom - m.button.cy, right, bottom};
  return l;
}

POINT CentreBox(SIZE box, const RECT& owner, const RECT& workArea) {
  int x = owner.left + ((owner.right - owner.left) - box.cx) / 2;
  int y = owner.top + ((owner.bottom - owner.top) - box.cy) / 2;
  // A box wider than the work area ends up at the work area's left edge.
  x = std::max(int(workArea.left), std::min(x, int(workArea.right) - int(box.cx)));
  y = std::max(int(workArea.top), std::min(y, int(workArea.bottom) - int(box.cy)));
  return POINT{x, y};
}

}  // namespace dui
