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

bool FaceAvailable(const std::wstring& face);
// Null when the face is not installed.
std::unique_ptr<Gdiplus::Font> MakeFont(const FontSpec& fontSpec);
// As MakeFont; a face that is not installed draws in an installed face that has Chinese glyphs.
std::unique_ptr<Gdiplus::Font> MakeDrawingFont(const FontSpec& fontSpec);
// The font with its face replaced by `fallbackFace` when its own face is not installed.
FontSpec WithAvailableFace(FontSpec fontSpec, const std::wstring& fallbackFace);

}  // namespace dui
