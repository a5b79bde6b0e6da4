// The kit objects' construction and destruction: memory only.
#include "platform/duikit/kit_objects.h"

DuiObject::~DuiObject() = default;

DuiWindow::DuiWindow() : state(new State) {}

// The window itself is left as it is.
DuiWindow::~DuiWindow() { delete state; }

Label::Label() : state(new State) {}
Label::~Label() { delete state; }

ImageBox::ImageBox() : state(new State) {}
ImageBox::~ImageBox() { delete state; }

Button::Button() : state(new State) {}
Button::~Button() { delete state; }

DuiPopupMenu::DuiPopupMenu() : state(new State) {}
DuiPopupMenu::~DuiPopupMenu() { delete state; }
