// The caption strip of a kit window: the theme's fill, the window's small icon and its title, cut
// short before the caption buttons. Keeps the icon's pixels and the title font between paints.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>
#include "platform/duikit/engine/gdiplus_include.h"

#include "platform/duikit/engine/theme/theme.h"

namespace dui {

class Canvas;

// The strip's height where the theme gives none.
constexpr int kCaptionHeight = 30;

class CaptionStrip {
 public:
  // `iconRect` is where the icon goes when `showIcon`; the title ends at `textRight`.
  void Paint(Canvas& canvas, HWND hwnd, const ThemePart* caption, const RECT& strip, const RECT& iconRect,
             bool showIcon, int textRight);

 private:
  HICON iconSource_ = nullptr;
  std::vector<uint32_t> iconPixels_;
  std::wstring titleFace_;
  int titleSize_ = 0;
  std::unique_ptr<Gdiplus::Font> titleFont_;
};

}  // namespace dui
