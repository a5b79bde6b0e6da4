// A push button: the theme entry's image for its state (normal, highlight, down) stretched by the
// entry's nine-grid, and the caption centred in the rectangle shrunk by the entry's margin, one
// line, with "&" underlining the next character. Pressed, the caption moves 1 pixel right and down.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/duikit/engine/element.h"
#include "platform/duikit/engine/fonts.h"

namespace dui {

// A push button's states, which caption buttons share.
enum ButtonState { kStateNormal = 0, kStateHighlight = 1, kStateDown = 2 };
// The name of a state's image in a theme entry: "normal", "highlight" or "down".
const char* ThemeImageName(ButtonState state);

class ButtonElement : public Element {
 public:
  // `part` names the theme entry: "Button", or "GlowButton" for the message box.
  ButtonElement(Host* host, const RECT& bounds, const DuiButtonParams& params, const char* part);

  bool TakesLeftButton() const override { return true; }
  bool TakesFocus() const override { return true; }
  void Paint(Canvas& canvas) override;
  void Describe(DuiElementInfo* info) const override;

  void OnEnter() override;
  void OnLeave() override;
  void OnPress() override;
  void OnRelease() override;
  void OnFocusLost() override;
  void OnClick() override;

  // Moves vertically only; returns the top in force.
  int SetTop(int top);
  void SetCaption(const std::wstring& caption);
  int state() const { return state_; }

  // The kit's own reaction to a click (the message box's buttons); the program's callback comes first.
  std::function<void()> onClick;

 private:
  const Gdiplus::Font* Font();

  const char* part_;
  std::wstring caption_;
  uint32_t colour_;
  FontSpec font_;
  std::unique_ptr<Gdiplus::Font> cachedFont_;
  ButtonState state_ = kStateNormal;
  bool pressed_ = false;
};

}  // namespace dui
