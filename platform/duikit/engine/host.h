// A kit window: a native window whose procedure the engine has replaced. It dispatches the
// window's messages, owns the elements laid over the window and routes the mouse to them, and
// keeps the close convention; its frame, caption strip and effects have parts of their own.
//
// Handler convention: the replaced procedure sees every message the kit does not consume.
//
// Tie to the window: a window property names the host, set at binding and removed at
// WM_NCDESTROY. The window was made by someone else before the kit took it over, so neither its
// creation parameters nor its user data are the kit's to use.
// Deletion is deferred: a host is never deleted inside one of its own handlers, which may run
// nested loops (effects, message boxes, the program's callbacks). WM_NCDESTROY only marks it, and
// the last Host::Use on the stack deletes it; the engine's unloading deletes the rest.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>
#include "platform/duikit/engine/gdiplus_include.h"

#include "platform/duikit/engine/callbacks.h"
#include "platform/duikit/engine/caption_strip.h"
#include "platform/duikit/engine/effect_player.h"
#include "platform/duikit/engine/engine_api.h"
#include "platform/duikit/engine/frame_look.h"
#include "platform/duikit/engine/logic/mouse_router.h"
#include "platform/common/dib_surface.h"
#include "platform/duikit/engine/theme/theme.h"

namespace dui {

class Element;

class Host {
 public:
  // Null when the handle names no window or the window is bound already.
  static Host* Bind(HWND hwnd, const DuiBindParams& params);
  static Host* From(HWND hwnd);
  // The host of a window that is not being destroyed: the one the entry points act on.
  static Host* Live(HWND hwnd);
  // Lets go of every window: their procedures are put back. For the engine's unloading.
  static void ReleaseAll();

  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  HWND hwnd() const { return hwnd_; }
  bool destroyed() const { return destroyed_; }
  const Theme* theme() const;
  const ThemePart* Part(const char* name) const;
  RECT ClientRect() const;  // inside the border when it is drawn
  int captionHeight() const { return captionHeight_; }

  template <typename T>
  T* Add(std::unique_ptr<T> element) {
    T* raw = element.get();
    elements_.push_back(std::move(element));
    Invalidate(raw->rect);
    return raw;
  }
  const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }

  // Marks the whole window, or one area of it, to be drawn again. What is marked is drawn and
  // presented once: when the message that the window is handling returns, when the entry point
  // under way (a Batch) returns, at the next paint, or at once when none of these is under way.
  // A hidden or minimised window is drawn when it shows again.
  void Invalidate();
  void Invalidate(const RECT& area);
  // Draws and presents what is marked, when the window shows and is not minimised.
  void Flush();
  // Draws the whole back buffer; presents nothing.
  void Render();
  // Presents the back buffer (not while an effect shows its frames).
  void Present();
  void MakeLayered();
  const gdi::DibSurface& buffer() const { return buffer_; }
  const EffectPlayer& effects() const { return effects_; }

  int SetBorderInset(int flag, bool given);
  int SetAlpha(int alpha, bool given);
  int Show(const DuiEffectParams& effect);
  void SetCloseEffect(const DuiEffectParams& effect);
  void SetOnClose(DuiEngineCallback callback, intptr_t userData);
  // Replaces the close convention (the message box's own closing); true consumes WM_CLOSE.
  std::function<bool()> closeOverride;
  bool showIcon = true;

  void Describe(DuiWindowInfo* info) const;

  // Keeps the host alive across calls that may run nested message loops.
  class Use {
   public:
    explicit Use(Host* host);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    Host* host_;
  };

  // An entry point's changes: drawn once at its end, unless a message of the window is being
  // handled, whose end draws them.
  class Batch {
   public:
    explicit Batch(Host* host);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Use use_;
    Host* host_;
  };
  bool dirty() const { return dirty_; }

 private:
  explicit Host(HWND hwnd);
  ~Host();

  // Binding, in its order: the window's own frame gives way to the kit's (returns the style it
  // had), the look from the arguments and the theme, the caption strip with its buttons, and the
  // kit's procedure in place with a first drawing marked.
  DWORD TakeOverFrame();
  void SetUpLook(const DuiBindParams& params);
  void AddCaption(int requested, DWORD style);
  void Attach();

  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaint();
  LRESULT OnWindowPosChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnSize(WPARAM wParam, LPARAM lParam);
  bool OnTimer(WPARAM id);  // true when an element's timer
  LRESULT OnNcDestroy(WPARAM wParam, LPARAM lParam);
  LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam);
  void Detach();  // puts the old procedure back and forgets the handle

  void EnsureBuffer();
  void Mark(const RECT& area);    // to be drawn, without drawing
  RECT Render(const RECT& area);  // the part drawn
  void Present(const RECT* area);

  // Mouse (host_mouse.cpp).
  LRESULT OnMouse(UINT message, WPARAM wParam, LPARAM lParam);
  void Run(const std::vector<Route>& routes);
  // Elements moved, appeared or went under a still pointer: hover follows it before the drawing.
  void SettleHover();
  std::vector<HitItem> HitItems() const;
  int32_t CallElement(Element* element, int32_t event, POINT local);
  void Focus(int index);
  void LayoutCaptionButtons();

  LRESULT OnClose(WPARAM wParam, LPARAM lParam);

  HWND hwnd_;
  WNDPROC oldProc_ = nullptr;
  bool destroyed_ = false;
  int uses_ = 0;

  std::unique_ptr<Theme> ownTheme_;
  gdi::DibSurface buffer_;
  FrameLook frame_;
  CaptionStrip caption_;
  EffectPlayer effects_{*this};
  int alpha_ = -1;
  bool alphaGiven_ = false;
  int borderInset_ = 0;
  bool moveByBackground_ = true;
  bool aeroKept_ = false;
  int captionHeight_ = 0;
  int captionKinds_ = 0;

  std::vector<std::unique_ptr<Element>> elements_;  // creation order = stacking order
  std::vector<Element*> captionButtons_;            // not owned; among elements_
  MouseRouter router_;
  int focused_ = -1;
  bool tracking_ = false;
  bool releasing_ = false;  // our own ReleaseCapture, not a lost capture

  EventBinding closeBinding_;
  DuiEffectParams closeEffect_{};
  bool closing_ = false;

  bool dirty_ = false;
  RECT dirtyArea_{};
  // Shown, restored or resized: what the window showed before may be gone, so all of it goes out.
  bool presentWhole_ = false;
  int handling_ = 0;  // messages of this window on the stack
  int batches_ = 0;   // entry points on the stack
  int renders_ = 0;
};

}  // namespace dui
