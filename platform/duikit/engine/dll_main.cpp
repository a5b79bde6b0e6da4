// The engine's life in the process: its state is made at attach; at detach the opening threads
// are stopped and every bound window gets its own procedure back, so that no window is left
// calling into an unmapped image.
#include <windows.h>

#include "platform/duikit/engine/engine_state.h"
#include "platform/duikit/engine/host.h"
#include "platform/duikit/engine/opening_runner.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      dui::CreateEngineState();
      break;
    case DLL_PROCESS_DETACH:
      // At process exit the windows and threads are going anyway.
      if (reserved) break;
      dui::StopAllRuns();
      dui::Host::ReleaseAll();
      dui::DestroyEngineState();
      break;
  }
  return TRUE;
}
