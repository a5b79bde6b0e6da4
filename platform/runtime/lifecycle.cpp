/*
 * Starts and ends the run time. RtInitialize sets up OLE, the working directory, a hidden owner
 * window and the checked definitions, then hands each library the host callback. RunExitSequence
 * undoes this once and in order: windows destroyed, definitions released, exit callbacks run,
 * libraries given a null callback, then the owner window and OLE released.
 */
#include "platform/runtime/lifecycle.h"

#include <ole2.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/definitions.h"
#include "platform/runtime/events.h"
#include "platform/runtime/window_teardown.h"

using namespace rt;

namespace {
std::vector<void (*)()> gExitCallbacks;
const RtDefinitionSet* gLibrariesFrom;  // the libraries outlive the released definitions until they are told
HWND gOwner;
bool gOleReady;
bool gExiting;

void EnterExecutableDirectory() {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length;
  // A length equal to the buffer size means the path was cut short, so the buffer doubles until
  // the path fits.
  while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size()) {
    path.resize(path.size() * 2);
  }
  path.resize(length);
  const size_t slash = path.find_last_of(L"\\/");
  // The trailing separator is kept, so C:\app\x.exe gives C:\app\.
  if (slash != std::wstring::npos) SetCurrentDirectoryW(path.substr(0, slash + 1).c_str());
}
}  // namespace

void RtInitialize() {
  gOleReady = SUCCEEDED(OleInitialize(nullptr));
  EnterExecutableDirectory();
  gOwner =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!DefinitionsReadable(gRtDefinitions)) RtFatalError(L"载入窗口模板数据段出错!");
  UseDefinitions(gRtDefinitions);
  gLibrariesFrom = &gRtDefinitions;
  for (int32_t i = 0; i < gRtDefinitions.libraryCount; ++i) gRtDefinitions.libraries[i]->notify(HostRequest);
}

void RtRegisterExitCallback(void (*callback)()) {
  // A callback registered twice runs only once.
  if (callback && std::find(gExitCallbacks.begin(), gExitCallbacks.end(), callback) == gExitCallbacks.end()) {
    gExitCallbacks.push_back(callback);
  }
}

HWND rt::HiddenOwnerWindow() { return gOwner; }

void rt::DropExitCallbacks() { gExitCallbacks.clear(); }

void rt::RunExitSequence() {
  // Only the first call does anything; a later one, such as RtFatalError's during the sequence,
  // returns at once.
  if (gExiting) return;
  gExiting = true;
  for (HWND window : LoadedWindowHandles()) DestroyLoadedWindow(window);
  ReleaseDefinitions();
  // By index: a callback may still register another one.
  for (size_t i = 0; i < gExitCallbacks.size(); ++i) gExitCallbacks[i]();
  if (gLibrariesFrom) {
    for (int32_t i = 0; i < gLibrariesFrom->libraryCount; ++i) gLibrariesFrom->libraries[i]->notify(nullptr);
  }
  if (gOwner) DestroyWindow(gOwner);
  if (gOleReady) OleUninitialize();
}
