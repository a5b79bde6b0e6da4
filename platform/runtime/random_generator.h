// The arithmetic of the run time's random numbers, kept apart from the clock and the per-thread state.
#pragma once

#include "platform/runtime/runtime.h"

// The run time's internals, behind runtime.h.
namespace rt {

// One step of the linear congruential generator.
uint32_t AdvanceRandomState(uint32_t state);
// Bits 16 to 30 of a state: 0 to 32,767.
int32_t RandomOutput(uint32_t state);
// A seed from the millisecond count; `offset` grows with every call so that seedings within one
// millisecond still differ.
uint32_t SeedFromClock(uint32_t ticks, uint32_t& offset);
// A number in [low, high], advancing `state` unless the bounds are equal.
int32_t NumberInRange(RtOptionalInt low, RtOptionalInt high, uint32_t& state);

}  // namespace rt
