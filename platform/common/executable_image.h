// Whether a block lies in the executable's own image: constants embedded there travel like heap
// blocks and must never be handed to the heap.
#pragma once

#include <windows.h>

#include <cstdint>

inline bool InExecutableImage(const void* block) {
  auto base = reinterpret_cast<const uint8_t*>(GetModuleHandleW(nullptr));
  auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  auto at = static_cast<const uint8_t*>(block);
  return at >= base && at < base + nt->OptionalHeader.SizeOfImage;
}
