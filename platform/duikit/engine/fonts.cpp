#include "platform/duikit/engine/fonts.h"

namespace dui {

bool FaceAvailable(const std::wstring& face) {
  if (face.empty()) return false;
  Gdiplus::FontFamily family(face.c_str());
  return family.GetLastStatus() == Gdiplus::Ok && family.IsAvailable();
}

std::unique_ptr<Gdiplus::Font> MakeFont(const FontSpec& spec) {
  if (!FaceAvailable(spec.face)) return nullptr;
  Gdiplus::FontFamily family(spec.face.c_str());
  int style = spec.style & (Gdiplus::FontStyleBold | Gdiplus::FontStyleItalic | Gdiplus::FontStyleUnderline |
                            Gdiplus::FontStyleStrikeout);
  auto font = std::make_unique<Gdiplus::Font>(&family, Gdiplus::REAL(spec.size > 0 ? spec.size : 12), style,
                                              Gdiplus::UnitPixel);
  if (font->GetLastStatus() != Gdiplus::Ok) return nullptr;
  return font;
}

FontSpec WithAvailableFace(FontSpec spec, const std::wstring& fallbackFace) {
  if (!FaceAvailable(spec.face)) spec.face = fallbackFace;
  return spec;
}

}  // namespace dui
