#include "platform/skinkit/text.h"

#include <cstring>

#include "platform/skinkit/text_layout.h"

namespace skinkit {

std::wstring WideFromGbk(const char* text) {
  if (text == nullptr || *text == '\0') return {};
  const int length = static_cast<int>(std::strlen(text));
  int n = MultiByteToWideChar(936, 0, text, length, nullptr, 0);
  if (n <= 0) return {};
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(936, 0, text, length, wide.data(), n);
  return wide;
}

std::wstring WideFromGbk(const std::string& text) { return WideFromGbk(text.c_str()); }

Font::Font(const SkinKitFont& font) {
  std::wstring face = WideFromGbk(font.face);
  if (!face.empty() && font.pixelSize > 0) {
    handle_ = CreateFontW(-font.pixelSize, 0, 0, 0, (font.style & kSkinKitFontBold) ? FW_BOLD : FW_NORMAL,
                          (font.style & kSkinKitFontItalic) != 0, (font.style & kSkinKitFontUnderline) != 0,
                          (font.style & kSkinKitFontStrikeOut) != 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    owned_ = handle_ != nullptr;
  }
  if (handle_ == nullptr) handle_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

Font::~Font() {
  if (owned_) DeleteObject(handle_);
}

void DrawAlignedText(HDC dc, const std::wstring& text, const RECT& box, HFONT font, COLORREF colour,
                     SkinKitAlign horizontal, SkinKitAlign vertical, bool wordWrap) {
  if (text.empty()) return;
  HGDIOBJ oldFont = SelectObject(dc, font);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColour = SetTextColor(dc, colour);
  const UINT flags = TextFlags(horizontal, wordWrap);
  RECT measure = box;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measure, flags | DT_CALCRECT);
  const int boxHeight = box.bottom - box.top;
  const int textHeight = measure.bottom - measure.top;
  RECT place = box;
  place.top = box.top + AlignedTop(vertical, boxHeight, textHeight);
  place.bottom = place.top + textHeight;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place, flags);
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
}

}  // namespace skinkit
