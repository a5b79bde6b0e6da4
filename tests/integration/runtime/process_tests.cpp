// The run time's start-up, exit sequence and fatal errors, seen from outside real processes.
#include <gtest/gtest.h>

#include "tests/integration/runtime/child_process.h"

namespace {
constexpr wchar_t kProgram[] = L"runtime_child_program.exe";
constexpr wchar_t kBrokenProgram[] = L"runtime_broken_definitions_program.exe";

struct NormalRun {
  const wchar_t* scenario;
  const char* output;
};

TEST(RuntimeProcess, NormalRunsEndWithTheExitSequenceAndExitCode0) {
  const NormalRun runs[] = {
      // Exit callbacks once each, in registration order, after the windows are gone and the
      // definitions released, before the libraries hear of the exit.
      {L"exit-order", "library-start\nmain-returns\nfirst windows-gone definitions-released\nsecond\nlibrary-exit\n"},
      // A start window destroyed in its created handler posts no WM_QUIT, and the main loop then
      // finds no window and returns at once.
      {L"created-destroys", "library-start\nno-quit\nloop-returned\nlibrary-exit\n"},
      // With the main loop running, the destruction of the last window ends it.
      {L"loop-until-last-window", "library-start\nloop-returned\nlibrary-exit\n"},
  };
  for (const NormalRun& r : runs) {
    const ChildRun run = RunChild(kProgram, r.scenario, false);
    ASSERT_TRUE(run.finished) << r.scenario;
    EXPECT_EQ(run.exitCode, 0u) << r.scenario;
    EXPECT_EQ(run.output, r.output) << r.scenario;
  }
}

struct FatalRun {
  const wchar_t* program;
  const wchar_t* scenario;
  const wchar_t* message;
  const char* output;
};

TEST(RuntimeProcess, FatalErrorsShowTheBoxThenEndWithExitCodeMinus1AndNoExitCallback) {
  const FatalRun runs[] = {
      {kBrokenProgram, L"", L"载入窗口模板数据段出错!", ""},
      {kProgram, L"unknown-start-window", L"载入启动窗口失败", "library-start\nlibrary-exit\n"},
      {kProgram, L"unbuildable-start-window", L"载入启动窗口失败", "library-start\nlibrary-exit\n"},
      {kProgram, L"allocation-fails", L"分配 -1 字节内存失败!", "library-start\nlibrary-exit\n"},
  };
  for (const FatalRun& r : runs) {
    const ChildRun run = RunChild(r.program, r.scenario, true);
    ASSERT_TRUE(run.finished) << r.scenario;
    ASSERT_TRUE(run.boxSeen) << r.scenario;
    EXPECT_EQ(run.boxText, std::wstring(L"运行时出错!\r\n\r\n错误信息：") + r.message + L"\r\n") << r.scenario;
    EXPECT_EQ(run.exitCode, 0xFFFFFFFFu) << r.scenario;
    // No exit callback, and nothing after the error ran.
    EXPECT_EQ(run.output, r.output) << r.scenario;
  }
}
}  // namespace
