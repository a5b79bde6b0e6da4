// Binding a window, the host's lifetime and its message dispatch.
#include "platform/duikit/engine/host.h"

#include <algorithm>

#include "platform/duikit/engine/caption_button.h"
#include "platform/duikit/engine/element.h"
#include "platform/duikit/engine/engine_state.h"
#include "platform/duikit/engine/logic/geometry.h"
#include "platform/duikit/engine/picture_decoder.h"

namespace dui {

namespace {

const wchar_t kHostProperty[] = L"DuiKitEngineHost";
// Kept for ReleaseAll; Host's constructor adds and its destructor removes.
std::vector<Host*>* gHosts = nullptr;  // owned; live hosts, for unloading

void Track(Host* host) {
  if (!gHosts) gHosts = new std::vector<Host*>;
  gHosts->push_back(host);
}

void Untrack(Host* host) {
  if (!gHosts) return;
  gHosts->erase(std::remove(gHosts->begin(), gHosts->end(), host), gHosts->end());
}

}  // namespace

Host::Host(HWND hwnd) : hwnd_(hwnd) { Track(this); }

Host::~Host() {
  // Elements are retired before Untrack, while the host is still listed.
  for (auto& e : elements_) e->Retire();
  Untrack(this);
}

Host* Host::From(HWND hwnd) { return hwnd ? static_cast<Host*>(GetPropW(hwnd, kHostProperty)) : nullptr; }

Host* Host::Live(HWND hwnd) {
  Host* h = From(hwnd);
  return h && !h->destroyed() ? h : nullptr;
}

Host* Host::Bind(HWND hwnd, const DuiBindParams& p) {
  // A window already bound carries the property, so binding twice is refused.
  if (!IsWindow(hwnd) || From(hwnd)) return nullptr;
  // The kit's procedure and its state live on the thread that owns the window.
  if (GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId()) return nullptr;
  Host* h = new Host(hwnd);
  h->ownTheme_ = Theme::Load(p.theme, p.themeSize, p.themePassword);
  // The style from before the takeover is kept so AddCaption still knows whether the window had a
  // caption.
  DWORD style = h->TakeOverFrame();
  h->SetUpLook(p);
  h->AddCaption(p.captionButtons, style);
  h->Attach();
  return h;
}

DWORD Host::TakeOverFrame() {
  DWORD style = GetWindowLongW(hwnd_, GWL_STYLE);
  // Caption, sizing frame and child style go, popup and system menu come, so the kit draws the
  // whole window.
  SetWindowLongW(hwnd_, GWL_STYLE, (style & ~(WS_CAPTION | WS_THICKFRAME | WS_CHILD)) | WS_POPUP | WS_SYSMENU);
  DWORD ex = GetWindowLongW(hwnd_, GWL_EXSTYLE);
  SetWindowLongW(hwnd_, GWL_EXSTYLE,
                 ex & ~(WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE | WS_EX_STATICEDGE));
  // SWP_FRAMECHANGED makes the system recompute the non-client area for the new style without
  // moving or resizing.
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  return style;
}

void Host::SetUpLook(const DuiBindParams& p) {
  const ThemePart* window = Part("Window");
  FrameLook& look = frame_;
  look.background =
      p.backgroundColourGiven ? p.backgroundColour : (window ? window->Colour("background", 0xFFFFFFFF) : 0xFFFFFFFF);
  DecodedPicture picture;
  // Only the first decoded frame is kept; a failed decode leaves no picture.
  if (p.background && p.backgroundSize && DecodePicture(p.background, p.backgroundSize, &picture) &&
      !picture.frames.empty()) {
    look.image = std::move(picture.frames[0]);
    look.imageWidth = picture.width;
    look.imageHeight = picture.height;
  }
  look.fillType = p.fillType;
  look.grid = p.nineGrid;
  alpha_ = p.alpha;
  alphaGiven_ = p.alphaGiven != 0;
  const ThemePart* frame = Part("Frame");
  look.cornerRadius =
      p.cornerRadius == kDuiThemeCornerRadius ? (frame ? frame->Int("radius", 0) : 0) : std::max(0, p.cornerRadius);
  for (int i = 0; i < p.borderColourCount && p.borderColours; ++i) look.borderColours.push_back(p.borderColours[i]);
  // The theme's border is used only when the caller gave no colours, Frame's width is positive and
  // the colour's alpha byte is not zero.
  if (look.borderColours.empty() && frame && frame->Int("width", 0) > 0) {
    uint32_t colour = frame->Colour("border", 0);
    if (colour >> 24) look.borderColours.push_back(colour);
  }
  // The inset is 1 exactly when some border colour exists, so the drawn border and the layout
  // agree.
  borderInset_ = look.borderColours.empty() ? 0 : 1;
  moveByBackground_ = p.moveByBackground != 0;
  aeroKept_ = AeroKept(p.aero != 0, Engine().host.windowsMajor, Engine().host.windowsMinor, alphaGiven_);
}

void Host::AddCaption(int requested, DWORD style) {
  captionKinds_ = CaptionButtonsFor(requested, style);
  // WS_CAPTION is two style bits, so both must be set; without a caption or buttons the height
  // stays 0.
  if ((style & WS_CAPTION) == WS_CAPTION || captionKinds_) {
    const ThemePart* caption = Part("Caption");
    captionHeight_ = caption ? caption->Int("height", kCaptionHeight) : kCaptionHeight;
  }
  // Close, maximise, minimise: this order is the order of captionButtons_ and of what Describe
  // reports.
  const int kinds[3] = {kCaptionClose, kCaptionMaximise, kCaptionMinimise};
  for (int kind : kinds)
    if (captionKinds_ & kind) captionButtons_.push_back(Add(std::make_unique<CaptionButton>(this, kind)));
}

void Host::Attach() {
  // The property goes on before the procedure is swapped, so Proc finds the host from the first
  // message.
  SetPropW(hwnd_, kHostProperty, this);
  oldProc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Host::Proc)));
  // The buffer must exist before the caption buttons are laid out against its width.
  EnsureBuffer();
  LayoutCaptionButtons();
  if (alpha_ != -1) MakeLayered();
  Invalidate();
}

