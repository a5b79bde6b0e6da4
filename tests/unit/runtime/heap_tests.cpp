#include <gtest/gtest.h>

#include <cstring>

#include "platform/runtime/runtime.h"

namespace {
const char kEmbeddedText[] = "嵌入的常量";
alignas(4) uint8_t gEmbeddedBytes[] = {1, 0, 0, 0, 3, 0, 0, 0, 7, 8, 9};

TEST(Heap, BlocksComeZeroedFromTheProcessHeap) {
  for (int32_t size : {0, 1, 16, 4096, 1 << 20}) {
    auto block = static_cast<uint8_t*>(RtAllocate(size));
    ASSERT_NE(block, nullptr) << size;
    EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, block)) << size;
    for (int32_t i = 0; i < size; ++i) ASSERT_EQ(block[i], 0) << size << " at " << i;
    RtFree(block);
  }
}

TEST(Heap, FreeReleasesHeapBlocks) {
  void* block = RtAllocate(64);
  ASSERT_TRUE(HeapValidate(GetProcessHeap(), 0, block));
  RtFree(block);
  EXPECT_FALSE(HeapValidate(GetProcessHeap(), 0, block));
}

TEST(Heap, FreeLeavesNullAndEmbeddedConstantsAlone) {
  // The heap would refuse these with an error code; none may even be offered to it.
  SetLastError(ERROR_SUCCESS);
  RtFree(nullptr);
  RtFree(const_cast<char*>(kEmbeddedText));
  RtFree(gEmbeddedBytes);
  RtFree(gEmbeddedBytes + 8);  // anywhere inside the image
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_STREQ(kEmbeddedText, "嵌入的常量");
  const uint8_t expected[] = {1, 0, 0, 0, 3, 0, 0, 0, 7, 8, 9};
  EXPECT_EQ(std::memcmp(gEmbeddedBytes, expected, sizeof expected), 0);
  // The heap is still sound afterwards.
  EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
}
}  // namespace
