// A test fixture over the run time initialised once per process with the fixture's definitions.
// Every test starts and ends with no loaded window and an empty message queue.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "tests/integration/runtime/fixture.h"

class RuntimeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;
};

// Loads a window without a modal loop and returns its handle.
HWND Load(uint32_t windowId);
HWND Handle(uint32_t windowId, uint32_t unitId);
HWND Handle(uint32_t windowId);
int CountEvents(uint32_t windowId, uint32_t unitId, int32_t event);

// Runs `work` when a message loop dispatches it, in the order posted.
void PostToLoop(std::function<void()> work);
// Dispatches everything queued, WM_QUIT included (removed).
void DrainMessages();
