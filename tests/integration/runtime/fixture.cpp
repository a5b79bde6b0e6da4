/*
 * Builds the fixture that the in-process tests load: six window definitions, exported through
 * gRtDefinitions, plus a fake library that logs every call into Library(). The windows hold native
 * controls, library components and bound handlers. Each handler is a template instance with its
 * window, unit and event fixed, so one Record call appends the event to Events() and then calls
 * gOnEvent. Library components get kRecord as their definition data. Two made-up types let tests
 * force a failed build, or a window lost during its own build.
 */
#include "tests/integration/runtime/fixture.h"

namespace fixture {

// Known ids get their window unit; any other id gets unit 0, which tests use for windows that do
// not exist.
UnitRef Window(uint32_t windowId) {
  switch (windowId) {
    case kQuestion:
      return {kQuestion, kQuestionUnit, kRtTypeWindow};
    case kAnswer:
      return {kAnswer, kAnswerUnit, kRtTypeWindow};
    case kPlain:
      return {kPlain, kPlainUnit, kRtTypeWindow};
    case kQuiet:
      return {kQuiet, kQuietUnit, kRtTypeWindow};
    case kBroken:
      return {kBroken, kBrokenUnit, kRtTypeWindow};
    case kVanishing:
      return {kVanishing, kVanishingUnit, kRtTypeWindow};
  }
  return {windowId, 0, kRtTypeWindow};
}

// The type is 0 here; tests use these refs to name controls in RtSendMessage.
UnitRef Unit(uint32_t windowId, uint32_t unitId) { return {windowId, unitId, 0}; }

// A function-local static, so the log exists whenever the first handler runs. It outlives each
// test, so tests clear it themselves.
std::vector<Event>& Events() {
  static std::vector<Event> events;
  return events;
}

std::function<void(const Event&)> gOnEvent;

LibraryLog& Library() {
  static LibraryLog log;
  return log;
}

namespace {
// Appends before calling the hook, so any events the hook causes come after this one in the log.
void Record(const Event& e) {
  Events().push_back(e);
  if (gOnEvent) gOnEvent(e);
}

// Each instantiation is a distinct plain function that fits a binding's handler slot. For example,
// On<kPlain, kPlainUnit, 12> records {kPlain, kPlainUnit, 12, 0, 0}.
template <uint32_t W, uint32_t U, int32_t E>
void On() {
  Record({W, U, E, 0, 0});
}

// Fills a binding's third slot and records the two arguments the event carried.
template <uint32_t W, uint32_t U, int32_t E>
void OnWithArgs(int32_t a, int32_t b) {
  Record({W, U, E, a, b});
}

// ---- the fake library ----
void Notify(RtHostCallback host) { Library().host = host; }

// kFailingType returns null so that a build fails, as kBroken's second control needs.
// kWindowKillerType destroys the host window from inside the build, for kVanishing. The stored def
// points into the static tables below.
void* Create(uint32_t type, HWND window, const RtEventSource& source, const RtControlDef& def) {
  if (type == kFailingType) return nullptr;
  auto* c = new Component{type, window, source, &def};
  Library().created.push_back(c);
  if (type == kWindowKillerType) DestroyWindow(window);
  return c;
}

void Destroy(void* component) {
  Library().destroyed.push_back(static_cast<Component*>(component));
  // Kept alive: the tests compare addresses after destruction.
}

// A null text is kept as an empty string, and every write is reported as done.
bool WriteProperty(void* component, int32_t property, const RtValue& value) {
  Library().written.push_back({static_cast<Component*>(component), property, value.text ? value.text : "", value.type});
  return true;
}

// Copies count arguments; with count 0 the copy is empty. Every command returns kCommandResult as
// an int value.
RtValue RunCommand(void* component, int32_t index, const RtValue* args, int32_t count) {
  Library().commands.push_back({static_cast<Component*>(component), index, std::vector<RtValue>(args, args + count)});
  return RtIntValue(kCommandResult);
}

const RtLibrary kKit{2, Notify, Create, Destroy, WriteProperty, RunCommand};
const RtLibrary* const kLibraries[] = {&kKit};

// ---- definitions ----
const RtFontDef kYaHei32{L"微软雅黑", 32, 400, false, false, false};
const RtLabelProps kLabel1Props{"小姐姐美若我心上人", kYaHei32, RGB(0, 0, 0), true, true, true};
const RtLabelProps kLabel2Props{"做我女朋友好不好", kYaHei32, RGB(0, 0, 0), true, true, true};
const RtPictureProps kPicture1Props{kStillPicture, true, true};
const RtPictureProps kPicture2Props{kAnimatedPicture, true, true};
const RtButtonProps kButton1Props{"可以啊", false};
const RtButtonProps kButton2Props{"不行", false};
const RtEventBinding kQuestionBindings[] = {{0, On<kQuestion, kQuestionUnit, 0>, nullptr}};
const RtEventBinding kButton1Bindings[] = {{0, On<kQuestion, kButton1, 0>, nullptr}};
const RtEventBinding kButton2Bindings[] = {{0, On<kQuestion, kButton2, 0>, nullptr}};
const RtControlDef kQuestionControls[] = {
    {kLabel1, L"标签1", kRtTypeLabel, 174, 40, 320, 48, false, false, false, nullptr, 0, &kLabel1Props},
    {kLabel2, L"标签2", kRtTypeLabel, 182, 104, 312, 40, false, false, false, nullptr, 0, &kLabel2Props},
    {kPicture1, L"图片框1", kRtTypePictureBox, 494, 40, 224, 224, false, false, false, nullptr, 0, &kPicture1Props},
    {kPicture2, L"图片框2", kRtTypePictureBox, 37, 40, 152, 160, false, false, false, nullptr, 0, &kPicture2Props},
    {kButton1, L"按钮1", kRtTypePushButton, 134, 208, 155, 56, false, false, true, kButton1Bindings, 1, &kButton1Props},
    {kButton2, L"按钮2", kRtTypePushButton, 331, 208, 155, 56, false, false, true, kButton2Bindings, 1, &kButton2Props},
};

// The definition data that every library component here receives.
const RtLibraryRecord kRecord{"record", 6};
const RtEventBinding kAnswerBindings[] = {{0, On<kAnswer, kAnswerUnit, 0>, nullptr}};
// Bound through the arguments slot only, so its two event arguments reach the log.
const RtEventBinding kLabelExBindings[] = {{4, nullptr, OnWithArgs<kAnswer, kLabelEx, 4>}};
const RtEventBinding kButtonExBindings[] = {{0, On<kAnswer, kButtonEx, 0>, nullptr}};
// Built in this order, so after Load(kAnswer) as the only load, kWindowEx is Library().created[2].
const RtControlDef kAnswerControls[] = {
    {kLabelEx, L"标签EX2", kRtTypeLabelEx, 31, 73, 248, 87, false, false, false, kLabelExBindings, 1, &kRecord},
    {kButtonEx, L"OK", kRtTypeButtonEx, 6, 177, 295, 44, false, false, false, kButtonExBindings, 1, &kRecord},
    {kWindowEx, L"窗口EX11", kRtTypeWindowEx, 0, 0, 48, 48, false, false, false, nullptr, 0, &kRecord},
};

// Its colour equals kLabelColour below.
const RtLabelProps kPlainLabelProps{
    "看得见", {L"宋体", 12, 700, true, false, false}, RGB(0x12, 0x34, 0x56), false, false, false};
const RtButtonProps kPlainButtonProps{"按我", true};
// Events 0, 12 and 1 are the ones the close tests expect, in that order.
const RtEventBinding kPlainBindings[] = {{0, On<kPlain, kPlainUnit, 0>, nullptr},
                                         {12, On<kPlain, kPlainUnit, 12>, nullptr},
                                         {1, On<kPlain, kPlainUnit, 1>, nullptr}};
const RtEventBinding kPlainButtonBindings[] = {{0, On<kPlain, kPlainButton, 0>, nullptr}};
const RtControlDef kPlainControls[] = {
    {kPlainLabel, L"标签", kRtTypeLabel, 10, 10, 100, 20, true, false, false, nullptr, 0, &kPlainLabelProps},
    {kPlainButton, L"按钮", kRtTypePushButton, 10, 40, 80, 24, true, false, true, kPlainButtonBindings, 1,
     &kPlainButtonProps},
    {kPlainHidden, L"隐藏按钮", kRtTypePushButton, 100, 40, 80, 24, false, true, true, nullptr, 0, &kPlainButtonProps},
};

// Only event 0 is bound, so a close of this window runs with no close handler.
const RtEventBinding kQuietBindings[] = {{0, On<kQuiet, kQuietUnit, 0>, nullptr}};

// The first control builds; the second fails in Create.
const RtControlDef kBrokenControls[] = {
    {kBrokenFirst, L"甲", kRtTypeLabelEx, 0, 0, 10, 10, false, false, false, nullptr, 0, &kRecord},
    {kBrokenSecond, L"乙", kFailingType, 0, 0, 10, 10, false, false, false, nullptr, 0, &kRecord},
};

const RtControlDef kVanishingControls[] = {
    {kVanishingComponent, L"丙", kWindowKillerType, 0, 0, 10, 10, false, false, false, nullptr, 0, &kRecord},
};

// Each count beside an array must equal that array's length: 6, 3, 3, 0, 2 and 1 controls. kAnswer
// differs from the others in the first flag after its size, and kQuiet differs in the second.
const RtWindowDef kWindows[] = {
    {kQuestion, kQuestionUnit, kRtTypeWindow, "来自一位喜欢你的小哥哥", 50, 50, 778, 336, false, true,
     kQuestionControls, 6, kQuestionBindings, 1},
    {kAnswer, kAnswerUnit, kRtTypeWindow, "", 50, 50, 307, 227, true, true, kAnswerControls, 3, kAnswerBindings, 1},
    {kPlain, kPlainUnit, kRtTypeWindow, "普通", 50, 50, 400, 300, false, true, kPlainControls, 3, kPlainBindings, 3},
    {kQuiet, kQuietUnit, kRtTypeWindow, nullptr, 50, 50, 300, 200, false, false, nullptr, 0, kQuietBindings, 1},
    {kBroken, kBrokenUnit, kRtTypeWindow, "坏", 50, 50, 200, 100, false, true, kBrokenControls, 2, nullptr, 0},
    {kVanishing, kVanishingUnit, kRtTypeWindow, "", 50, 50, 200, 100, false, true, kVanishingControls, 1, nullptr, 0},
};
}  // namespace

// Byte sets here are a 32-bit 1, then a 32-bit length, then that many bytes: 12 bytes follow in
// this set and 6 in kAnimatedPicture. alignas(4) keeps the two header words aligned.
alignas(4) const uint8_t kStillPicture[] = {1,   0,   0,    0,    12,   0,    0, 0, 0x89, 'P',
                                            'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0,    13};
alignas(4) const uint8_t kAnimatedPicture[] = {1, 0, 0, 0, 6, 0, 0, 0, 'G', 'I', 'F', '8', '9', 'a'};
const COLORREF kLabelColour = RGB(0x12, 0x34, 0x56);

}  // namespace fixture

// Six windows and one library; these counts must match kWindows and kLibraries.
const RtDefinitionSet gRtDefinitions{
    kRtDefinitionMagic, kRtDefinitionVersion, fixture::kWindows, 6, fixture::kLibraries, 1};
