// A push button's mouse logic: a click is a release over the button after a press on it.
#pragma once

namespace skinkit {

enum class ButtonLook { kNormal, kHover, kPressed };

// The name of the skin picture that draws a look.
const char* LookPictureName(ButtonLook look);

class ButtonTracker {
 public:
  // Left button down; true when the caller should capture the mouse.
  bool Press(bool inside);
  // Left button up; true when this completes a click.
  bool Release(bool inside);
  void Move(bool inside);
  void Leave();        // the pointer left the window
  void CaptureLost();  // the press is abandoned without a click

  bool pressed() const { return pressed_; }
  ButtonLook Look() const;

 private:
  bool pressed_ = false;
  bool inside_ = false;
};

}  // namespace skinkit
