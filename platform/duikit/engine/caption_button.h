// The caption strip's buttons: close posts WM_CLOSE, so that the window's close convention
// decides; minimise and maximise go through the system command, as the system's buttons would.
// Like every element it has no window of its own: its host owns it and lays it out.
#pragma once

#include "platform/duikit/engine/button_element.h"
#include "platform/duikit/engine/element.h"

namespace dui {

// A caption button's width where the theme gives none.
constexpr int kCaptionButtonWidth = 32;

class CaptionButton : public Element {
 public:
  CaptionButton(Host* host, int captionKind);

  int captionKind() const { return captionKind_; }
  // The width the theme gives, or the fallback's.
  int PreferredWidth() const;

  bool TakesLeftButton() const override { return true; }
  void Paint(Canvas& canvas) override;
  void Describe(DuiElementInfo* info) const override;
  void OnEnter() override { state_ = pressed_ ? kStateDown : kStateHighlight; }
  void OnLeave() override { state_ = pressed_ ? state_ : kStateNormal; }
  void OnPress() override { pressed_ = true, state_ = kStateDown; }
  void OnRelease() override { pressed_ = false, state_ = kStateHighlight; }
  void OnClick() override;

 private:
  const char* PartName() const;
  int captionKind_;
  ButtonState state_ = kStateNormal;
  bool pressed_ = false;
};

}  // namespace dui
