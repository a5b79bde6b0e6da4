// Frames drawn into the transition image, read back pixel by pixel.
#include <gtest/gtest.h>

#include "platform/skinkit/frame_painter.h"
#include "platform/skinkit/skinkit.h"
#include "platform/skinkit/surface_bitmap.h"

namespace skinkit {
namespace {

// Tests FramePainter, which draws transition frames of an opaque 307 by 227 source image into a
// DIB surface. Each frame is painted into the same target, read back as a Bitmap and examined.
// OpaqueRun and OpaqueColumns find the fully opaque pixels in a column and the first and last
// columns holding any, which gives the trapezoid of a turn frame. Flat frames are checked by
// sampling alpha inside and outside their rectangle.
constexpr int kW = 307, kH = 227;
constexpr Pixel kOpaque = 0xFF336699;

struct Column {
  int top = -1, height = 0;
};

// Counts every pixel of alpha 255 in column x and keeps the first row where one appears. The count
// is not limited to one contiguous run.
Column OpaqueRun(const Bitmap& b, int x) {
  Column c;
  for (int y = 0; y < b.height; ++y) {
    if (PixelAlpha(b.At(x, y)) == 255) {
      if (c.top < 0) c.top = y;
      ++c.height;
    }
  }
  return c;
}

std::pair<int, int> OpaqueColumns(const Bitmap& b) {
  int first = -1, last = -1;
  for (int x = 0; x < b.width; ++x) {
    if (OpaqueRun(b, x).height > 0) {
      if (first < 0) first = x;
      last = x;
    }
  }
  return {first, last};
}

class FramePainterTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(painter.Create(Bitmap(kW, kH, kOpaque)));
    ASSERT_TRUE(target.Resize(kW, kH));
  }
  Bitmap Paint(const Frame& frame) {
    painter.Paint(frame, target);
    return ToBitmap(target);
  }
  FramePainter painter;
  gdi::DibSurface target;
};

TEST_F(FramePainterTest, TurnsDrawTheirTrapezoids) {
  struct Row {
    int effect, mode, leftEdge, turned, leftHeight, rightHeight;
  };
  const Row rows[] = {
      {kEffectTurnIn, 1, 101, 105, 171, 227},  {kEffectTurnIn, 1, 36, 235, 189, 227},
      {kEffectTurnIn, 1, 0, 307, 227, 227},    {kEffectTurnAway, 2, 5, 296, 227, 213},
      {kEffectTurnAway, 2, 140, 26, 227, 171},
  };
  // Picks the frame of the plan whose turned width matches the row, with the last match winning.
  // For the first row the opaque span is columns 101 to 205. Its left column holds 171 rows
  // starting at (227 - 171) / 2 = 28.
  for (const Row& r : rows) {
    auto plan = PlanTransition(r.effect, static_cast<TransitionMode>(r.mode), kW, kH);
    const Frame* frame = nullptr;
    for (const Frame& f : plan->frames) {
      if (TurnWidth(kW, f.turn.angle) == r.turned) frame = &f;
    }
    ASSERT_NE(frame, nullptr);
    SCOPED_TRACE(frame->turn.angle);
    Bitmap b = Paint(*frame);
    auto [first, last] = OpaqueColumns(b);
    EXPECT_EQ(first, r.leftEdge);
    EXPECT_EQ(last, r.leftEdge + r.turned - 1);
    EXPECT_EQ(OpaqueRun(b, first).height, r.leftHeight);
    EXPECT_EQ(OpaqueRun(b, first).top, (kH - r.leftHeight) / 2);
    EXPECT_EQ(OpaqueRun(b, last).height, r.rightHeight);
    EXPECT_EQ(b.At(first, OpaqueRun(b, first).top), kOpaque);  // full opacity, colour kept
  }
}

TEST_F(FramePainterTest, FlatFramesDrawAtTheirRectangleAndOpacity) {
  struct Case {
    FlatFrame frame;
    POINT inside, outside;
    int alpha;
  };
  // The first rectangle of a FlatFrame places the image and the number is its alpha. A tolerance
  // of 1 allows for rounding, and an outside point of -1, -1 skips the outside check.
  const Rect whole{0, 0, kW, kH};
  const Case cases[] = {
      {{whole, whole, 42}, {150, 100}, {-1, -1}, 42},
      {{whole, whole, 255}, {0, 0}, {-1, -1}, 255},
      {{{101, 101, 105, 25}, whole, 50}, {101, 101}, {100, 100}, 50},
      {{{0, 76, kW, 75}, whole, 76}, {10, 76}, {10, 75}, 76},
      {{{0, -100, kW, kH}, whole, 255}, {5, 126}, {5, 127}, 255},  // slid up, clipped
  };
  for (const Case& c : cases) {
    Frame f;
    f.flat = c.frame;
    Bitmap b = Paint(f);
    EXPECT_NEAR(PixelAlpha(b.At(c.inside.x, c.inside.y)), c.alpha, 1);
    if (c.outside.x >= 0) {
      EXPECT_EQ(b.At(c.outside.x, c.outside.y), 0u);
    }
  }
}

TEST_F(FramePainterTest, EveryFrameStartsFromATransparentImage) {
  auto zoom = PlanTransition(kEffectZoomIn, TransitionMode::kShow, kW, kH);
  // A fully opaque frame is painted first. The zoom's first frame, which has a negative height,
  // must then leave every pixel 0, so the target is cleared before each paint.
  Paint(Frame{false, FlatFrame{{0, 0, kW, kH}, {0, 0, kW, kH}, 255}, {}});
  Bitmap first = Paint(zoom->frames[0]);  // a rectangle of negative height
  for (Pixel p : first.pixels) ASSERT_EQ(p, 0u);
}

}  // namespace
}  // namespace skinkit
