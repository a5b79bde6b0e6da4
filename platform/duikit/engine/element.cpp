/*
 * Base of every kit element: the constructor registers it to get its handle and copies the
 * engine's text hint, the destructor retires it, Bind maps events to the program's callbacks, and
 * Invalidate passes the rectangle to the host.
 */
#include "platform/duikit/engine/element.h"

#include "platform/duikit/engine/engine_state.h"
#include "platform/duikit/engine/host.h"

namespace dui {

Element::Element(Host* host, int kind, const RECT& bounds)
    : rect(bounds), textHint(Engine().textHint), host_(host), kind_(kind), id_(RegisterElement(this)) {}

Element::~Element() { Retire(); }

void Element::Retire() {
  // A zero id has no registry entry.
  if (id_) UnregisterElement(id_);
}

void Element::Describe(DuiElementInfo* info) const {
  info->kind = kind_;
  info->rect = rect;
  info->visible = visible;
  info->textHint = textHint;
}

void Element::Bind(int32_t event, DuiEngineCallback callback, intptr_t userData) {
  // Binding an event again replaces its earlier callback.
  bindings_[event] = EventBinding{callback, userData};
}

const EventBinding* Element::Binding(int32_t event) const {
  auto it = bindings_.find(event);
  // Null when the event has no binding.
  return it == bindings_.end() ? nullptr : &it->second;
}

void Element::Invalidate() {
  if (host_) host_->Invalidate(rect);
}

}  // namespace dui
