// What the kit objects hold. Each is plain data: making one calls nothing, and destroying one
// frees only this memory, never a window or anything of the engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/duikit/duikit.h"

struct Label::State {
  intptr_t element = 0;  // the engine's handle, 0 until created
};

struct ImageBox::State {
  intptr_t element = 0;
};

struct Button::State {
  intptr_t element = 0;
};

struct DuiPopupMenu::State {
  struct Item {
    std::string text;  // GBK
    int32_t id;
    bool separator;
  };
  std::vector<Item> items;
};

struct DuiWindow::State {
  HWND hwnd = nullptr;  // bound window, not owned
  // The window's own caption label and icon box, kept with the window object.
  Label captionLabel;
  ImageBox captionIcon;
};
