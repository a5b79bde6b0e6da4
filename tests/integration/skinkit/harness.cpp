/*
 * Provides the shared test harness. FakeHost gives the library one static callback and routes each
 * request to the FakeHost built most recently. That host records raised events and pumps pending
 * messages when asked. AnswerWindow builds a hidden, centred, topmost window, fills three property
 * records and creates the label, OK button and WindowEx components on it. It then finds the
 * label's and button's child windows by class name. The records and their RtLibraryRecord wrappers
 * are members, so they last as long as the components built from them. Teardown releases the
 * components in reverse order, then the window, then drains the queue.
 */
#include "harness.h"

#include <string>

#include "platform/skinkit/message_pump.h"
#include "resources/skins/skins.h"

namespace skinkit_test {

// The one host the static callback serves. A second FakeHost replaces the first here, and
// destroying either one clears it.
FakeHost* FakeHost::current_ = nullptr;

FakeHost::FakeHost() {
  current_ = this;
  gSkinKitLibrary.notify(&FakeHost::Callback);
}

FakeHost::~FakeHost() {
  // Unhooked before current_ is cleared; Callback also answers 0 whenever current_ is null.
  gSkinKitLibrary.notify(nullptr);
  current_ = nullptr;
}

// Decodes the library's untyped requests. For a raised event, a is the event source, b the event
// number and c points at two int32 arguments. Answers 1 when the request is handled and 0 for any
// other request.
intptr_t FakeHost::Callback(int32_t request, intptr_t a, intptr_t b, intptr_t c) {
  FakeHost* self = current_;
  if (self == nullptr) return 0;
  if (request == kRtHostRaiseEvent) {
    auto* source = reinterpret_cast<const RtEventSource*>(a);
    auto* args = reinterpret_cast<const int32_t*>(c);
    // args[0] and args[1] become arg1 and arg2; the label tests read them as the packed press
    // position and the key flags.
    RaisedEvent e{source->windowId, source->unitId, static_cast<int32_t>(b), args[0], args[1]};
    // Recorded before onEvent runs, so a handler already finds its own event in events.
    self->events.push_back(e);
    if (self->onEvent) self->onEvent(e);
    return 1;
  }
  if (request == kRtHostDispatchPending) {
    // Numbers dispatches from zero: the first request gets 0, and dispatchRequests then reads 1.
    // onDispatch runs before the pump, so anything it posts is already queued when this pump runs.
    const int number = self->dispatchRequests++;
    if (self->onDispatch) self->onDispatch(number);
    skinkit::PumpPendingMessages();
    return 1;
  }
  return 0;
}

// Tests copy these options and replace single fields to get damaged, missing or plain skins.
AnswerWindowOptions DefaultOptions() {
  AnswerWindowOptions o;
  o.windowSkin = SkinKitSkin{"默认窗口皮肤", "窗口", kWindowSkin, kWindowSkinSize};
  o.secondSkin = SkinKitSkin{"默认关闭按钮", "系统按钮", kCloseSkin, kCloseSkinSize};
  o.buttonSkin = SkinKitSkin{"默认皮肤按钮", "按钮", kButtonSkin, kButtonSkinSize};
  return o;
}

namespace {

LRESULT CALLBACK AnswerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Registers a class at most once per process. If GetClassInfoExW finds the name it returns early,
// so a later call with another proc keeps the first proc.
void RegisterClassOnce(const wchar_t* name, WNDPROC proc) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &wc)) return;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
}

// Packs a control definition; l, t, w and h are the control's rectangle in the window. props is
// stored as a pointer, not copied.
RtControlDef Control(uint32_t unit, uint32_t type, int l, int t, int w, int h, const RtLibraryRecord* props) {
  RtControlDef def{};
  def.unitId = unit;
  def.type = type;
  def.left = l;
  def.top = t;
  def.width = w;
  def.height = h;
  def.properties = props;
  return def;
}

}  // namespace

