// A program on the run time, started by the process tests with one scenario as its argument. It
// reports what it sees on its standard output, one line at a time.
#include "platform/runtime/runtime.h"

#include <shellapi.h>

#include <string>

namespace {
// The start window has no controls and binds only event 0, to OnStartCreated, so it can be built.
constexpr uint32_t kStart = 0x52010001, kStartUnit = 0x06010000;
// Its only control is a library component, and this file's library creates none, so loading this
// window fails.
constexpr uint32_t kUnbuildable = 0x52010002, kUnbuildableUnit = 0x06010001;
const UnitRef kStartRef{kStart, kStartUnit, kRtTypeWindow};

// Empty when no argument was given. Then every scenario test is false, and the last branch runs
// with no load.
std::wstring gScenario;

// Writes with WriteFile to the standard output handle, with no stdio buffer, so each line is out
// before the process goes on or ends.
void Say(const std::string& line) {
  const std::string text = line + "\n";
  DWORD written;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// Peeks with PM_NOREMOVE, so a quit found here stays queued for RtRunMessageLoop.
bool QuitQueued() {
  MSG msg;
  return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
}

// Runs as the start window's event 0 during RtLoadStartWindow. created-destroys destroys the
// window at once, while loop-until-last-window only asks for deferred destruction.
void OnStartCreated() {
  if (gScenario == L"created-destroys") RtDestroyWindow(kStartRef, {1, 1});
  if (gScenario == L"loop-until-last-window") RtDestroyWindow(kStartRef);
}

// Reports whether, by the time exit callbacks run, the start window's handle is gone and the
// window can no longer be loaded.
void FirstExitCallback() {
  std::string line = "first";
  if (!RtGetWindowHandle(kStartRef)) line += " windows-gone";
  if (!RtLoadWindow(kStartRef, nullptr, false)) line += " definitions-released";
  Say(line);
}
void SecondExitCallback() { Say("second"); }
void ForbiddenExitCallback() { Say("exit-callback"); }

// Prints library-start when given a host callback, and library-exit when given null.
void Notify(RtHostCallback host) { Say(host ? "library-start" : "library-exit"); }
void* CreateNothing(uint32_t, HWND, const RtEventSource&, const RtControlDef&) { return nullptr; }
void DestroyNothing(void*) {}
bool WriteNothing(void*, int32_t, const RtValue&) { return false; }
RtValue CommandNothing(void*, int32_t, const RtValue*, int32_t) { return RtValue{}; }
const RtLibrary kKit{2, Notify, CreateNothing, DestroyNothing, WriteNothing, CommandNothing};
const RtLibrary* const kLibraries[] = {&kKit};

const RtEventBinding kStartBindings[] = {{0, OnStartCreated, nullptr}};
const RtLibraryRecord kRecord{nullptr, 0};
const RtControlDef kUnbuildableControls[] = {
    {0x16010001, L"组件", kRtTypeLabelEx, 0, 0, 10, 10, false, false, false, nullptr, 0, &kRecord}};
const RtWindowDef kWindows[] = {
    {kStart, kStartUnit, kRtTypeWindow, "起始", 50, 50, 300, 200, false, true, nullptr, 0, kStartBindings, 1},
    {kUnbuildable, kUnbuildableUnit, kRtTypeWindow, "", 50, 50, 300, 200, false, true, kUnbuildableControls, 1, nullptr,
     0},
};
}  // namespace

const RtDefinitionSet gRtDefinitions{kRtDefinitionMagic, kRtDefinitionVersion, kWindows, 2, kLibraries, 1};

int ProgramMain() {
  int count = 0;
  // args[1] is copied into gScenario before LocalFree releases the array.
  LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count > 1) gScenario = args[1];
  LocalFree(args);

  RtInitialize();
  // Three registrations, one of them a duplicate. Main then returns, so the callbacks print after
  // main-returns.
  if (gScenario == L"exit-order") {
    RtRegisterExitCallback(FirstExitCallback);
    RtRegisterExitCallback(SecondExitCallback);
    RtRegisterExitCallback(FirstExitCallback);  // already listed: runs once
    RtLoadStartWindow(kStart);
    Say("main-returns");
  } else if (gScenario == L"created-destroys") {
    RtLoadStartWindow(kStart);
    Say(QuitQueued() ? "quit-posted" : "no-quit");
    RtRunMessageLoop();  // nothing left: returns at once
    Say("loop-returned");
  } else if (gScenario == L"loop-until-last-window") {
    RtLoadStartWindow(kStart);
    RtRunMessageLoop();  // the deferred destruction of the last window ends it
    Say(RtGetWindowHandle(kStartRef) ? "loop-returned window-left" : "loop-returned");
  } else {
    // Each case below makes a failing call. survived shows that the call returned, and
    // exit-callback would show that the exit callbacks ran.
    RtRegisterExitCallback(ForbiddenExitCallback);
    // An id that kWindows does not hold.
    if (gScenario == L"unknown-start-window") RtLoadStartWindow(0x5201FFFF);
    if (gScenario == L"unbuildable-start-window") RtLoadStartWindow(kUnbuildable);
    if (gScenario == L"allocation-fails") RtAllocate(-1);
    Say("survived");
  }
  return 0;
}
