// A stand-in for the run time and the kit as far as the answer windows and the dodge call them:
// every call is written to a log, and random numbers come from a script.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace recording {

extern std::vector<std::string> log;
extern std::deque<int32_t> draws;  // what RtRandomNumber answers, in turn
extern int32_t buttonTop;
// Runs inside the transition command, as the messages dispatched between frames would.
extern void (*duringTransition)();

}  // namespace recording
