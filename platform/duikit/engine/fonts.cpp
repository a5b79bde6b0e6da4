/*
 * Turns a FontSpec into a GDI+ font in pixel units, with its face mapped through the program's
 * face rule, and replaces a spec's face by a fallback when it is not installed.
 */
#include "platform/duikit/engine/fonts.h"

#include "platform/common/font_faces.h"

namespace dui {

std::unique_ptr<Gdiplus::Font> MakeDrawingFont(const FontSpec& fontSpec) {
  const std::wstring face = fonts::DrawingFace(fontSpec.face);
  Gdiplus::FontFamily family(face.c_str());
  if (family.GetLastStatus() != Gdiplus::Ok || !family.IsAvailable()) return nullptr;
  // Only bold, italic, underline and strikeout bits pass; any other bits are dropped.
  int style = fontSpec.style & (Gdiplus::FontStyleBold | Gdiplus::FontStyleItalic | Gdiplus::FontStyleUnderline |
                                Gdiplus::FontStyleStrikeout);
  // A size of zero or below draws at 12 pixels.
  auto font = std::make_unique<Gdiplus::Font>(&family, Gdiplus::REAL(fontSpec.size > 0 ? fontSpec.size : 12), style,
                                              Gdiplus::UnitPixel);
  if (font->GetLastStatus() != Gdiplus::Ok) return nullptr;
  return font;
}

FontSpec WithAvailableFace(FontSpec fontSpec, const std::wstring& fallbackFace) {
  if (!fonts::Installed(fontSpec.face)) fontSpec.face = fallbackFace;
  return fontSpec;
}

}  // namespace dui
