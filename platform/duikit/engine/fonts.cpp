#include "platform/duikit/engine/fonts.h"

#include <vector>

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

namespace {

int CALLBACK CollectFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces) {
  if (font->lfFaceName[0] != L'@') reinterpret_cast<std::vector<std::wstring>*>(faces)->push_back(font->lfFaceName);
  return 1;
}

// An installed face with the glyphs of Chinese text; the kit's texts are Chinese, and a face
// without them would draw nothing a person can read.
std::wstring ChineseFace() {
  LOGFONTW wanted{};
  wanted.lfCharSet = GB2312_CHARSET;
  std::vector<std::wstring> faces;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, CollectFace, reinterpret_cast<LPARAM>(&faces), 0);
  ReleaseDC(nullptr, screen);
  for (const std::wstring& face : faces)
    if (FaceAvailable(face)) return face;
  return L"Arial";
}

}  // namespace

std::unique_ptr<Gdiplus::Font> MakeDrawingFont(const FontSpec& fontSpec) {
  std::unique_ptr<Gdiplus::Font> font = MakeFont(fontSpec);
  if (!font) font = MakeFont(FontSpec{ChineseFace(), fontSpec.size, fontSpec.style});
  return font;
}

FontSpec WithAvailableFace(FontSpec fontSpec, const std::wstring& fallbackFace) {
  if (!FaceAvailable(fontSpec.face)) fontSpec.face = fallbackFace;
  return fontSpec;
}

}  // namespace dui
