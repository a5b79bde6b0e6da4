// A start whose engine cannot be mapped ends through the run time's fatal-error path.
#include <gtest/gtest.h>

#include "tests/integration/runtime/child_process.h"

namespace {

TEST(EngineFailure, AnUnmappableEngineShowsTheErrorBoxAndEndsWithExitCodeMinus1) {
  const ChildRun run = RunChild(L"confession_broken_engine.exe", L"", true);
  ASSERT_TRUE(run.finished);
  ASSERT_TRUE(run.boxSeen);
  EXPECT_EQ(run.boxText, L"运行时出错!\r\n\r\n错误信息：载入界面引擎失败\r\n");
  EXPECT_EQ(run.exitCode, 0xFFFFFFFFu);
}

}  // namespace
