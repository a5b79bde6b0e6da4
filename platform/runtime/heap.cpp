// The run time's allocator: zeroed blocks of the process heap.
#include <string>

#include "platform/runtime/runtime.h"

namespace {
// Texts and byte sets embedded in the executable travel like heap blocks and come back to RtFree.
bool InMainImage(const void* block) {
  auto base = reinterpret_cast<const uint8_t*>(GetModuleHandleW(nullptr));
  auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  auto at = static_cast<const uint8_t*>(block);
  return at >= base && at < base + nt->OptionalHeader.SizeOfImage;
}
}  // namespace

void* RtAllocate(int32_t size) {
  void* block = size < 0 ? nullptr : HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, static_cast<SIZE_T>(size));
  if (!block) RtFatalError((L"分配 " + std::to_wstring(size) + L" 字节内存失败!").c_str());
  return block;
}

void RtFree(void* block) {
  if (!block || InMainImage(block)) return;
  HeapFree(GetProcessHeap(), 0, block);
}
