/*
 * Random numbers come from a linear congruential generator whose state is per thread. Seeding
 * takes the given value or a clock seed with a shifting offset. A thread that never seeded draws
 * from a zero state.
 */
#include <algorithm>
#include <cstdlib>

#include "platform/runtime/random_generator.h"

using namespace rt;

namespace {
// Caps the span so that span + 1 stays within int32_t: bounds 0 and INT32_MAX give 2147483647,
// capped to this.
constexpr int32_t kLargestSpan = 2147483646;

thread_local uint32_t tState;  // one generator per thread
uint32_t gSeedOffset;          // seeding happens on the UI thread only
}  // namespace

uint32_t rt::AdvanceRandomState(uint32_t state) { return state * 214013u + 2531011u; }

int32_t rt::RandomOutput(uint32_t state) { return static_cast<int32_t>((state >> 16) & 0x7FFF); }

uint32_t rt::SeedFromClock(uint32_t ticks, uint32_t& offset) {
  const uint32_t seed = ticks + offset;
  // Ticks 1000 with offset 0 give seed 1000 and raise the offset by 1000 % 256 + 100 = 332.
  offset += seed % 256 + 100;
  return seed;
}

int32_t rt::NumberInRange(RtOptionalInt low, RtOptionalInt high, uint32_t& state) {
  // Negative bounds count as 0.
  int32_t lo = std::max(low.given ? low.value : 0, 0);
  int32_t hi = std::max(high.given ? high.value : INT32_MAX, 0);
  if (lo > hi) std::swap(lo, hi);
  if (lo == hi) return lo;
  const int32_t span = std::min(hi - lo, kLargestSpan);
  state = AdvanceRandomState(state);
  // Low 1, high 6: span 5, so the result is 1 plus the output modulo 6, from 1 to 6.
  return lo + std::abs(RandomOutput(state)) % (span + 1);
}

void RtSetRandomSeed(RtOptionalInt seed) {
  tState = seed.given ? static_cast<uint32_t>(seed.value) : SeedFromClock(GetTickCount(), gSeedOffset);
}

int32_t RtRandomNumber(RtOptionalInt low, RtOptionalInt high) { return NumberInRange(low, high, tState); }