AnswerWindow::AnswerWindow(const AnswerWindowOptions& options) {
  RegisterClassOnce(L"SkinKitTestAnswer", AnswerProc);
  // Centres on the primary screen. For the default 307 x 227 on a 1920 x 1080 screen, x = (1920 -
  // 307) / 2 = 806 and y = (1080 - 227) / 2 = 426.
  const int x = (GetSystemMetrics(SM_CXSCREEN) - options.width) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - options.height) / 2;
  // The default style has no WS_VISIBLE, so the window stays hidden until a test or a show
  // transition shows it.
  hwnd = CreateWindowExW(WS_EX_TOPMOST, L"SkinKitTestAnswer", L"", options.style, x, y, options.width, options.height,
                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);

  labelRecord_.font = SkinKitFont{options.labelFace, 13, kSkinKitFontRegular};
  labelRecord_.textColour = RGB(0, 0, 0);
  labelRecord_.horizontal = kSkinKitAlignCentre;
  labelRecord_.vertical = kSkinKitAlignCentre;
  labelRecord_.wordWrap = true;
  labelRecord_.stateColours = false;
  okRecord_.font = SkinKitFont{"宋体", 12, kSkinKitFontRegular};
  okRecord_.skin = options.buttonSkin;
  windowRecord_.windowSkin = options.windowSkin;
  windowRecord_.secondSkin = options.secondSkin;
  windowRecord_.font = SkinKitFont{"宋体", 12, kSkinKitFontRegular};
  // Each wrapper points at a record member of this object and gives its byte size. window_ex_test
  // shows that a size not matching the kind makes create return nullptr.
  labelProps_ = RtLibraryRecord{&labelRecord_, sizeof labelRecord_};
  okProps_ = RtLibraryRecord{&okRecord_, sizeof okRecord_};
  windowProps_ = RtLibraryRecord{&windowRecord_, sizeof windowRecord_};

  // The order of the definitions: the label, OK, then the WindowEx.
  label = gSkinKitLibrary.create(kRtTypeLabelEx, hwnd, RtEventSource{kWindowId, kLabelUnit},
                                 Control(kLabelUnit, kRtTypeLabelEx, 31, 73, 248, 87, &labelProps_));
  ok = gSkinKitLibrary.create(kRtTypeButtonEx, hwnd, RtEventSource{kWindowId, kOkUnit},
                              Control(kOkUnit, kRtTypeButtonEx, 6, 177, 295, 44, &okProps_));
  windowEx = gSkinKitLibrary.create(kRtTypeWindowEx, hwnd, RtEventSource{kWindowId, kWindowExUnit},
                                    Control(kWindowExUnit, kRtTypeWindowEx, 0, 0, 48, 48, &windowProps_));
  // Children lists windows oldest first, and the class names tell the label from the button. A
  // child that is not found leaves its handle null.
  for (HWND child : Children(hwnd)) {
    // 64 wide characters, terminator included; GetClassNameW cuts longer names short.
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    if (std::wstring(name) == L"SkinKitLabelEx") labelHwnd = child;
    if (std::wstring(name) == L"SkinKitButtonEx") okHwnd = child;
  }
}

AnswerWindow::~AnswerWindow() {
  // Releases in the reverse of creation order; a WindowEx already released by ReleaseWindowEx is
  // null and skipped.
  for (void* c : {windowEx, ok, label}) {
    if (c != nullptr) gSkinKitLibrary.destroy(c);
  }
  // IsWindow guards against tests that destroy the window themselves, such as one ending a
  // transition midway.
  if (IsWindow(hwnd)) DestroyWindow(hwnd);
  // Dispatches what destruction left queued before the next test runs.
  Drain();
}

RtValue AnswerWindow::Transition(int32_t effect, int32_t mode) {
  const UnitRef unit{kWindowId, kWindowExUnit, kRtTypeWindowEx};
  // Four values: the unit reference, the transition code, the effect and the mode. transition_test
  // shows that another code, or fewer values, answers -1.
  const RtValue args[] = {RtUnitValue(unit), RtIntValue(kWindowExTransition), RtIntValue(effect), RtIntValue(mode)};
  return gSkinKitLibrary.command(windowEx, kSkinKitWindowExExecCommand, args, 4);
}

bool AnswerWindow::WriteLabel(const char* gbkText) {
  RtValue v{};
  // The value points into the caller's string; the cast only drops const for the value struct.
  v.text = const_cast<char*>(gbkText);
  v.type = kRtTypeText;
  return gSkinKitLibrary.writeProperty(label, kSkinKitPropertyText, v);
}

void AnswerWindow::ReleaseWindowEx() {
  gSkinKitLibrary.destroy(windowEx);
  // Nulled so the destructor does not destroy it a second time.
  windowEx = nullptr;
}

HWND CreatePlainWindow(const wchar_t* title, WNDPROC proc) {
  // Every window given a proc shares one class, so the proc registered first serves all of them.
  const wchar_t* cls = proc ? L"SkinKitTestHelper" : L"SkinKitTestPlain";
  RegisterClassOnce(cls, proc ? proc : AnswerProc);
  HWND hwnd = CreateWindowExW(0, cls, title, WS_OVERLAPPEDWINDOW, 100, 100, 300, 200, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  return hwnd;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> out;
  // New children enter at the top of the Z order, so walking up from the bottom (GW_HWNDLAST) with
  // GW_HWNDPREV lists them oldest first, as long as nothing has restacked them. With no children,
  // GW_CHILD gives null and the result is empty.
  for (HWND c = GetWindow(GetWindow(parent, GW_CHILD), GW_HWNDLAST); c != nullptr; c = GetWindow(c, GW_HWNDPREV)) {
    out.push_back(c);
  }
  return out;
}

void Drain() { skinkit::PumpPendingMessages(); }

}  // namespace skinkit_test
