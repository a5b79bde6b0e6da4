// The frames of the window transitions as plain values: which part of the window's own image is
// drawn where and how opaque, or, for the turns, at which angle. No window is involved.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/skinkit/rect.h"

namespace skinkit {

enum class TransitionMode { kShow = 1, kHide = 2 };

// The source rectangle of the window's own image, scaled into `dest`, at opacity / 255. A dest
// without a positive width and height draws nothing.
struct FlatFrame {
  Rect dest;
  Rect source;
  int opacity = 255;
};

// A three-dimensional turn about the vertical centre line at `angle` degrees (0 faces the viewer).
struct TurnFrame {
  int angle = 0;
  bool leftEdgeFar = false;  // which edge is the farther one, and so the shorter
};

struct Frame {
  bool isTurn = false;
  FlatFrame flat;
  TurnFrame turn;
};

// When show mode shows the window: before the first frame (fully transparent), or right after
// presenting the first frame once, which the frames then present again.
enum class ShowMoment { kBeforeFirstFrame, kAfterFirstFrame };

struct TransitionPlan {
  ShowMoment showMoment = ShowMoment::kBeforeFirstFrame;
  bool dispatchAfterSleep = false;  // messages are dispatched again after each frame's sleep
  std::vector<Frame> frames;
};

// The plan of `effect` (kEffectZoomIn to kEffectTurnAway) for a window of w x h; nullopt for any
// other effect code. Appearing effects (odd codes, and the fade) run forwards in show mode;
// disappearing ones (even codes, and the fade) run forwards in hide mode; each plays its frames in
// reverse order in the other mode.
std::optional<TransitionPlan> PlanTransition(int effect, TransitionMode mode, int w, int h);

// `frame` limited to a w x h target, with its source cut in proportion; a frame that lies
// wholly outside comes back with an empty dest.
FlatFrame ClipFrame(const FlatFrame& frame, int w, int h);

// w' of a turn: the width of the window seen at `angle` degrees.
int TurnWidth(int w, int angle);

// One column copy of a turn: column sourceX of the w' x h picture goes to x, y, stretched to
// `height` rows.
struct TurnColumn {
  int sourceX, x, y, height;
};
std::vector<TurnColumn> TurnColumns(int w, int h, const TurnFrame& frame);

// One of -1 to -12 for kEffectRandom, from a generator seeded with `seed`.
int PickRandomEffect(uint32_t seed);

}  // namespace skinkit
