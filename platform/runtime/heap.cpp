// The run time's allocator: zeroed blocks of the process heap.
#include <string>

#include "platform/common/executable_image.h"
#include "platform/runtime/runtime.h"

void* RtAllocate(int32_t size) {
  void* block = size < 0 ? nullptr : HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, static_cast<SIZE_T>(size));
  if (!block) RtFatalError((L"分配 " + std::to_wstring(size) + L" 字节内存失败!").c_str());
  return block;
}

void RtFree(void* block) {
  if (!block || InExecutableImage(block)) return;
  HeapFree(GetProcessHeap(), 0, block);
}
