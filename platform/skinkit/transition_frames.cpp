/*
 * Computes the frames of the transitions as plain rectangles, opacities and turn angles for a w x
 * h window image. PlanTransition picks a generator for the effect code. It then reverses the list
 * when the effect's direction (odd codes appear, even codes disappear) does not match the mode;
 * the fade has separate in and out lists instead. ClipFrame cuts a flat frame to the target.
 * TurnWidth and TurnColumns break a turn frame into column copies, and PickRandomEffect draws a
 * code for kEffectRandom.
 */
#include "platform/skinkit/transition_frames.h"

#include <algorithm>
#include <cmath>

#include "platform/skinkit/skinkit.h"

namespace skinkit {
namespace {

constexpr double kPi = 3.1415926535;  // the value the turn's frame tables are computed with
constexpr int kSteps = 6;             // frames of the kit's own simple effects

Frame Flat(Rect dest, Rect source, int opacity) {
  Frame f;
  // The opacity is clamped to 0..255, so the generators may produce values slightly outside that
  // range.
  f.flat = FlatFrame{dest, source, std::clamp(opacity, 0, 255)};
  return f;
}

Frame Turn(int angle, bool leftEdgeFar) {
  Frame f;
  f.isTurn = true;
  f.turn = TurnFrame{angle, leftEdgeFar};
  return f;
}

// The largest step of a counting effect, never 0: a window under nine pixels would otherwise
// count forever.
int StepOf(int end) { return std::max(end / 6, 1); }

std::vector<Frame> TurnIn() {  // 70, 55, 40, 25, 10, 0
  std::vector<Frame> frames;
  int angle = 85;
  do {
    // The clamp makes the last frame exactly 0, facing the viewer, even though 85 is not a
    // multiple of 15.
    angle = std::max(angle - 15, 0);
    frames.push_back(Turn(angle, true));
  } while (angle > 0);
  return frames;
}

std::vector<Frame> TurnAway() {  // 15, 30, 45, 60, 75, 85
  std::vector<Frame> frames;
  int angle = 0;
  do {
    // Stops at 85 rather than 90, where the turned width would be about zero.
    angle = std::min(angle + 15, 85);
    frames.push_back(Turn(angle, false));
  } while (angle < 85);
  return frames;
}

std::vector<Frame> FadeIn(int w, int h) {  // 42 ... 252
  const Rect whole{0, 0, w, h};
  std::vector<Frame> frames;
  // 255 / 6 is 42: six frames of 42 up to 252, never full; the closing kPresentOwn step presents
  // the window fully opaque.
  for (int a = 255 / 6; a < 255; a += 255 / 6) frames.push_back(Flat(whole, whole, a));
  return frames;
}

std::vector<Frame> FadeOut(int w, int h) {  // 255 ... 3
  const Rect whole{0, 0, w, h};
  std::vector<Frame> frames;
  // Seven frames: 255, 213, 171, 129, 87, 45 and 3.
  for (int a = 255; a > 0; a -= 255 / 6) frames.push_back(Flat(whole, whole, a));
  return frames;
}

std::vector<Frame> ZoomIn(int w, int h) {
  // Example: 300 x 120 gives end 80 and step 13, and so six frames at p = 13, 26 ... 78, with
  // insets shrinking from 67 to 2 and opacity rising with p. A side under two pixels gives end 0:
  // a single frame with inset 0 at opacity 1.
  const int end = std::min(std::min(w, h) * 2 / 3, 255);  // trunc(x / 1.5) == 2x / 3 for x >= 0
  const int step = StepOf(end);
  std::vector<Frame> frames;
  int p = step;
  do {
    const int inset = std::max(end - p, 0);
    frames.push_back(Flat(Rect{inset, inset, w - 2 * inset, h - 2 * inset}, Rect{0, 0, w, h}, p));
    p += step;
  } while (p < end);
  return frames;
}

std::vector<Frame> SqueezeOut(int w, int h) {
  // The first frame, p = end, is the whole window at opacity end; each later frame keeps a band
  // centred on the horizontal centre line, whose height shrinks by 2 * step.
  const int end = std::min(h * 2 / 3, 255);
  const int step = StepOf(end);
  std::vector<Frame> frames;
  for (int p = end; p > 0; p -= step) {
    frames.push_back(Flat(Rect{0, end - p, w, h - 2 * end + 2 * p}, Rect{0, 0, w, h}, p));
  }
  return frames;
}

// The kit's own effects, kEffectWipeIn to kEffectPopIn: six frames k = 1..6 of simple moves, wipes
// and folds.
std::vector<Frame> Simple(int effect, int w, int h) {
  const Rect whole{0, 0, w, h};
  std::vector<Frame> frames;
  for (int k = 1; k <= kSteps; ++k) {
    // Integer steps: w = 100 gives dw = 16, 33, 50, 66, 83, 100, and fade runs 42, 85, 127, 170,
    // 212, 255.
    const int dw = w * k / kSteps, dh = h * k / kSteps, fade = 255 * k / kSteps;
    switch (effect) {
      case kEffectWipeIn:
        frames.push_back(Flat(Rect{0, 0, dw, h}, Rect{0, 0, dw, h}, 255));
        break;
      case kEffectWipeOut:
        frames.push_back(Flat(Rect{dw, 0, w - dw, h}, Rect{dw, 0, w - dw, h}, 255));
        break;
      case kEffectDropIn:
        // The top moves from -5h/6 up to 0, so the image slides down into place.
        frames.push_back(Flat(Rect{0, dh - h, w, h}, whole, fade));
        break;
      case kEffectRiseOut:
        frames.push_back(Flat(Rect{0, -dh, w, h}, whole, 255 - fade));
        break;
      case kEffectOpenVertical:
        // A band centred vertically that grows from h/6 to the full height, with the whole image
        // squeezed into it.
        frames.push_back(Flat(Rect{0, (h - dh) / 2, w, dh}, whole, 255));
        break;
      case kEffectCloseVertical:
        frames.push_back(Flat(Rect{0, dh / 2, w, h - dh}, whole, 255));
        break;
      case kEffectUnfold:
        frames.push_back(Flat(Rect{(w - dw) / 2, 0, dw, h}, whole, fade));
        break;
      case kEffectFold:
        frames.push_back(Flat(Rect{dw / 2, 0, w - dw, h}, whole, 255 - fade));
        break;
      case kEffectPopIn: {
        // Example: w = 300 at k = 1 gives ix = 12, about 4% a side; at k = 6 the frame is the
        // whole window.
        const int ix = w * (kSteps - k) / 120, iy = h * (kSteps - k) / 120;  // 5% a side at most
        frames.push_back(Flat(Rect{ix, iy, w - 2 * ix, h - 2 * iy}, whole, fade));
        break;
      }
    }
  }
  return frames;
}

}  // namespace

std::optional<TransitionPlan> PlanTransition(int effect, TransitionMode mode, int w, int h) {
  // Only -1 to -14 are planned; 0, positive codes and anything below -14 give nullopt.
  if (effect > kEffectZoomIn || effect < kEffectTurnAway) return std::nullopt;
  TransitionPlan plan;
  const bool show = mode == TransitionMode::kShow;
  if (effect == kEffectFade) {
    plan.frames = show ? FadeIn(w, h) : FadeOut(w, h);
  } else {
    // Odd magnitudes appear: -3 (wipe in) and -13 (turn in) are appearing, -4 and -14 are
    // disappearing.
    const bool appearing = (-effect) % 2 == 1;
    switch (effect) {
      case kEffectTurnIn:
        plan.frames = TurnIn();
        break;
      case kEffectTurnAway:
        plan.frames = TurnAway();
        break;
      case kEffectZoomIn:
        plan.frames = ZoomIn(w, h);
        break;
      case kEffectSqueezeOut:
        plan.frames = SqueezeOut(w, h);
        break;
      default:
        plan.frames = Simple(effect, w, h);
        break;
    }
    // Example: a wipe-in in hide mode plays its frames from k = 6 down to 1, so the visible strip
    // shrinks towards the left edge.
    if (appearing != show) std::reverse(plan.frames.begin(), plan.frames.end());
  }
  // The fade and the zoom show the window after their first frame and dispatch twice a frame.
  if (show && (effect == kEffectFade || effect == kEffectZoomIn)) {
    // TransitionSteps then presents frame 0 before showing the window and adds a second dispatch
    // after each sleep.
    plan.showMoment = ShowMoment::kAfterFirstFrame;
    plan.dispatchAfterSleep = true;
  }
  return plan;
}

FlatFrame ClipFrame(const FlatFrame& frame, int w, int h) {
  FlatFrame out = frame;
  const Rect& d = frame.dest;
  // An empty dest tells the painter there is nothing to draw.
  if (!d.Drawable() || !frame.source.Drawable()) {
    out.dest = Rect{};
    return out;
  }
  const int left = std::max(d.left, 0), top = std::max(d.top, 0);
  const int right = std::min(d.left + d.width, w), bottom = std::min(d.top + d.height, h);
  if (right <= left || bottom <= top) {
    out.dest = Rect{};
    return out;
  }
  // Source pixels per dest pixel. Example: dest {-50, 0, 200, 100}, source {0, 0, 100, 100} and w
  // = 120 give sx = 0.5, dest {0, 0, 120, 100} and source {25, 0, 60, 100}.
  const double sx = static_cast<double>(frame.source.width) / d.width;
  const double sy = static_cast<double>(frame.source.height) / d.height;
  auto at = [](double v) { return static_cast<int>(std::lround(v)); };
  const int srcLeft = frame.source.left + at((left - d.left) * sx);
  const int srcTop = frame.source.top + at((top - d.top) * sy);
  const int srcRight = frame.source.left + at((right - d.left) * sx);
  const int srcBottom = frame.source.top + at((bottom - d.top) * sy);
  out.dest = Rect{left, top, right - left, bottom - top};
  // At least one source pixel each way, so rounding never leaves the cut source undrawable.
  out.source = Rect{srcLeft, srcTop, std::max(srcRight - srcLeft, 1), std::max(srcBottom - srcTop, 1)};
  return out;
}

// Truncates: w = 200 gives 100 at 60 degrees and 17 at 85 degrees.
int TurnWidth(int w, int angle) { return static_cast<int>(std::trunc(w * std::cos(angle * kPi / 180.0))); }

std::vector<TurnColumn> TurnColumns(int w, int h, const TurnFrame& frame) {
  const double radians = frame.angle * kPi / 180.0;
  const int turned = TurnWidth(w, frame.angle);
  const double slope = std::tan(radians);
  std::vector<TurnColumn> columns;
  // One column per column of the turned width, placed so that the turned picture is centred at (w
  // - turned) / 2.
  for (int i = 1; i <= turned; ++i) {
    const int fromFullColumn = frame.leftEdgeFar ? turned - i + 1 : i - 1;
    // Rows lost at the top and at the bottom grow with the distance from the full-height edge.
    // Example: w = 200 at 60 degrees with leftEdgeFar gives turned 100; the leftmost column loses
    // 17 rows at each end, and the rightmost loses none.
    const int lost = static_cast<int>(std::trunc(fromFullColumn * slope / 10.0));
    const int x = static_cast<int>(std::trunc((w - turned) / 2.0 + i - 1));
    columns.push_back(TurnColumn{i - 1, x, lost, h - 2 * lost});
  }
  return columns;
}

int PickRandomEffect(uint32_t seed) {
  // The classic C library generator: small, and the same on every build.
  uint32_t state = seed * 214013u + 2531011u;
  // One generator step per seed, so each seed maps to exactly one effect; % 12 + 1, negated, gives
  // -1 to -12.
  return -static_cast<int>(((state >> 16) & 0x7fff) % 12 + 1);
}

}  // namespace skinkit
