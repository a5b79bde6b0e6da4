/*
 * Defines the shared recording state and the run-time and kit functions that the answer windows
 * and the dodge link against, so a test can check the order of calls from the log alone. Each test
 * resets log and draws first; it may set duringTransition to run code between a transition's start
 * line and its end line. Byte sets here start with four bytes the readers skip, a length at offset
 * 4 and the data from offset 8.
 */
#include "tests/unit/confession/recording_platform.h"

#include <cstring>

#include "platform/duikit/duikit.h"
#include "platform/runtime/runtime.h"
#include "platform/skinkit/skinkit.h"

namespace recording {
std::vector<std::string> log;
std::deque<int32_t> draws;
// One top shared by every button, so a value set through DuiButtonTop is what the next read of any
// button returns; it starts at 208.
int32_t buttonTop = 208;
void (*duringTransition)() = nullptr;
}  // namespace recording

using recording::log;

// The embedded data: three selector icons that differ in length, and a sound.
extern "C" {
uint8_t kSelectorIcon1[] = {1, 0, 0, 0, 1, 0, 0, 0, 'a'};
uint8_t kSelectorIcon2[] = {1, 0, 0, 0, 2, 0, 0, 0, 'b', 'b'};
uint8_t kSelectorIcon3[] = {1, 0, 0, 0, 3, 0, 0, 0, 'c', 'c', 'c'};
uint8_t kAnswerSound[] = {1, 0, 0, 0, 1, 0, 0, 0, 's'};
}

int32_t RtByteSetLength(RtByteSet bytes) {
  if (!bytes) return 0;
  int32_t length;
  std::memcpy(&length, bytes + 4, 4);
  return length;
}
const uint8_t* RtByteSetBytes(RtByteSet bytes) { return bytes ? bytes + 8 : nullptr; }
// Nonzero means the bytes differ, so a length of 0 compares equal.
int32_t RtCompareBytes(const void* a, const void* b, int32_t length) {
  return std::memcmp(a, b, static_cast<size_t>(length)) != 0;
}

RtValue RtCallLibraryCommand(int32_t, const RtValue* args, int32_t) {
  // The third argument is logged as a number and the fourth as show or hide; the end line comes
  // only after duringTransition has run.
  log.push_back("transition " + std::to_string(args[2].int32) + (args[3].int32 == kTransitionShow ? " show" : " hide"));
  if (recording::duringTransition) recording::duringTransition();
  log.push_back("transition ends");
  return RtIntValue(0);
}
RtValue RtCallCommand(int32_t command, const RtValue* args, int32_t count) {
  // Only a play-sound call with exactly two arguments, the embedded answer sound by address and a
  // bool second argument, logs as a sound, and that bool picks looping or once; any other command
  // logs just its number.
  const bool answerSound = command == kRtCommandPlaySound && count == 2 && args[0].type == kRtTypeByteSet &&
                           args[0].bytes == kAnswerSound && args[1].type == kRtTypeBool;
  log.push_back(!answerSound ? "command " + std::to_string(command) : args[1].int32 ? "sound looping" : "sound once");
  return RtBoolValue(true);
}
void RtWriteUnitProperty(uint32_t, uint32_t, int32_t property, int32_t, intptr_t low, int32_t) {
  // The low argument is read as a char pointer, so a caller must pass NUL-terminated text here.
  log.push_back("property " + std::to_string(property) + " " + reinterpret_cast<const char*>(low));
}
void RtDestroyWindow(const UnitRef&, RtOptionalInt) { log.push_back("destroy"); }
intptr_t RtSendMessage(const UnitRef&, int32_t message, intptr_t, intptr_t) {
  log.push_back("message " + std::to_string(message));
  return 0;
}
void RtSetRandomSeed(RtOptionalInt) { log.push_back("seed"); }
int32_t RtRandomNumber(RtOptionalInt low, RtOptionalInt high) {
  log.push_back("draw " + std::to_string(low.value) + ".." + std::to_string(high.value));
  // Returns the next scripted value whatever the bounds are, so a test must queue one value for
  // every draw it expects.
  const int32_t r = recording::draws.front();
  recording::draws.pop_front();
  return r;
}
int32_t DuiButtonTop(Button*, DuiOpt top) {
  if (top.given) recording::buttonTop = static_cast<int32_t>(top.value);
  return recording::buttonTop;
}
RtText DuiButtonCaption(Button*, DuiOpt) { return nullptr; }
