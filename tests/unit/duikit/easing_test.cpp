// The animation timeline's curve 3 and the linear curves.
#include <gtest/gtest.h>

#include "platform/duikit/easing.h"

namespace {

using duikit::EaseCurve;

struct Point {
  double t, expected, tolerance;
};

TEST(EasingCurve3, PassesThroughItsFixedPoints) {
  const Point points[] = {
      {0.0, 0.0, 1e-9},
      {1.0, 100.0, 1e-9},
      {0.75, 99.0, 0.6},
      {0.9, 100.4, 0.15},
  };
  for (const Point& p : points) EXPECT_NEAR(EaseCurve(3, p.t), p.expected, p.tolerance) << "t=" << p.t;
}

TEST(EasingCurve3, PeaksNearEightPercentAboveTheEndNearT058) {
  double best = -1, bestT = 0;
  for (int i = 0; i <= 1000; ++i) {
    double t = i / 1000.0, v = EaseCurve(3, t);
    if (v > best) best = v, bestT = t;
  }
  EXPECT_NEAR(best, 108.0, 0.8);
  EXPECT_NEAR(bestT, 0.58, 0.03);
}

TEST(EasingCurve3, CrossesOneHundredBeforeThePeakAndSwingsBack) {
  // Rising through 100 somewhere before 0.58, below 100 again at 0.75, above it at 0.9.
  double firstAbove = -1;
  for (int i = 0; i <= 580; ++i)
    if (EaseCurve(3, i / 1000.0) > 100.0) {
      firstAbove = i / 1000.0;
      break;
    }
  EXPECT_GT(firstAbove, 0.2);
  EXPECT_LT(firstAbove, 0.58);
  EXPECT_LT(EaseCurve(3, 0.75), 100.0);
  EXPECT_GT(EaseCurve(3, 0.9), 100.0);
}

TEST(EasingCurve3, ClampsOutsideTheUnitIntervalWithTolerance) {
  const Point points[] = {
      {-0.5, 0.0, 1e-9}, {-1e-6, 0.0, 1e-9}, {1.5, 100.0, 1e-9}, {1.000001, 100.0, 1e-9}, {2.0, 100.0, 1e-9},
  };
  for (const Point& p : points) EXPECT_NEAR(EaseCurve(3, p.t), p.expected, p.tolerance) << "t=" << p.t;
  // Within the tolerance the value is not clamped but stays finite and close to the ends.
  EXPECT_NEAR(EaseCurve(3, -5e-8), 0.0, 1e-4);
  EXPECT_NEAR(EaseCurve(3, 1 + 5e-8), 100.0, 1e-3);
}

TEST(EasingOtherCurves, AreLinear) {
  for (int curve : {0, 1, 2, 14})
    for (double t : {0.0, 0.25, 0.5, 1.0}) EXPECT_NEAR(EaseCurve(curve, t), 100.0 * t, 1e-9) << curve << " " << t;
}

}  // namespace
