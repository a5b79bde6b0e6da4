// The engine's process-wide settings: what the binding handed over, the default theme and font,
// the text rendering setting for new elements, and the registry that turns element handles into
// elements. Used on the UI thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/duikit/engine/engine_api.h"
#include "platform/duikit/engine/fonts.h"
#include "platform/duikit/engine/theme/theme.h"

namespace dui {

class Element;

struct EngineState {
  DuiEngineHost host{};
  std::unique_ptr<Theme> defaultTheme;
  FontSpec defaultFont;
  int textHint = 1;  // GDI+ TextRenderingHintSingleBitPerPixelGridFit until the program asks otherwise
  HCURSOR normalCursor = nullptr;
  std::map<intptr_t, Element*> elements;
  intptr_t nextElementId = 0x4B000;
  UINT effectMessage = 0;
};

EngineState& Engine();
// Created at process attach, destroyed at detach (after every window was let go).
void CreateEngineState();
void DestroyEngineState();

// The timeline's eased value through the binding; linear when the binding gave none.
double Ease(int curve, double t);

intptr_t RegisterElement(Element* element);
void UnregisterElement(intptr_t id);
Element* FindElement(intptr_t id);

}  // namespace dui
