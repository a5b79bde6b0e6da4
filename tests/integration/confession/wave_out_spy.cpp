/*
 * Swaps this executable's import-table entry for winmm.dll's waveOutOpen with a function that
 * counts calls, keeps the requested format and returns MMSYSERR_NODRIVER. ImportSlot finds the
 * entry by walking the PE import descriptors, and Replace opens the page for writing around the
 * swap. The constructor zeroes the count, saves the address already in the slot and installs the
 * spy; the destructor writes the saved address back. The count is atomic and the format is held
 * under a mutex, so a reader on another thread can poll them while calls arrive.
 */
#include "tests/integration/confession/wave_out_spy.h"

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

std::atomic<int> gOpens{0};
std::mutex gFormatLock;
WAVEFORMATEX gFormat{};

MMRESULT WINAPI SpyWaveOutOpen(LPHWAVEOUT, UINT, LPCWAVEFORMATEX format, DWORD_PTR, DWORD_PTR, DWORD) {
  {
    std::lock_guard<std::mutex> lock(gFormatLock);
    // A null format is kept as an all-zero struct.
    gFormat = format ? *format : WAVEFORMATEX{};
  }
  ++gOpens;
  return MMSYSERR_NODRIVER;
}

// The slot of this executable's import address table through which its code calls `function` of
// `dll`; the run time is linked into the executable, so its calls go through it.
void** ImportSlot(const char* dll, const char* function) {
  auto* base = reinterpret_cast<uint8_t*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  // The descriptor array ends at the entry whose Name is zero.
  for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name; ++d) {
    if (lstrcmpiA(reinterpret_cast<const char*>(base + d->Name), dll) != 0) continue;
    // OriginalFirstThunk lists the imported names and FirstThunk holds the bound addresses at the
    // same positions, so both walk in step.
    const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      // Imports by ordinal carry no name to compare, so they are skipped.
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0)
        return reinterpret_cast<void**>(&slots->u1.Function);
    }
  }
  return nullptr;
}

void Replace(void** slot, void* with) {
  DWORD protection;
  if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) return;
  *slot = with;
  VirtualProtect(slot, sizeof *slot, protection, &protection);
}

}  // namespace

// system_ is read from the slot before the spy is written, which is what lets the destructor put
// it back.
WaveOutSpy::WaveOutSpy() : slot_(ImportSlot("winmm.dll", "waveOutOpen")), system_(slot_ ? *slot_ : nullptr) {
  gOpens = 0;
  if (slot_) Replace(slot_, reinterpret_cast<void*>(SpyWaveOutOpen));
}

WaveOutSpy::~WaveOutSpy() {
  if (slot_) Replace(slot_, system_);
}

int WaveOutSpy::Opens() const { return gOpens; }

WAVEFORMATEX WaveOutSpy::LastFormat() const {
  std::lock_guard<std::mutex> lock(gFormatLock);
  return gFormat;
}
