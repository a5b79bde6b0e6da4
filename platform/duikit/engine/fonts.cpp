#include "platform/duikit/engine/fonts.h"

namespace dui {

bool FaceAvailable(const std::wstring& face) {
  if (face.empty()) return false;
  Gdiplus::FontFamily family(face.c_str());
  return family.GetLastStatus() == Gdiplus::Ok && family.IsAvailable();
}

std::unique_ptr<Gdiplus::Font> MakeFont(const FontSpec& fontSpec) {
  if (!FaceAvailable(fontSpec.face)) return nullptr;
  Gdiplus::FontFamily family(fontSpec.face.c_str());
  int style = fontSpec.style & (Gdiplus::FontStyleBold | Gdiplus::FontStyleItalic | Gdiplus::FontStyleUnderline |
                                Gdiplus::FontStyleStrikeout);
  auto font = std::make_unique<Gdiplus::Font>(&family, Gdiplus::REAL(fontSpec.size > 0 ? fontSpec.size : 12), style,
                                              Gdiplus::UnitPixel);
  if (font->GetLastStatus() != Gdiplus::Ok) return nullptr;
  return font;
}

std::unique_ptr<Gdiplus::Font> MakeDrawingFont(const FontSpec& fontSpec) {
  std::unique_ptr<Gdiplus::Font> font = MakeFont(fontSpec);
  if (!font) font = MakeFont(FontSpec{L"Arial", fontSpec.size, fontSpec.style});
  return font;
}

FontSpec WithAvailableFace(FontSpec fontSpec, const std::wstring& fallbackFace) {
  if (!FaceAvailable(fontSpec.face)) fontSpec.face = fallbackFace;
  return fontSpec;
}

}  // namespace dui
