// An element of a kit window: bounds relative to its host, visibility, the program's event
// bindings, and the class's own reactions. The host routes the mouse to it and paints it in
// creation order into the window's back buffer.
#pragma once

#include <cstdint>
#include <map>

#include <windows.h>

#include "platform/duikit/engine/callbacks.h"
#include "platform/duikit/engine/engine_api.h"

namespace dui {

class Canvas;
class Host;

enum ElementKind { kKindLabel = 1, kKindImageBox = 2, kKindButton = 3, kKindCaptionButton = 4 };

class Element {
 public:
  Element(Host* host, int kind, const RECT& bounds);
  virtual ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  intptr_t id() const { return id_; }
  int kind() const { return kind_; }
  Host* host() const { return host_; }

  RECT rect;
  bool visible = true;
  bool enabled = true;
  int textHint;  // the engine's setting when the element was made

  virtual bool TakesLeftButton() const { return false; }
  virtual bool TakesFocus() const { return false; }
  virtual void Paint(Canvas& canvas) = 0;

  // The kit's bookkeeping; always runs.
  virtual void OnEnter() {}
  virtual void OnLeave() {}
  virtual void OnPress() {}
  virtual void OnRelease() {}
  virtual void OnFocusLost() {}
  // Class defaults; skipped when the program's callback answered non-zero.
  virtual void OnMove() {}
  virtual void OnClick() {}
  virtual void OnTimer() {}

  virtual void Describe(DuiElementInfo* info) const;

  void Bind(int32_t event, DuiEngineCallback callback, intptr_t userData);
  const EventBinding* Binding(int32_t event) const;
  // Forgets the registry entry: the handle no longer names this element.
  void Retire();

 protected:
  // Marks the element's rectangle for drawing (see Host::Invalidate).
  void Invalidate();

 private:
  Host* host_;  // not owned; owns this element
  int kind_;
  intptr_t id_;
  std::map<int32_t, EventBinding> bindings_;
};

}  // namespace dui
