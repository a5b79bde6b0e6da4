// The windows, handlers and library that the in-process run-time tests load, and what they record.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"

namespace fixture {

// A question window like the program's: six hidden native controls.
constexpr uint32_t kQuestion = 0x52010001, kQuestionUnit = 0x06010000;
constexpr uint32_t kLabel1 = 0x160161d0, kLabel2 = 0x160161d5, kPicture1 = 0x160161d6, kPicture2 = 0x160187bf,
                   kButton1 = 0x160161d3, kButton2 = 0x160161d4;
// An answer window like the program's: always on top, three library components.
constexpr uint32_t kAnswer = 0x52018851, kAnswerUnit = 0x060188b0;
constexpr uint32_t kLabelEx = 0x160188b1, kButtonEx = 0x160188b2, kWindowEx = 0x160188b3;
// A window with visible native controls and bound close events.
constexpr uint32_t kPlain = 0x52020001, kPlainUnit = 0x06020000;
constexpr uint32_t kPlainLabel = 0x16020001, kPlainButton = 0x16020002, kPlainHidden = 0x16020003;
// A window that Esc does not close.
constexpr uint32_t kQuiet = 0x52030001, kQuietUnit = 0x06030000;
// A window whose second component cannot be built.
constexpr uint32_t kBroken = 0x52040001, kBrokenUnit = 0x06040000;
constexpr uint32_t kBrokenFirst = 0x16040001, kBrokenSecond = 0x16040002;
constexpr uint32_t kFailingType = 0x20009;
// A window whose component destroys the window while it is being built.
constexpr uint32_t kVanishing = 0x52050001, kVanishingUnit = 0x06050000, kVanishingComponent = 0x16050001;
constexpr uint32_t kWindowKillerType = 0x2000A;

constexpr uint32_t kAllWindows[] = {kQuestion, kAnswer, kPlain, kQuiet, kBroken, kVanishing};

UnitRef Window(uint32_t windowId);
UnitRef Unit(uint32_t windowId, uint32_t unitId);

extern const uint8_t kStillPicture[];
extern const uint8_t kAnimatedPicture[];
extern const COLORREF kLabelColour;

struct Event {
  uint32_t window, unit;
  int32_t event, arg1, arg2;
  bool operator==(const Event& o) const {
    return window == o.window && unit == o.unit && event == o.event && arg1 == o.arg1 && arg2 == o.arg2;
  }
};
std::vector<Event>& Events();
// Runs inside every bound handler, after the event was recorded.
extern std::function<void(const Event&)> gOnEvent;

// What the fake library saw.
struct Component {
  uint32_t type;
  HWND window;
  RtEventSource source;
  const RtControlDef* def;
};
struct Written {
  const Component* component;
  int32_t property;
  std::string text;
  uint32_t type;
};
struct Command {
  const Component* component;
  int32_t index;
  std::vector<RtValue> args;
};
struct LibraryLog {
  RtHostCallback host = nullptr;
  std::vector<Component*> created;  // still alive unless also in destroyed
  std::vector<const Component*> destroyed;
  std::vector<Written> written;
  std::vector<Command> commands;
};
LibraryLog& Library();
constexpr int32_t kCommandResult = 0x5EED;

}  // namespace fixture