void Host::ReleaseAll() {
  if (!gHosts) return;
  // Deleting a host untracks it, which edits gHosts, so the loop walks a copy.
  std::vector<Host*> hosts = *gHosts;
  for (Host* h : hosts) {
    if (!h->destroyed_) {
      // Element timers carry the element's id; they stop before the procedure goes back, so none
      // reaches a deleted host.
      for (auto& e : h->elements_) KillTimer(h->hwnd_, UINT_PTR(e->id()));
      h->Detach();
    }
    delete h;
  }
  delete gHosts;
  gHosts = nullptr;
}

void Host::Detach() {
  if (!hwnd_) return;
  // The old procedure goes back only if the kit's is still current; something that replaced the
  // procedure after the kit keeps its place.
  if (GetWindowLongPtrW(hwnd_, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Host::Proc))
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(oldProc_));
  RemovePropW(hwnd_, kHostProperty);
}

void Host::LayoutCaptionButtons() {
  if (captionButtons_.empty()) return;
  int widths[3] = {kCaptionButtonWidth, kCaptionButtonWidth, kCaptionButtonWidth};
  for (Element* e : captionButtons_) {
    auto* b = static_cast<CaptionButton*>(e);
    // Slot 0 close, 1 maximise, 2 minimise; a kind without a button keeps the default width.
    int index = b->captionKind() == kCaptionClose ? 0 : b->captionKind() == kCaptionMaximise ? 1 : 2;
    widths[index] = b->PreferredWidth();
  }
  for (const CaptionButtonPlace& place :
       dui::LayoutCaptionButtons(buffer_.width(), borderInset_, captionHeight_, captionKinds_, widths)) {
    for (Element* e : captionButtons_)
      if (static_cast<CaptionButton*>(e)->captionKind() == place.kind) e->rect = place.rect;
  }
}

const Theme* Host::theme() const {
  // The host's own theme first, else the engine's default, which may be null.
  if (ownTheme_) return ownTheme_.get();
  return Engine().defaultTheme.get();
}

