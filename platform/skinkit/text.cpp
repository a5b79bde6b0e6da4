/*
 * Builds GDI fonts from the records' font descriptions and draws text placed in a box. Font falls
 * back to the stock GUI font and deletes only a handle it created itself. DrawAlignedText measures
 * the text first, places the block with AlignedTop and TextFlags from text_layout, draws it, and
 * then restores the DC's text colour and background mode.
 */
#include "platform/skinkit/text.h"

#include "platform/common/font_faces.h"
#include "platform/common/gbk.h"
#include "platform/common/gdi_raii.h"
#include "platform/skinkit/text_layout.h"

namespace skinkit {

Font::Font(const SkinKitFont& font) {
  // A null or empty face, or a size of 0 or less, skips creation and leaves the stock GUI font.
  const std::wstring named = gbk::ToWide(font.face);
  if (!named.empty() && font.pixelSize > 0) {
    const std::wstring face = fonts::DrawingFace(named);
    // A negative height asks for the character height rather than the cell height, so a pixelSize
    // of 12 gives glyphs 12 pixels tall.
    handle_ = CreateFontW(-font.pixelSize, 0, 0, 0, (font.style & kSkinKitFontBold) ? FW_BOLD : FW_NORMAL,
                          (font.style & kSkinKitFontItalic) != 0, (font.style & kSkinKitFontUnderline) != 0,
                          (font.style & kSkinKitFontStrikeOut) != 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    // Set only when CreateFontW succeeded, so the destructor never deletes the stock object.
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
  gdi::ScopedSelectObject selectFont(dc, font);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColour = SetTextColor(dc, colour);
  const UINT flags = TextFlags(horizontal, wordWrap);
  RECT measure = box;
  // DT_CALCRECT only measures into `measure` and draws nothing; with wrapping the width stays the
  // box's and the height grows to fit the wrapped lines.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measure, flags | DT_CALCRECT);
  const int boxHeight = box.bottom - box.top;
  const int textHeight = measure.bottom - measure.top;
  RECT place = box;
  // Example: a box 40 high, a text 16 high and centre alignment give a top of box.top + 12.
  place.top = box.top + AlignedTop(vertical, boxHeight, textHeight);
  place.bottom = place.top + textHeight;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place, flags);
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
}

}  // namespace skinkit
