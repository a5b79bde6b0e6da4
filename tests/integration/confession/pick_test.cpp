// The program's pure choices: where "不行" may jump, and which transition a stored picture selects.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "confession/handlers.h"
#include "resources/embedded.h"

namespace {

// One start position of "不行" with the two ranges its next top may fall in, checked over many
// random draws.
struct DodgeCase {
  int32_t top;
  int32_t lowestUp, highestUp;      // acceptable upward range, empty when lowestUp > highestUp
  int32_t lowestDown, highestDown;  // acceptable downward range
};

TEST(PickDodgeTop, StaysInAcceptableRangesForEveryKindOfTop) {
  // From top 100 the button may go up to 1..99 or down to 206..275, at least 106 below. From 169
  // down leaves only 275. From 170 the down range would start at 276, past 275, so it is written
  // empty as 1..0.
  const DodgeCase cases[] = {
      {1, 1, 0, 107, 275},  // at the top: down only, by at least 106
      {2, 1, 1, 108, 275},     {100, 1, 99, 206, 275},
      {169, 1, 168, 275, 275}, {170, 1, 169, 1, 0},  // from here on: up only
      {208, 1, 207, 1, 0},                           // where the button starts
      {275, 1, 274, 1, 0},
  };
  for (const DodgeCase& c : cases) {
    // Indexed by top, 1..275, so slot 0 is never used.
    std::vector<bool> seen(276, false);
    // PickDodgeTop is random: 2000 draws make both directions all but certain to appear where both
    // are allowed.
    for (int i = 0; i < 2000; ++i) {
      const int32_t next = PickDodgeTop(c.top);
      const bool up = next >= c.lowestUp && next <= c.highestUp;
      const bool down = next >= c.lowestDown && next <= c.highestDown;
      ASSERT_TRUE(up || down) << "from " << c.top << " to " << next;
      ASSERT_NE(next, c.top);
      seen[next] = true;
    }
    // Both directions really occur where both are allowed.
    if (c.lowestUp <= c.highestUp && c.lowestDown <= c.highestDown) {
      bool sawUp = false, sawDown = false;
      for (int32_t t = 1; t <= 275; ++t) {
        if (!seen[t]) continue;
        (t < c.top ? sawUp : sawDown) = true;
      }
      EXPECT_TRUE(sawUp && sawDown) << "from " << c.top;
    }
  }
}

RtByteSet MakeByteSet(const uint8_t* bytes, int32_t length) {
  // Static, so every returned block stays valid for the rest of the process. Each call appends a
  // fresh header {1, length} followed by the bytes.
  static std::vector<std::vector<uint8_t>> keep;
  keep.emplace_back(8 + length);
  std::vector<uint8_t>& block = keep.back();
  const int32_t header[2] = {1, length};
  memcpy(block.data(), header, 8);
  if (length > 0) memcpy(block.data() + 8, bytes, length);
  return block.data();
}

// Rebuilds the icon's bytes in a new block, so the match cannot rest on the pointer being the
// embedded one.
RtByteSet CopyOf(uint8_t* icon) { return MakeByteSet(RtByteSetBytes(icon), RtByteSetLength(icon)); }

TEST(PickAnswerEffect, SelectsByExactBytesInIconOrder) {
  struct Case {
    const char* what;
    RtByteSet picture;
    bool matches;
    int32_t opening, closing;
  };
  // Same 142-byte length as icon 2, with one bit of its last byte flipped: only a byte-exact
  // comparison rejects it.
  std::vector<uint8_t> changed(RtByteSetBytes(kSelectorIcon2), RtByteSetBytes(kSelectorIcon2) + 142);
  changed.back() ^= 1;
  const Case cases[] = {
      {"icon 1", CopyOf(kSelectorIcon1), true, -12, -12},
      {"icon 2", CopyOf(kSelectorIcon2), true, -13, -14},
      {"icon 3", CopyOf(kSelectorIcon3), true, -1, -2},
      {"empty", nullptr, false, 0, 0},
      {"142 bytes, last one changed", MakeByteSet(changed.data(), 142), false, 0, 0},
      {"header only", MakeByteSet(nullptr, 0), false, 0, 0},
  };
  for (const Case& c : cases) {
    int32_t opening = 0, closing = 0;
    EXPECT_EQ(PickAnswerEffect(c.picture, EffectColumn::kOpening, &opening), c.matches) << c.what;
    EXPECT_EQ(PickAnswerEffect(c.picture, EffectColumn::kClosing, &closing), c.matches) << c.what;
    if (c.matches) {
      EXPECT_EQ(opening, c.opening) << c.what;
      EXPECT_EQ(closing, c.closing) << c.what;
    }
  }
}

// With lengths 127, 142 and 103, no picture can equal two icons byte for byte.
TEST(SelectorIcons, DifferInLengthSoAPictureMatchesAtMostOne) {
  EXPECT_EQ(RtByteSetLength(kSelectorIcon1), 127);
  EXPECT_EQ(RtByteSetLength(kSelectorIcon2), 142);
  EXPECT_EQ(RtByteSetLength(kSelectorIcon3), 103);
}

}  // namespace
