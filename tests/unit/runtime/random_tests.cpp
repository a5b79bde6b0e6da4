#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/runtime/random_generator.h"

using namespace rt;

namespace {
constexpr RtOptionalInt Given(int32_t v) { return {v, 1}; }
constexpr RtOptionalInt kLeftOut{};

std::vector<int32_t> Draws(int32_t seed, int count) {
  RtSetRandomSeed(Given(seed));
  std::vector<int32_t> draws;
  for (int i = 0; i < count; ++i) draws.push_back(RtRandomNumber(Given(0), Given(32767)));
  return draws;
}

TEST(RandomNumbers, GivenSeedsGiveTheGeneratorsKnownSequences) {
  EXPECT_EQ(Draws(1, 5), (std::vector<int32_t>{41, 18467, 6334, 26500, 19169}));
  EXPECT_EQ(Draws(0, 5), (std::vector<int32_t>{38, 7719, 21238, 2437, 8855}));
  // The state is the seed's 32 bits.
  EXPECT_EQ(Draws(-1, 3), (std::vector<int32_t>{35, 29739, 3374}));
}

TEST(RandomNumbers, OutputIsBits16To30OfTheNewState) {
  // The step: state * 214013 + 2531011, modulo 2^32.
  EXPECT_EQ(AdvanceRandomState(1), 2745024u);
  EXPECT_EQ(AdvanceRandomState(0xFFFFFFFFu), 2316998u);
  EXPECT_EQ(RandomOutput(0xFFFFFFFFu), 0x7FFF);
  EXPECT_EQ(RandomOutput(0x80000000u), 0);
  EXPECT_EQ(RandomOutput(0x00010000u), 1);
}

struct RangeCase {
  RtOptionalInt low, high;
  uint32_t state;
  int32_t expected;
  bool draws;
};

TEST(RandomNumbers, BoundsRules) {
  // Outputs after one step: state 12345 -> 7584, state 7 -> 61; a number in [low, high] is
  // low + output % (high - low + 1).
  const RangeCase cases[] = {
      {Given(1), Given(275), 12345, 160, true},
      {Given(275), Given(1), 12345, 160, true},  // bounds put in order
      {kLeftOut, kLeftOut, 12345, 7584, true},   // 0 to 2,147,483,647
      {Given(-20), Given(3), 7, 1, true},        // a negative bound becomes 0
      {Given(3), Given(-20), 7, 1, true},
      {Given(10), Given(110), 7, 71, true},
      {Given(0), Given(INT32_MAX), 12345, 7584, true},  // span capped at 2,147,483,646
      {Given(5), Given(5), 7, 5, false},                // equal bounds: no draw
      {Given(-5), Given(-3), 7, 0, false},              // both become 0
      {kLeftOut, Given(0), 7, 0, false},
  };
  for (const RangeCase& c : cases) {
    uint32_t state = c.state;
    EXPECT_EQ(NumberInRange(c.low, c.high, state), c.expected)
        << "low " << c.low.value << "/" << c.low.given << " high " << c.high.value << "/" << c.high.given;
    EXPECT_EQ(state, c.draws ? AdvanceRandomState(c.state) : c.state);
  }
}

// Every output of the generator, 0 to 32,767, lands on 1 + output % 275: tops 1 to 43 come from
// 120 outputs each, 44 to 275 from 119 each, and nothing falls outside.
TEST(RandomNumbers, TheDodgeRangeTakesEveryOutputOnce) {
  // The state before a step that gives the state `next`: the step's multiplier is odd, so it
  // has an inverse modulo 2^32.
  uint32_t inverse = 1;
  for (int i = 0; i < 5; ++i) inverse *= 2u - 214013u * inverse;
  std::vector<int> hits(277, 0);
  for (uint32_t output = 0; output < 32768; ++output) {
    uint32_t state = ((output << 16) - 2531011u) * inverse;
    ASSERT_EQ(RandomOutput(AdvanceRandomState(state)), static_cast<int32_t>(output));
    const int32_t r = NumberInRange(Given(1), Given(275), state);
    ++hits[r >= 0 && r <= 275 ? r : 276];
  }
  EXPECT_EQ(hits[0], 0);
  EXPECT_EQ(hits[276], 0);
  for (int top = 1; top <= 275; ++top) EXPECT_EQ(hits[top], top <= 43 ? 120 : 119) << top;
}

struct SeedCase {
  uint32_t ticks, offset, seed, nextOffset;
};

TEST(RandomSeeding, SeedIsTicksPlusOffsetAndOffsetGrowsBySeedMod256Plus100) {
  const SeedCase cases[] = {
      {1000, 0, 1000, 332},                          // 1000 % 256 = 232
      {1000, 332, 1332, 484},                        // 1332 % 256 = 52
      {0xFFFFFFF0u, 0x20, 0x10, 0x20 + 0x10 + 100},  // the seed wraps
      {0x100, 0xFFFFFF00u, 0, 0xFFFFFF00u + 100},    // 0 % 256 = 0
      {0, 0xFFFFFFF0u, 0xFFFFFFF0u, 324},            // the offset wraps: 2^32 - 16 + 240 + 100
  };
  for (const SeedCase& c : cases) {
    uint32_t offset = c.offset;
    EXPECT_EQ(SeedFromClock(c.ticks, offset), c.seed) << c.ticks << " + " << c.offset;
    EXPECT_EQ(offset, c.nextOffset) << c.ticks << " + " << c.offset;
  }
}

TEST(RandomSeeding, SeedingsWithinOneMillisecondDiffer) {
  uint32_t offset = 0;
  uint32_t previousSeed = SeedFromClock(5000, offset);
  for (int i = 0; i < 1000; ++i) {
    const uint32_t before = offset;
    const uint32_t seed = SeedFromClock(5000, offset);
    ASSERT_NE(seed, previousSeed);
    ASSERT_GE(offset - before, 100u);
    ASSERT_LE(offset - before, 355u);
    // So does the first number drawn after each.
    ASSERT_NE(RandomOutput(AdvanceRandomState(seed)), RandomOutput(AdvanceRandomState(previousSeed)));
    previousSeed = seed;
  }
}

TEST(RandomSeeding, EachThreadHasAGeneratorOfItsOwn) {
  RtSetRandomSeed(Given(1));
  int32_t other = -1;
  std::thread([&other] {
    RtSetRandomSeed(Given(0));
    other = RtRandomNumber(Given(0), Given(32767));
  }).join();
  EXPECT_EQ(other, 38);
  EXPECT_EQ(RtRandomNumber(Given(0), Given(32767)), 41);
}
}  // namespace
