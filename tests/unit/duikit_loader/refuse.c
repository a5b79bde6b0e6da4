// A DLL without the C run time whose entry point refuses DLL_PROCESS_ATTACH. A run time's start-up
// calls DllMain with DLL_PROCESS_DETACH itself when attaching fails and hides the loader's call, so
// only a bare entry point shows what the loader does.
#include <windows.h>

__attribute__((dllimport)) void HostNote(DWORD reason, void* instance);
__attribute__((dllimport)) int PeerTwice(int n);

BOOL WINAPI RefuseEntry(HINSTANCE instance, DWORD reason, void* reserved) {
  if (reason == DLL_PROCESS_ATTACH) PeerTwice(1);
  HostNote(reason, instance);
  return reason != DLL_PROCESS_ATTACH;
}
