// The animation timeline's easing curves: the eased value of progress t, 0 at t = 0 and 100 at
// t = 1. Curve 3 swings past 100 and back; the others are linear.
#pragma once

#include <cstdint>

namespace duikit {

double EaseCurve(int32_t curve, double t);

}  // namespace duikit
