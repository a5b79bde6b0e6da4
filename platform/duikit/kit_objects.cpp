// The kit objects' construction and destruction: memory only.
#include "platform/duikit/kit_objects.h"

#include "platform/duikit/binding_state.h"

DuiObject::~DuiObject() = default;

DuiWindow::DuiWindow() : state(new State) {}

DuiWindow::~DuiWindow() {
  // Forget this object in the binding's registry; the window itself is left as it is.
  auto& windows = duikit::Binding().windows;
  for (auto it = windows.begin(); it != windows.end();) {
    if (it->second == this)
      it = windows.erase(it);
    else
      ++it;
  }
  delete state;
}

Label::Label() : state(new State) {}
Label::~Label() { delete state; }

ImageBox::ImageBox() : state(new State) {}
ImageBox::~ImageBox() { delete state; }

Button::Button() : state(new State) {}
Button::~Button() { delete state; }

DuiPopupMenu::DuiPopupMenu() : state(new State) {}
DuiPopupMenu::~DuiPopupMenu() { delete state; }
