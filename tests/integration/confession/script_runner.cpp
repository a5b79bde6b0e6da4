/*
 * Drives named steps from a 25 ms thread timer, whose static callback reaches the runner through
 * the one global pointer that Start sets. Each tick calls the current step again until it answers
 * true. After too many false answers, the runner keeps the step's name, jumps to the end and runs
 * giveUp once. Finishing or destruction kills the timer.
 */
#include "tests/integration/confession/script_runner.h"

#include <gtest/gtest.h>

namespace {
ScriptRunner* gRunner = nullptr;
constexpr int kMaxWaits = 400;  // ticks of 25 ms: ten seconds for a step to come true
}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, std::function<void()> giveUp)
    : steps_(std::move(steps)), giveUp_(std::move(giveUp)) {}

ScriptRunner::~ScriptRunner() {
  if (timer_) KillTimer(nullptr, timer_);
  if (gRunner == this) gRunner = nullptr;
}

void ScriptRunner::Start() {
  gRunner = this;
  timer_ = SetTimer(nullptr, 0, 25, Tick);
}

void CALLBACK ScriptRunner::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (gRunner) gRunner->RunNext();
}

void ScriptRunner::RunNext() {
  // running_ stops a tick that fires inside a step's nested message loop from calling into a step
  // again.
  if (running_ || Finished()) return;
  running_ = true;
  const size_t current = next_;
  SCOPED_TRACE(steps_[current].name);  // what a step expects is reported under its name
  const bool done = steps_[current].run();
  running_ = false;
  if (done) {
    next_ = current + 1;
    waits_ = 0;
  } else if (++waits_ > kMaxWaits) {
    stuckAt_ = steps_[current].name;
    next_ = steps_.size();
    giveUp_();
  }
  if (Finished() && timer_) {
    KillTimer(nullptr, timer_);
    timer_ = 0;
  }
}
