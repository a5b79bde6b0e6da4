// The engine's life in the process: its state is made at attach; at detach the opening threads
// are stopped, every bound window gets its own procedure back and the binding is told, so that
// neither a window nor the binding is left calling into an unmapped image.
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
      if (dui::Engine().host.unloaded) dui::Engine().host.unloaded();
      dui::DestroyEngineState();
      break;
  }
  return TRUE;
}