const ThemePart* Host::Part(const char* name) const {
  const Theme* t = theme();
  return t ? t->Part(name) : nullptr;
}

Host::Use::Use(Host* host) : host_(host) { ++host_->uses_; }

Host::Use::~Use() {
  // Deletion waits for both: the window destroyed and no Use left on the stack.
  if (--host_->uses_ == 0 && host_->destroyed_) delete host_;
}

Host::Batch::Batch(Host* host) : use_(host), host_(host) { ++host_->batches_; }

Host::Batch::~Batch() {
  // Only the outermost batch draws, and only when no message is being handled, since Proc flushes
  // at the message's end; the Flush runs before the member Use ends, so the host is still alive.
  if (--host_->batches_ == 0 && host_->handling_ == 0) host_->Flush();
}

LRESULT CALLBACK Host::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Host* h = From(hwnd);
  if (!h) return DefWindowProcW(hwnd, message, wParam, lParam);
  // The Use keeps the host alive even when WM_NCDESTROY marks it destroyed inside Handle.
  Use use(h);
  // Batches ending inside Handle see this count and leave the drawing to the Flush below.
  ++h->handling_;
  LRESULT result = h->Handle(message, wParam, lParam);
  --h->handling_;
  h->Flush();
  return result;
}

LRESULT Host::PassOn(UINT message, WPARAM wParam, LPARAM lParam) {
  // A window bound without a previous procedure falls back to the default one.
  if (!oldProc_) return DefWindowProcW(hwnd_, message, wParam, lParam);
  return CallWindowProcW(oldProc_, hwnd_, message, wParam, lParam);
}

LRESULT Host::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      // Reporting the background erased keeps the system from painting over the buffer's image.
      return 1;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_NCHITTEST:
      // The kit draws the caption, so it says where it is: a minimised window is all caption, as
      // the system's own are, so that a double click on it restores it where no taskbar does.
      if (IsIconic(hwnd_)) return HTCAPTION;
      break;
    case WM_WINDOWPOSCHANGED:
      return OnWindowPosChanged(wParam, lParam);
    case WM_SIZE:
      return OnSize(wParam, lParam);
    case WM_SETTEXT:
    case WM_SETICON: {
      LRESULT r = PassOn(message, wParam, lParam);
      Invalidate();
      return r;
    }
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return OnMouse(message, wParam, lParam);
    case WM_CAPTURECHANGED:
      // A capture lost from outside tells the router to end its press.
      if (!releasing_) Run(router_.CaptureLost());
      break;
    case WM_KILLFOCUS:
      // -1 leaves no element focused.
      Focus(-1);
      break;
    case WM_SETCURSOR:
      // Only the client area takes the program's cursor; elsewhere the message passes on so the
      // system shows its own.
      if (LOWORD(lParam) == HTCLIENT && Engine().normalCursor) {
        SetCursor(Engine().normalCursor);
        return TRUE;
      }
      break;
    case WM_TIMER:
      if (OnTimer(wParam)) return 0;
      break;
    case WM_CLOSE:
      return OnClose(wParam, lParam);
    case WM_NCDESTROY:
      return OnNcDestroy(wParam, lParam);
    default:
      // The zero check keeps a failed registration from swallowing WM_NULL; lParam carries the run
      // and wParam its step.
      if (message == Engine().effectMessage && message != 0) {
        effects_.OnStep(reinterpret_cast<OpeningRun*>(lParam), wParam);
        return 0;
      }
      break;
  }
  return PassOn(message, wParam, lParam);
}

