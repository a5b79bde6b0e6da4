// Runs a test script inside whatever message loop the program is in: each step is a routine that
// a thread timer calls until it answers true, so a step may wait for a window or a state, and then
// check what it brought about. Failures in a step carry the step's name.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct ScriptStep {
  std::string name;
  std::function<bool()> run;  // true when done; false to be called again on the next tick
};

class ScriptRunner {
 public:
  // `giveUp` runs once when a step has waited too long; it should end what the script started.
  ScriptRunner(std::vector<ScriptStep> steps, std::function<void()> giveUp);
  ~ScriptRunner();
  // Starts ticking; steps run from the thread's message loops.
  void Start();
  bool Finished() const { return next_ >= steps_.size(); }
  // The step that was still waiting when the script gave up, or empty.
  const std::string& StuckAt() const { return stuckAt_; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void RunNext();

  std::vector<ScriptStep> steps_;
  std::function<void()> giveUp_;
  size_t next_ = 0;
  int waits_ = 0;
  bool running_ = false;  // a step may run a nested loop in which the timer fires again
  UINT_PTR timer_ = 0;
  std::string stuckAt_;
};
