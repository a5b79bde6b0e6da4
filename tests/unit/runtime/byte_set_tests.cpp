/*
 * Tests the run time's byte-set and text helpers. A byte set is one block: an eight-byte header
 * whose 32-bit little-endian word at offset 4 holds the length, followed by the bytes, as
 * kFiveBytes lays out. Copies are new blocks released with RtFree. RtCompareBytes gives the sign
 * of the first differing unsigned byte within the given length, and ranks a null buffer below a
 * non-null one.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/runtime/runtime.h"

namespace {
// alignas(4) keeps the 32-bit header words aligned, as they would be in a heap block.
alignas(4) const uint8_t kFiveBytes[] = {1, 0, 0, 0, 5, 0, 0, 0, 'G', 'I', 'F', '8', '9'};
alignas(4) const uint8_t kEmptySet[] = {1, 0, 0, 0, 0, 0, 0, 0};

TEST(ByteSets, HeaderGivesLengthAndBytes) {
  // RtByteSet is a non-const pointer type, so the constant tables are cast before use.
  auto five = const_cast<RtByteSet>(kFiveBytes);
  EXPECT_EQ(RtByteSetLength(five), 5);
  EXPECT_EQ(RtByteSetBytes(five), kFiveBytes + 8);
  EXPECT_EQ(RtByteSetLength(const_cast<RtByteSet>(kEmptySet)), 0);
  // A null set reads as length 0 with no bytes.
  EXPECT_EQ(RtByteSetLength(nullptr), 0);
  EXPECT_EQ(RtByteSetBytes(nullptr), nullptr);
}

TEST(ByteSets, CopiesAreNewBlocksWithTheSameHeaderAndBytes) {
  RtByteSet copy = RtCopyByteSet(kFiveBytes);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, kFiveBytes);
  EXPECT_EQ(std::memcmp(copy, kFiveBytes, sizeof kFiveBytes), 0);
  RtFree(copy);

  RtByteSet empty = RtCopyByteSet(kEmptySet);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(std::memcmp(empty, kEmptySet, sizeof kEmptySet), 0);
  RtFree(empty);

  EXPECT_EQ(RtCopyByteSet(nullptr), nullptr);
}

TEST(ByteSets, TextCopiesKeepTheTerminatingZero) {
  const char* original = "同意不就可以啦 亲爱的 么么哒";
  RtText copy = RtCopyText(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, original);
  EXPECT_STREQ(copy, original);
  // The 13 Chinese characters take two GBK bytes each and the 2 spaces one byte each: 26 + 2 = 28.
  EXPECT_EQ(std::strlen(copy), 28u);  // GBK
  RtFree(copy);
  EXPECT_EQ(RtCopyText(nullptr), nullptr);
}

struct CompareCase {
  const char* a;
  const char* b;
  int32_t length;
  int32_t expected;
};

TEST(ByteSets, CompareBytesGivesTheSignOfTheFirstDifference) {
  // A length of zero or below compares nothing and gives 0. A null buffer sorts below any buffer,
  // and two nulls are equal.
  const CompareCase cases[] = {
      {"abcdef", "abcdef", 6, 0}, {"abcdef", "abcdeg", 6, -1}, {"abcdeg", "abcdef", 6, 1},
      {"xbcdef", "abcdef", 6, 1}, {"abcdef", "abcdeX", 5, 0},                           // only `length` bytes count
      {"abc", "xyz", 0, 0},       {"abc", "xyz", -4, 0},       {"\x80", "\x7f", 1, 1},  // bytes are unsigned
      {nullptr, "abc", 3, -1},    {"abc", nullptr, 3, 1},      {nullptr, nullptr, 3, 0},
  };
  for (const CompareCase& c : cases) {
    EXPECT_EQ(RtCompareBytes(c.a, c.b, c.length), c.expected)
        << (c.a ? c.a : "null") << " / " << (c.b ? c.b : "null") << " / " << c.length;
  }
  const char same[] = "same";
  EXPECT_EQ(RtCompareBytes(same, same, 4), 0);
}
}  // namespace
