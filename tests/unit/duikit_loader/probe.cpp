// The DLL the loader tests map: it reports attach and detach to its host, keeps state that only
// works when relocated, throws C++ exceptions and uses a thread-local variable. Built twice: once
// as is, and with PROBE_REFUSE_ATTACH so that DllMain answers FALSE to DLL_PROCESS_ATTACH.
#include <windows.h>

#include <cstring>
#include <stdexcept>
#include <string>

// From loader_host_missing.dll, which exists nowhere: only the test's resolver can supply them.
extern "C" __attribute__((dllimport)) void HostNote(DWORD reason, void* instance);
extern "C" __attribute__((dllimport)) int HostValue();  // imported by ordinal
// From loader_probe_peer.dll, by ordinal.
extern "C" __attribute__((dllimport)) int PeerTwice(int n);

namespace {
int counter;
// An absolute address in data: right only after the loader applies the base relocations.
int* volatile counterAddress = &counter;
// Built by the C run time's start-up, which therefore must have run.
const std::string greeting = "probe greeting";
int attaches;
int detaches;
thread_local int threadCalls;

[[gnu::noinline]] int Check(int n) {
  if (n < 0) throw std::invalid_argument("negative input");
  return n;
}
}  // namespace

extern "C" {

int ProbeAdd(int n) { return *counterAddress += n; }
int* ProbeCounter() { return counterAddress; }

// Throws and catches inside the image: unwinding must find the image's tables.
int ProbeCatch(int n) {
  try {
    return Check(n);
  } catch (const std::exception& e) {
    return -static_cast<int>(std::strlen(e.what()));
  }
}

int ProbeOemCodePage() { return static_cast<int>(GetOEMCP()); }
int ProbeHostValue() { return HostValue(); }
int ProbePeer(int n) { return PeerTwice(n); }
int ProbeThreadCalls() { return ++threadCalls; }
int ProbeAttachCounts() { return attaches * 100 + detaches; }
const char* ProbeGreeting() { return greeting.c_str(); }

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) ++attaches;
  if (reason == DLL_PROCESS_DETACH) ++detaches;
  if (reason == DLL_PROCESS_ATTACH || reason == DLL_PROCESS_DETACH) HostNote(reason, instance);
#ifdef PROBE_REFUSE_ATTACH
  if (reason == DLL_PROCESS_ATTACH) return FALSE;
#endif
  return TRUE;
}

}  // extern "C"
