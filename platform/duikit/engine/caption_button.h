// The caption strip's buttons: close posts WM_CLOSE, so that the window's close convention
// decides; minimise and maximise go through the system command, as the system's buttons would.
#pragma once

#include "platform/duikit/engine/element.h"

namespace dui {

class CaptionButton : public Element {
 public:
  CaptionButton(Host* host, int captionKind);

  int captionKind() const { return captionKind_; }
  // The width the theme gives, or the fallback's.
  int PreferredWidth() const;

  bool TakesLeftButton() const override { return true; }
  void Paint(Canvas& canvas) override;
  void Describe(DuiElementInfo* info) const override;
  void OnEnter() override { state_ = pressed_ ? 2 : 1; }
  void OnLeave() override { state_ = pressed_ ? state_ : 0; }
  void OnPress() override { pressed_ = true, state_ = 2; }
  void OnRelease() override { pressed_ = false, state_ = 1; }
  void OnClick() override;

 private:
  const char* PartName() const;
  int captionKind_;
  int state_ = 0;
  bool pressed_ = false;
};

}  // namespace dui
