/*
 * Two flags, pressed and inside, set by the owner's mouse messages in order; the look is derived
 * from them.
 */
#include "platform/skinkit/button_tracker.h"

namespace skinkit {

bool ButtonTracker::Press(bool inside) {
  inside_ = inside;
  // A press outside leaves the tracker unpressed and asks for no capture.
  pressed_ = inside;
  return pressed_;
}

bool ButtonTracker::Release(bool inside) {
  inside_ = inside;
  // Example: press inside, drag out and release outside; the button is pressed but not inside, so
  // no click. Dragging back in before the release makes it a click.
  const bool click = pressed_ && inside;
  pressed_ = false;
  return click;
}

void ButtonTracker::Move(bool inside) { inside_ = inside; }

void ButtonTracker::Leave() {
  // While pressed the capture keeps reporting moves, so only an unpressed button loses its hover.
  if (!pressed_) inside_ = false;
}

void ButtonTracker::CaptureLost() { pressed_ = false; }

ButtonLook ButtonTracker::Look() const {
  // A press dragged outside shows the normal look, not hover.
  if (pressed_ && inside_) return ButtonLook::kPressed;
  if (inside_) return ButtonLook::kHover;
  return ButtonLook::kNormal;
}

const char* LookPictureName(ButtonLook look) {
  switch (look) {
    case ButtonLook::kPressed:
      return "pressed";
    case ButtonLook::kHover:
      return "hover";
    default:
      return "normal";
  }
}

}  // namespace skinkit
