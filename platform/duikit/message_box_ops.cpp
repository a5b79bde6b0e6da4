// DuiMessageBox: the program's arguments turned into the engine's, and the texts the box showed
// written back into the caller's text array.
//
// The write-back replaces the array held by the variable with a new one-dimensional array of new
// GBK texts. Array and texts are blocks of the process heap (HeapAlloc on GetProcessHeap(), as
// RtAllocate makes them), so RtFree or HeapFree releases them; the array it replaces is released
// the same way unless it lies in the executable's constant data.
#include <cstring>

#include "platform/common/executable_image.h"
#include "platform/common/gbk.h"
#include "platform/duikit/binding_state.h"
#include "platform/duikit/kit_objects.h"
#include "platform/duikit/text_bridge.h"

namespace {

void FreeArray(void* block) {
  if (!block || InExecutableImage(block)) return;
  HANDLE heap = GetProcessHeap();
  for (intptr_t text : duikit::ArrayElementsAt(reinterpret_cast<intptr_t>(&block))) {
    auto* p = reinterpret_cast<void*>(text);
    if (p && !InExecutableImage(p)) HeapFree(heap, 0, p);
  }
  HeapFree(heap, 0, block);
}

void WriteTexts(intptr_t variable, const DuiMessageBoxTexts& used) {
  if (!variable) return;
  HANDLE heap = GetProcessHeap();
  size_t count = size_t(used.count);
  auto* block = static_cast<uint8_t*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, 8 + count * sizeof(intptr_t)));
  if (!block) return;
  int32_t header[2] = {1, int32_t(count)};
  std::memcpy(block, header, 8);
  for (size_t i = 0; i < count; ++i) {
    std::string narrow = gbk::FromWide(used.texts[i]);
    auto* text = static_cast<char*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, narrow.size() + 1));
    if (text) std::memcpy(text, narrow.c_str(), narrow.size() + 1);
    intptr_t element = reinterpret_cast<intptr_t>(text);
    std::memcpy(block + 8 + i * sizeof(intptr_t), &element, sizeof(element));
  }
  void** slot = reinterpret_cast<void**>(variable);
  FreeArray(*slot);
  *slot = block;
}

}  // namespace

// The default button and the layout and paint routines change nothing in the kit's box: they are
// taken and left.
int32_t DuiMessageBox(DuiOpt owner, RtText* message, DuiOpt buttonSet, DuiOpt title, DuiOpt iconType,
                      DuiOpt buttonTexts, DuiOpt /*defaultButton*/, DuiOpt glowButtons, DuiOpt width,
                      DuiOpt /*layoutRoutine*/, DuiOpt /*paintRoutine*/) {
  const duikit::EngineTable* engine = duikit::Engine();
  if (!engine) return 1;
  std::wstring text = duikit::TextAt(message);
  std::wstring caption = title.given ? duikit::TextAt(title.value) : std::wstring();
  std::vector<std::wstring> given;
  std::vector<const wchar_t*> givenPointers;
  if (buttonTexts.given) {
    for (intptr_t element : duikit::ArrayElementsAt(buttonTexts.value))
      given.push_back(gbk::ToWide(reinterpret_cast<const char*>(element)));
    for (const std::wstring& s : given) givenPointers.push_back(s.c_str());
  }
  DuiMessageBoxParams p{};
  p.size = sizeof(p);
  p.owner = owner.given ? reinterpret_cast<HWND>(owner.value) : nullptr;
  p.message = text.c_str();
  p.buttonSet = buttonSet.given ? int32_t(buttonSet.value) : 0;
  p.title = title.given ? caption.c_str() : nullptr;
  p.iconType = iconType.given ? int32_t(iconType.value) : 0;
  p.buttonTexts = givenPointers.empty() ? nullptr : givenPointers.data();
  p.buttonTextCount = int32_t(givenPointers.size());
  p.glowButtons = glowButtons.given ? int32_t(glowButtons.value) : 0;
  p.width = width.given ? int32_t(width.value) : 0;
  DuiMessageBoxTexts used{};
  used.size = sizeof(used);
  int32_t result = engine->ShowMessageBox(&p, &used);
  // Given, the array holds the caller's own texts, which the box used as they are. Left out, the
  // value is where the caller takes the set's texts back, and only then is anything written.
  if (!buttonTexts.given) WriteTexts(buttonTexts.value, used);
  return result;
}
