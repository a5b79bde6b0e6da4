// Fonts and aligned text for drawing with GDI.
#pragma once

#include <string>
#include <windows.h>

#include "platform/skinkit/skinkit.h"

namespace skinkit {

// A font from a record's font; owns the handle unless it fell back to the stock GUI font.
class Font {
 public:
  explicit Font(const SkinKitFont& font);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  HFONT handle() const { return handle_; }

 private:
  HFONT handle_ = nullptr;
  bool owned_ = false;
};

// Draws `text` in `box` of `dc` with the label's alignment, transparent background.
void DrawAlignedText(HDC dc, const std::wstring& text, const RECT& box, HFONT font, COLORREF colour,
                     SkinKitAlign horizontal, SkinKitAlign vertical, bool wordWrap);

}  // namespace skinkit
