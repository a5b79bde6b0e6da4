/*
 * Clamps progress to 0..1 beyond a small tolerance, then maps it to 0..100, linearly or, for curve
 * 3, by a damped overshooting sine.
 */
#include "platform/duikit/easing.h"

#include <cmath>

namespace duikit {

namespace {
constexpr double kTolerance = 1e-7;
constexpr double kPi = 3.1415926535;
}  // namespace

double EaseCurve(int32_t curve, double t) {
  if (t < -kTolerance) t = 0;
  if (t > 1 + kTolerance) t = 1;
  if (curve != 3) return 100.0 * t;
  double rest = 1.0 - t;
  double f =
      (t + std::sin(kPi * t * (2.5 * t * t * t + 0.2)) * std::pow(rest < 0 ? 0 : rest, 2.2)) * (1.0 + 1.2 * rest);
  return 100.0 * f;
}

}  // namespace duikit
