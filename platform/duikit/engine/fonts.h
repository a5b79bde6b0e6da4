// Fonts by face, em size in pixels and style, made with GDI+.
#pragma once

#include <memory>
#include <string>

#include <windows.h>
#include "platform/duikit/engine/gdiplus_include.h"

namespace dui {

struct FontSpec {
  std::wstring face;
  int size = 12;
  int style = 0;  // GDI+ FontStyle bits
};

// The font to draw with, its face chosen by the rule every text of the program follows
// (platform/common/font_faces.h); null only when no face at all can be made into a font.
std::unique_ptr<Gdiplus::Font> MakeDrawingFont(const FontSpec& fontSpec);
// The font with its face replaced by `fallbackFace` when its own face is not installed.
FontSpec WithAvailableFace(FontSpec fontSpec, const std::wstring& fallbackFace);

}  // namespace dui
