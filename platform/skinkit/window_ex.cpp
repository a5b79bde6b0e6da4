/*
 * Skins a window that the run time owns. Create subclasses the window, makes it layered and
 * recomputes its frame; from then on SubclassProc passes its messages to Handle. Refresh rebuilds
 * the background, the layout, the flattened surface and the shape region whenever the window's
 * size changes. PaintClient draws that surface, the caption and the close button in window
 * coordinates. RenderOwnImage adds the visible children and the skin's alpha into one picture,
 * which Present pushes to the layered window and Transition hands to RunTransition. While busy_
 * marks a running transition, presenting, region changes and close presses wait, and Release
 * leaves the deletion to Command.
 */
#include "platform/skinkit/window_ex.h"

#include <commctrl.h>
#include <memory>
#include <vector>
#include <windowsx.h>

#include "platform/skinkit/child_window.h"
#include "platform/skinkit/command_args.h"
#include "platform/skinkit/surface_bitmap.h"
#include "platform/skinkit/transition.h"

namespace skinkit {
namespace {

constexpr UINT_PTR kSubclassId = 0x534B5745;  // "SKWE"

// A value-initialised record: no skin data and a null face, which Font turns into the stock GUI
// font.
SkinKitWindowExRecord DefaultRecord() { return SkinKitWindowExRecord{}; }

// The window region of a shaped background; null when every pixel is opaque.
HRGN ShapeRegion(const Bitmap& background) {
  const std::vector<Span> spans = OpaqueSpans(background, 128);
  size_t opaque = 0;
  for (const Span& s : spans) opaque += static_cast<size_t>(s.right - s.left);
  // When the opaque spans cover every pixel no region is needed; null handed to SetWindowRgn
  // removes any region.
  if (opaque == background.pixels.size()) return nullptr;
  const size_t size = sizeof(RGNDATAHEADER) + spans.size() * sizeof(RECT);
  // RECT-aligned storage for the header and the rectangles behind it.
  std::unique_ptr<RECT[]> data(new RECT[(size + sizeof(RECT) - 1) / sizeof(RECT)]);
  auto* region = reinterpret_cast<RGNDATA*>(data.get());
  region->rdh.dwSize = sizeof(RGNDATAHEADER);
  region->rdh.iType = RDH_RECTANGLES;
  region->rdh.nCount = static_cast<DWORD>(spans.size());
  region->rdh.nRgnSize = static_cast<DWORD>(spans.size() * sizeof(RECT));
  region->rdh.rcBound = RECT{0, 0, background.width, background.height};
  auto* rects = reinterpret_cast<RECT*>(region->Buffer);
  for (size_t i = 0; i < spans.size(); ++i)
    rects[i] = RECT{spans[i].left, spans[i].top, spans[i].right, spans[i].bottom};
  // No transform is applied, so the rectangles stay in window coordinates, as SetWindowRgn
  // expects.
  return ExtCreateRegion(nullptr, static_cast<DWORD>(size), region);
}

bool Contains(const Rect& r, int x, int y) {
  // The right and bottom edges are exclusive; an undrawable rectangle contains no point.
  return r.Drawable() && x >= r.left && y >= r.top && x < r.left + r.width && y < r.top + r.height;
}

}  // namespace

WindowEx* WindowEx::Create(HWND window, const RtEventSource& source, const RtControlDef& def) {
  const SkinKitWindowExRecord* record = RecordOf<SkinKitWindowExRecord>(def);
  // A definition that has properties but no WindowEx record is refused; one with no properties at
  // all uses the defaults.
  if (def.properties != nullptr && record == nullptr) return nullptr;
  auto* self = new WindowEx(source, record ? *record : DefaultRecord());
  // If subclassing fails, the object is deleted and the window is left as it was.
  if (!SetWindowSubclass(window, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(self))) {
    delete self;
    return nullptr;
  }
  // Set only after the subclass exists; Refresh and Present do nothing while window_ is null.
  self->window_ = window;
  // Children paint over the skin themselves; the skin must not paint over them.
  SetWindowLongPtrW(window, GWL_STYLE, GetWindowLongPtrW(window, GWL_STYLE) | WS_CLIPCHILDREN);
  // For its whole life the window shows the kit's composed picture of itself, with the skin's
  // shape in its alpha: a transition then never switches how the window is presented, which Wine
  // does by making the window anew on the X server, a visible blink.
  const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  if (!(exStyle & WS_EX_LAYERED)) {
    SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    // Remembered so that the destructor and PresentsItself act only on a layering that this object
    // added.
    self->madeLayered_ = true;
  }
  // The skin draws the frame: recompute the client area to cover the whole window.
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Builds the look first so that the Present right after it has a composed picture to push.
  self->Refresh();
  self->Present();
  return self;
}

WindowEx::WindowEx(const RtEventSource& source, const SkinKitWindowExRecord& record)
    : Component(kRtTypeWindowEx, source),
      skin_(Skin::Load(record.windowSkin, kSkinKindWindow, "frame")),
      closeSkin_(Skin::Load(record.secondSkin, kSkinKindSysButton, "normal")),
      font_(std::make_unique<Font>(record.font)) {}

WindowEx::~WindowEx() {
  if (window_ != nullptr) {
    // Reached only while the window lives; after WM_NCDESTROY window_ is null and the window is
    // not touched.
    RemoveWindowSubclass(window_, SubclassProc, kSubclassId);
    SetWindowRgn(window_, nullptr, TRUE);
    // Nobody composes its picture any more: it paints itself again.
    if (madeLayered_) SetWindowLongPtrW(window_, GWL_EXSTYLE, GetWindowLongPtrW(window_, GWL_EXSTYLE) & ~WS_EX_LAYERED);
  }
}

void WindowEx::Release() {
  // While busy_, messages are still being dispatched on this object's stack, so deletion waits for
  // Command, which deletes the object once Transition returns.
  if (busy_) {
    releasePending_ = true;
  } else {
    delete this;
  }
}

SIZE WindowEx::WindowSize() const {
  RECT rc{};
  GetWindowRect(window_, &rc);
  return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

// The client origin measured from the window's top-left corner; with the client area covering the
// whole window it is 0, 0.
POINT WindowEx::ClientOrigin() const {
  RECT rc{};
  GetWindowRect(window_, &rc);
  POINT origin{0, 0};
  ClientToScreen(window_, &origin);
  return POINT{origin.x - rc.left, origin.y - rc.top};
}

void WindowEx::Refresh() {
  if (window_ == nullptr) return;
  const SIZE size = WindowSize();
  // Nothing is rebuilt while the size is unchanged and the surface exists; a failed surface is
  // retried on the next call.
  if (size.cx == lookSize_.cx && size.cy == lookSize_.cy && flat_.Valid()) return;
  lookSize_ = size;
  const Skin* skin = skin_ ? &*skin_ : nullptr;
  const Skin* closeSkin = closeSkin_ ? &*closeSkin_ : nullptr;
  background_ = WindowBackground(skin, size.cx, size.cy);
  layout_ = LayoutWindow(skin, closeSkin, size.cx, size.cy);
  ToSurface(Flatten(background_, layout_.baseRgb), flat_);
  // During a transition the region is left alone: the session has taken it off and will put back
  // its own copy. The repaint flag is passed only for a visible window.
  if (!busy_) SetWindowRgn(window_, ShapeRegion(background_), IsWindowVisible(window_));
}

void WindowEx::PaintClient(HDC dc, bool live) {
  Refresh();
  const POINT origin = ClientOrigin();
  POINT old;
  // The negative offset makes window coordinates from the layout land at the matching client
  // position in `dc`.
  OffsetViewportOrgEx(dc, -origin.x, -origin.y, &old);  // the skin is laid out in window coordinates
  if (flat_.Valid()) BitBlt(dc, 0, 0, flat_.width(), flat_.height(), flat_.dc(), 0, 0, SRCCOPY);

  wchar_t caption[256];
  // Captions longer than 255 characters are cut.
  const int length = GetWindowTextW(window_, caption, 256);
  if (length > 0) {
    const uint32_t rgb = layout_.captionRgb;
    // The box runs from the caption's left and top to the same margin short of the right edge, and
    // down to dragHeight.
    RECT box{layout_.captionLeft, layout_.captionTop, lookSize_.cx - layout_.captionLeft, layout_.dragHeight};
    DrawAlignedText(dc, std::wstring(caption, length), box, font_->handle(),
                    RGB((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255), kSkinKitAlignNear, kSkinKitAlignNear, false);
  }

  if (closeSkin_ && layout_.close.Drawable()) {
    // A non-live paint, as for the own image, always uses the normal face, so a transition never
    // shows a hover or pressed state.
    const ButtonLook look = live ? close_.Look() : ButtonLook::kNormal;
    auto& face = closeFaces_[static_cast<int>(look)];
    // Faces are made on first use for each look and then kept.
    if (!face) {
      const SkinPicture* picture = closeSkin_->Picture(LookPictureName(look));
      if (picture == nullptr) picture = closeSkin_->Picture("normal");
      face = std::make_unique<gdi::DibSurface>();
      ToSurface(picture->bitmap, *face);
    }
    const Rect& r = layout_.close;
    AlphaDraw(*face, dc, r.left, r.top, r.width, r.height);
  }
  SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

Bitmap WindowEx::RenderOwnImage() {
  if (window_ == nullptr) return Bitmap();
  Refresh();
  const SIZE size = lookSize_;
  gdi::DibSurface surface;
  // An empty size gives an empty Bitmap, which RunTransition and Present both turn into doing
  // nothing.
  if (!surface.Resize(size.cx, size.cy)) return Bitmap();
  HDC dc = surface.dc();
  const POINT origin = ClientOrigin();
  // This cancels PaintClient's shift by -origin, so the surface's top-left corner is the window's
  // top-left corner.
  SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  PaintClient(dc, false);
  // Children from the bottom of the z-order up, each at its place and clipped to itself.
  for (HWND child = GetWindow(GetWindow(window_, GW_CHILD), GW_HWNDLAST); child != nullptr;
       child = GetWindow(child, GW_HWNDPREV)) {
    // The style bit is checked instead of IsWindowVisible, so children count even while the window
    // itself is still hidden before a show.
    if (!(GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE)) continue;
    RECT rc;
    GetWindowRect(child, &rc);
    // Converts to the window's client coordinates; adding origin below gives window coordinates.
    MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&rc), 2);
    const int saved = SaveDC(dc);
    SetViewportOrgEx(dc, origin.x + rc.left, origin.y + rc.top, nullptr);
    // The clip is set in the child's own coordinates after the viewport moved, so a child that
    // draws past its size cannot spill onto its neighbours.
    IntersectClipRect(dc, 0, 0, rc.right - rc.left, rc.bottom - rc.top);
    SendMessageW(child, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    RestoreDC(dc, saved);
  }
  Bitmap image = ToBitmap(surface);
  for (Pixel& p : image.pixels) p |= 0xFF000000u;  // GDI leaves alpha undefined
  // After every pixel is forced opaque, the background's alpha cuts the picture to the skin's
  // shape.
  ApplyAlphaMask(image, background_);
  return image;
}

bool WindowEx::PresentsItself() const {
  // A window layered by attributes (an overall opacity) is drawn by the system from its painting.
  return window_ != nullptr && madeLayered_ && (GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_LAYERED) &&
         !GetLayeredWindowAttributes(window_, nullptr, nullptr, nullptr);
}

void WindowEx::Present() {
  if (busy_ || !PresentsItself()) return;  // a transition presents its own frames
  gdi::DibSurface picture;
  // ToSurface fails on an empty image, and then nothing is presented.
  if (ToSurface(RenderOwnImage(), picture)) picture.PresentLayered(window_);
}

int32_t WindowEx::Transition(int32_t effect, int32_t mode) {
  if (window_ == nullptr || busy_) return 0;  // a transition never nests on one window
  if (mode != kTransitionShow && mode != kTransitionHide) return 0;
  // Rendered before busy_ is set, so the Refresh inside can still update the region for a new size
  // before the session takes it off.
  const Bitmap own = RenderOwnImage();
  busy_ = true;
  // A local copy, because WM_NCDESTROY may clear window_ while the transition dispatches messages.
  const HWND window = window_;
  RunTransition(window, own, effect, mode == kTransitionShow ? TransitionMode::kShow : TransitionMode::kHide);
  busy_ = false;
  close_ = ButtonTracker();  // presses were ignored meanwhile
  Present();                 // what changed meanwhile
  return 0;
}

RtValue WindowEx::Command(int32_t commandIndex, const RtValue* args, int32_t count) {
  // -1 for any other command, for unparsable arguments, for another command number, or for fewer
  // than two arguments.
  if (commandIndex != kSkinKitWindowExExecCommand) return RtIntValue(-1);
  const auto command = ParseExecCommand(args, count);
  if (!command || command->number != kWindowExTransition || command->args.size() < 2) return RtIntValue(-1);
  const int32_t result = Transition(command->args[0], command->args[1]);
  // result is a local, so nothing of the object is read after this delete.
  if (releasePending_) delete this;  // released while the transition dispatched messages
  return RtIntValue(result);
}

LRESULT CALLBACK WindowEx::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR data) {
  auto* self = reinterpret_cast<WindowEx*>(data);
  if (message == WM_NCDESTROY) {
    // The subclass is removed and window_ cleared before default processing; the object lives on
    // until the run time releases it, and its destructor then leaves the window alone.
    RemoveWindowSubclass(hwnd, SubclassProc, id);
    self->window_ = nullptr;
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  return self->Handle(message, wParam, lParam);
}

bool WindowEx::HandleCloseMouse(UINT message, LPARAM lParam) {
  if (!layout_.close.Drawable()) return false;
  const POINT origin = ClientOrigin();
  // The mouse position arrives in client coordinates, while the layout is in window coordinates.
  const bool inside = Contains(layout_.close, GET_X_LPARAM(lParam) + origin.x, GET_Y_LPARAM(lParam) + origin.y);
  const ButtonLook before = close_.Look();
  // A press that is held counts as handled even outside the button, so a release outside is
  // consumed too.
  bool handled = inside || close_.pressed();
  switch (message) {
    case WM_MOUSEMOVE:
      if (!tracking_) {
        // TME_LEAVE requests a single WM_MOUSELEAVE; tracking_ avoids asking again on every move
        // until that message arrives.
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window_, 0};
        tracking_ = TrackMouseEvent(&track) != FALSE;
      }
      close_.Move(inside);
      handled = false;  // moves concern the rest of the window too
      break;
    case WM_LBUTTONDOWN:
      // Presses are ignored during a transition; afterwards Transition resets the tracker.
      if (!inside || busy_) return false;
      // Capture keeps the button-up coming to this window even when it happens outside it.
      if (close_.Press(true)) SetCapture(window_);
      break;
    case WM_LBUTTONUP:
      if (!close_.pressed()) return false;
      if (close_.Release(inside)) PostMessageW(window_, WM_CLOSE, 0, 0);  // posted: we may be gone after it
      if (GetCapture() == window_) ReleaseCapture();
      break;
  }
  if (close_.Look() != before) {
    // Converts back to client coordinates for the invalidation.
    RECT r{layout_.close.left - origin.x, layout_.close.top - origin.y,
           layout_.close.left + layout_.close.width - origin.x, layout_.close.top + layout_.close.height - origin.y};
    InvalidateRect(window_, &r, FALSE);
  }
  return handled;
}

LRESULT WindowEx::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  // A layered window shows only what was last presented, so a child's repaint has to be composed
  // into a new picture.
  if (message == ChildPaintedMessage()) {
    Present();
    return 0;
  }
  switch (message) {
    case WM_NCCALCSIZE:
      // Returning 0 leaves the proposed rectangle as the client area, so the client covers the
      // whole window.
      return 0;  // client area = the whole window
    case WM_NCPAINT:
      return 0;
    case WM_NCACTIVATE:
      // TRUE lets the activation change go ahead without any default caption drawing.
      return TRUE;  // nothing of the system's caption may be drawn over the skin
    case WM_NCHITTEST: {
      RECT rc;
      GetWindowRect(window_, &rc);
      const int x = GET_X_LPARAM(lParam) - rc.left, y = GET_Y_LPARAM(lParam) - rc.top;
      // Points outside the window hit nothing; the close button stays client so that its clicks
      // reach HandleCloseMouse, and the strip above dragHeight drags the window.
      if (x < 0 || y < 0 || x >= rc.right - rc.left || y >= rc.bottom - rc.top) return HTNOWHERE;
      if (Contains(layout_.close, x, y)) return HTCLIENT;
      return y < layout_.dragHeight ? HTCAPTION : HTCLIENT;
    }
    case WM_ERASEBKGND:
      // Nonzero marks the background as erased; PaintClient covers the whole area itself.
      return 1;
    case WM_PAINT: {
      // A window that presents itself only validates and recomposes; GDI painting on it would not
      // be shown.
      if (PresentsItself()) {
        ValidateRect(window_, nullptr);
        Present();
        return 0;
      }
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window_, &ps);
      RECT rc;
      GetClientRect(window_, &rc);
      gdi::DibSurface buffer;
      // Painted off-screen and copied in one blit to avoid flicker; if the buffer cannot be made,
      // it paints straight into the DC.
      if (buffer.Resize(rc.right, rc.bottom)) {
        PaintClient(buffer.dc(), true);
        BitBlt(dc, 0, 0, rc.right, rc.bottom, buffer.dc(), 0, 0, SRCCOPY);
      } else {
        PaintClient(dc, true);
      }
      EndPaint(window_, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintClient(reinterpret_cast<HDC>(wParam), true);
      return 0;
    case WM_SIZE:
      Refresh();
      InvalidateRect(window_, nullptr, FALSE);
      break;
    case WM_SETTEXT: {
      // The text is stored first, so the repaint draws the new caption.
      LRESULT result = DefSubclassProc(window_, message, wParam, lParam);
      InvalidateRect(window_, nullptr, FALSE);
      return result;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      if (HandleCloseMouse(message, lParam)) return 0;
      break;
    case WM_MOUSELEAVE:
      tracking_ = false;
      close_.Leave();
      InvalidateRect(window_, nullptr, FALSE);
      break;
    case WM_CAPTURECHANGED:
      // Losing the capture to another window cancels a press in progress.
      if (reinterpret_cast<HWND>(lParam) != window_ && close_.pressed()) {
        close_.CaptureLost();
        InvalidateRect(window_, nullptr, FALSE);
      }
      break;
  }
  // Every message that is not returned above, including the ones handled here that break, also
  // gets default processing.
  return DefSubclassProc(window_, message, wParam, lParam);
}

}  // namespace skinkit
