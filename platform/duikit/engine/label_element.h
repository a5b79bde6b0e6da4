// A label: text only, in its rectangle shrunk by 2 pixels, clipped, vertically centred. It shows
// no hover or pressed look and takes neither the left button nor the focus, so a press on it is a
// press on the window's background.
#pragma once

#include <memory>
#include <string>

#include "platform/duikit/engine/element.h"
#include "platform/duikit/engine/fonts.h"

namespace dui {

class LabelElement : public Element {
 public:
  LabelElement(Host* host, const RECT& bounds, const DuiLabelParams& params);

  void SetText(const std::wstring& text);
  void SetFontFace(const std::wstring& face);
  void SetFontSize(int size);
  void SetAlignment(int alignment);
  void SetTextColour(uint32_t colour);
  const FontSpec& font() const { return font_; }

  void Paint(Canvas& canvas) override;
  void Describe(DuiElementInfo* info) const override;

 private:
  const Gdiplus::Font* Font();

  std::wstring text_;
  uint32_t colour_;
  int gradientMode_;
  uint32_t background1_, background2_;
  bool wrap_;
  int alignment_, trimming_, border_;
  FontSpec font_;
  std::unique_ptr<Gdiplus::Font> cachedFont_;
};

}  // namespace dui