void Host::OnPaint() {
  // A layered window shows what was presented; the end of this message presents what is marked.
  bool layered = (GetWindowLongW(hwnd_, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  // Only a non-layered window is drawn here; a layered one shows what was presented.
  if (!layered && dirty_) Render(dirtyArea_);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  if (!layered) buffer_.CopyTo(dc);
  EndPaint(hwnd_, &ps);
}

LRESULT Host::OnWindowPosChanged(WPARAM wParam, LPARAM lParam) {
  LRESULT r = PassOn(WM_WINDOWPOSCHANGED, wParam, lParam);
  UINT flags = reinterpret_cast<const WINDOWPOS*>(lParam)->flags;
  // A show or a size change means the whole window must be presented next time.
  if ((flags & SWP_SHOWWINDOW) || !(flags & SWP_NOSIZE)) presentWhole_ = true;
  return r;
}

LRESULT Host::OnSize(WPARAM wParam, LPARAM lParam) {
  LRESULT r = PassOn(WM_SIZE, wParam, lParam);
  SIZE old{buffer_.width(), buffer_.height()};
  EnsureBuffer();
  // The first show reports the size the window had all along.
  if (buffer_.width() != old.cx || buffer_.height() != old.cy) {
    LayoutCaptionButtons();
    Invalidate();
  }
  return r;
}

bool Host::OnTimer(WPARAM id) {
  for (auto& e : elements_) {
    // Timers with ids of no element pass on to the old procedure.
    if (UINT_PTR(e->id()) == id) {
      e->OnTimer();
      return true;
    }
  }
  return false;
}

LRESULT Host::OnNcDestroy(WPARAM wParam, LPARAM lParam) {
  // Order: effects stop, timers die and elements retire, the old procedure goes back, and only
  // then is the host marked destroyed.
  effects_.AbortOpening();
  for (auto& e : elements_) {
    KillTimer(hwnd_, UINT_PTR(e->id()));
    e->Retire();
  }
  Detach();
  // The old procedure still gets WM_NCDESTROY to clean up its own state.
  LRESULT r = PassOn(WM_NCDESTROY, wParam, lParam);
  destroyed_ = true;  // deleted when the last Use on the stack ends
  return r;
}

int Host::SetBorderInset(int flag, bool given) {
  if (given) {
    // Any non-zero flag means a one-pixel inset; the caption buttons move with it.
    borderInset_ = flag ? 1 : 0;
    LayoutCaptionButtons();
    Invalidate();
  }
  return borderInset_;
}

int Host::SetAlpha(int alpha, bool given) {
  if (!given) return alpha_;
  // -1 stays opaque; other values are clamped: 300 gives 255, -5 gives 0.
  alpha_ = alpha == -1 ? -1 : std::clamp(alpha, 0, 255);
  if (alpha_ != -1) {
    MakeLayered();
  } else {
    // Without the layered style the window is drawn again through WM_PAINT.
    SetWindowLongW(hwnd_, GWL_EXSTYLE, GetWindowLongW(hwnd_, GWL_EXSTYLE) & ~WS_EX_LAYERED);
  }
  Invalidate();
  return alpha_;
}

void Host::MakeLayered() {
  // A host made layered while opaque draws at full alpha 255.
  if (alpha_ == -1) alpha_ = 255;
  // Per-pixel alpha shows the whole image; a region would cut it.
  SetWindowRgn(hwnd_, nullptr, TRUE);
  LONG ex = GetWindowLongW(hwnd_, GWL_EXSTYLE);
  if (!(ex & WS_EX_LAYERED)) SetWindowLongW(hwnd_, GWL_EXSTYLE, ex | WS_EX_LAYERED);
}

void Host::Describe(DuiWindowInfo* info) const {
  info->layered = (GetWindowLongW(hwnd_, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  info->alpha = alpha_;
  info->borderInset = borderInset_;
  info->cornerRadius = frame_.cornerRadius;
  info->moveByBackground = moveByBackground_;
  info->aeroKept = aeroKept_;
  info->captionHeight = captionHeight_;
  info->captionButtonCount = int32_t(captionButtons_.size());
  info->elementCount = int32_t(elements_.size());
  info->hasOwnTheme = ownTheme_ != nullptr;
  info->effectRunning = effects_.running();
  info->renders = renders_;
  info->background = frame_.background;
  // At most three buttons are reported, in the order they were added.
  for (size_t i = 0; i < captionButtons_.size() && i < 3; ++i) {
    info->captionButtonRects[i] = captionButtons_[i]->rect;
    info->captionButtonKinds[i] = static_cast<CaptionButton*>(captionButtons_[i])->captionKind();
  }
}

}  // namespace dui
