/*
 * A label keeps its text, its font description and its colours. Each setter stores the new value
 * and invalidates. Font changes also drop the cached GDI+ font, which Font rebuilds on the next
 * paint. Paint draws an optional gradient, an optional border, then the text in the rectangle
 * shrunk by 2.
 */
#include "platform/duikit/engine/label_element.h"

#include "platform/duikit/engine/canvas.h"
#include "platform/duikit/engine/engine_state.h"
#include "platform/duikit/engine/logic/geometry.h"
#include "platform/duikit/engine/record_text.h"

namespace dui {

LabelElement::LabelElement(Host* host, const RECT& bounds, const DuiLabelParams& p)
    : Element(host, kKindLabel, bounds),
      text_(p.text ? p.text : L""),
      colour_(p.textColour),
      gradientMode_(p.gradientMode),
      background1_(p.background1),
      background2_(p.background2),
      wrap_(p.wrap != 0),
      alignment_(p.alignment),
      trimming_(p.trimming),
      border_(p.border) {
  visible = p.visible != 0;
  // Without ownFont, the label uses a copy of the engine's default font.
  font_ = Engine().defaultFont;
  if (p.ownFont) {
    // A font of its own: the given face (or the default's when missing), size and style.
    font_.face = p.face && *p.face ? p.face : Engine().defaultFont.face;
    font_ = WithAvailableFace(font_, Engine().defaultFont.face);
    font_.size = p.fontSize;
    font_.style = p.fontStyle;
  }
}

// Text does not affect the cached font, so only a repaint is needed.
void LabelElement::SetText(const std::wstring& text) {
  text_ = text;
  Invalidate();
}

void LabelElement::SetFontFace(const std::wstring& face) {
  font_ = WithAvailableFace(FontSpec{face, font_.size, font_.style}, Engine().defaultFont.face);
  cachedFont_.reset();
  Invalidate();
}

void LabelElement::SetFontSize(int size) {
  font_.size = size;
  cachedFont_.reset();
  Invalidate();
}

void LabelElement::SetAlignment(int alignment) {
  alignment_ = alignment;
  Invalidate();
}

void LabelElement::SetTextColour(uint32_t colour) {
  colour_ = colour;
  Invalidate();
}

// The cached font is built on first use after each reset. A null result makes Paint skip the text.
const Gdiplus::Font* LabelElement::Font() {
  if (!cachedFont_) cachedFont_ = MakeDrawingFont(font_);
  return cachedFont_.get();
}

void LabelElement::Paint(Canvas& canvas) {
  // A negative gradient mode means no background is painted.
  if (gradientMode_ >= 0) canvas.LinearGradient(rect, background1_, background2_, gradientMode_);
  if (border_) canvas.RoundRect(rect, 0, 0, 0xFF808080);
  const Gdiplus::Font* font = Font();
  if (!font) return;
  TextLayout how;
  how.alignment = alignment_;
  how.wrap = wrap_;
  how.trimming = trimming_;
  how.hint = textHint;
  canvas.Text(text_, *font, Deflate(rect, 2), colour_, how);
}

void LabelElement::Describe(DuiElementInfo* info) const {
  Element::Describe(info);
  CopyWide(font_.face, info->fontFace);
  info->fontSize = font_.size;
  info->fontStyle = font_.style;
  info->alignment = alignment_;
  info->textColour = colour_;
  CopyWide(text_, info->text);
}

}  // namespace dui
