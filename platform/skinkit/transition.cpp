/*
 * Runs one transition on a real window. RunTransition resolves a random effect, asks
 * PlanTransition for the frames and TransitionSteps for their order, then walks the steps: it
 * paints each frame with FramePainter into a scratch DibSurface and presents it with per-pixel
 * alpha. A LayeredSession lives through the walk. It makes the window layered, takes off its shape
 * region, and on destruction puts back the style, the attributes and the region, then redraws.
 * Dispatch steps can run any handler, so every step first checks that the window still exists.
 */
#include "platform/skinkit/transition.h"

#include "platform/common/dib_surface.h"
#include "platform/skinkit/frame_painter.h"
#include "platform/skinkit/host_callback.h"
#include "platform/skinkit/skinkit.h"
#include "platform/skinkit/transition_steps.h"

namespace skinkit {
namespace {

// The window's state that a transition changes and puts back.
class LayeredSession {
 public:
  explicit LayeredSession(HWND window) : window_(window) {
    exStyle_ = GetWindowLongPtrW(window, GWL_EXSTYLE);
    wasLayered_ = (exStyle_ & WS_EX_LAYERED) != 0;
    if (wasLayered_) {
      // The attribute opacity is kept so that frames are presented at the window's overall
      // opacity; without an alpha attribute it counts as full.
      hadAttributes_ = GetLayeredWindowAttributes(window, &key_, &opacity_, &flags_) != FALSE;
      if (!hadAttributes_ || !(flags_ & LWA_ALPHA)) opacity_ = 255;
    }
    // The window's shape region would clip frames that reach its corners; the per-pixel alpha
    // carries the shape meanwhile.
    region_ = CreateRectRgn(0, 0, 0, 0);
    // GetWindowRgn returns ERROR for a window without a region, and then there is nothing to put
    // back.
    if (GetWindowRgn(window, region_) == ERROR) {
      DeleteObject(region_);
      region_ = nullptr;
    } else {
      // GetWindowRgn copied the region into region_, so region_ survives the system dropping the
      // window's own region here.
      SetWindowRgn(window, nullptr, FALSE);
    }
    // A window that was not layered gets the style only for the session; the destructor takes it
    // off again.
    if (!wasLayered_) {
      SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle_ | WS_EX_LAYERED);
    } else if (hadAttributes_) {
      // UpdateLayeredWindow fails on a window layered by attributes until it is layered afresh.
      SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle_ & ~WS_EX_LAYERED);
      SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle_);
    }
  }
  LayeredSession(const LayeredSession&) = delete;
  LayeredSession& operator=(const LayeredSession&) = delete;

  ~LayeredSession() {
    // The window was destroyed while messages were dispatched: only the copied region is freed,
    // since there is nothing left to restore.
    if (!IsWindow(window_)) {
      if (region_ != nullptr) DeleteObject(region_);
      return;
    }
    if (!wasLayered_) {
      SetWindowLongPtrW(window_, GWL_EXSTYLE, GetWindowLongPtrW(window_, GWL_EXSTYLE) & ~WS_EX_LAYERED);
    } else if (hadAttributes_) {
      LONG_PTR style = GetWindowLongPtrW(window_, GWL_EXSTYLE);
      SetWindowLongPtrW(window_, GWL_EXSTYLE, style & ~WS_EX_LAYERED);
      SetWindowLongPtrW(window_, GWL_EXSTYLE, style);
      // The style toggle above ends the per-pixel presenting; the attributes then bring back the
      // original key, opacity and flags.
      SetLayeredWindowAttributes(window_, key_, opacity_, flags_);
    }
    if (region_ != nullptr) SetWindowRgn(window_, region_, FALSE);  // the window owns it now
    // RDW_UPDATENOW repaints at once, so the restored painting replaces the last presented frame
    // without waiting for the message loop.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }

  BYTE opacity() const { return opacity_; }

 private:
  HWND window_;
  LONG_PTR exStyle_ = 0;
  bool wasLayered_ = false;
  bool hadAttributes_ = false;
  COLORREF key_ = 0;
  BYTE opacity_ = 255;
  DWORD flags_ = 0;
  HRGN region_ = nullptr;
};

}  // namespace

int32_t RunTransition(HWND window, const Bitmap& ownImage, int32_t effect, TransitionMode mode) {
  const int w = ownImage.width, h = ownImage.height;
  if (!IsWindow(window) || w < 1 || h < 1) return 0;
  // PickRandomEffect yields only -1 to -12, so a random effect is never a turn.
  if (effect == kEffectRandom) effect = PickRandomEffect(GetTickCount());
  // Other codes would be the address of a caller's routine: never jump to a number.
  const auto plan = PlanTransition(effect, mode, w, h);
  if (!plan) return 0;

  FramePainter painter;
  gdi::DibSurface image;
  // The painter holds the window's own image, and `image` is the target that each frame is drawn
  // into.
  if (!painter.Create(ownImage) || !image.Resize(w, h)) return 0;

  // The session starts only after everything that can fail, so the early returns leave the window
  // untouched.
  LayeredSession session(window);
  for (const Step& step : TransitionSteps(*plan, mode)) {
    if (!IsWindow(window)) break;  // destroyed by a message dispatched between frames
    switch (step.kind) {
      case StepKind::kPresentBlank:
        image.Clear();
        image.PresentLayered(window, nullptr, session.opacity());
        break;
      case StepKind::kPresentFrame:
        painter.Paint(plan->frames[step.frame], image);
        image.PresentLayered(window, nullptr, session.opacity());
        break;
      case StepKind::kShow:
        ShowWindowAsync(window, SW_SHOWNA);
        break;
      case StepKind::kDispatch:
        DispatchPending();
        break;
      case StepKind::kSleep:
        Sleep(kFrameDelayMs);
        break;
      case StepKind::kMoveAway:
        // Puts the window's top-left corner 100 pixels past the screen's bottom-right corner; the
        // steps never hide the window itself.
        SetWindowPos(window, nullptr, GetSystemMetrics(SM_CXSCREEN) + kMoveAwayMargin,
                     GetSystemMetrics(SM_CYSCREEN) + kMoveAwayMargin, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
      case StepKind::kPresentOwn:
        // The last step presents the full own image, so the layered window ends holding its normal
        // picture, on screen after a show and beyond the corner after a hide.
        painter.own().PresentLayered(window, nullptr, session.opacity());
        break;
    }
  }
  // Every path returns 0.
  return 0;
}

}  // namespace skinkit
