// The entry points for tests only: read-only views of a window's settings and back buffer, an
// element, the default font and a window's last effect, and the switch that starts the effect
// log. The program never calls them.
#include <algorithm>

#include "platform/duikit/engine/effect_log.h"
#include "platform/duikit/engine/element.h"
#include "platform/duikit/engine/engine_state.h"
#include "platform/duikit/engine/host.h"
#include "platform/duikit/engine/record_text.h"

using namespace dui;

extern "C" {

#define DUI_ENGINE_DECLARE_EXPORT(ordinal, name, result, params) result DuiE_##name params;
DUI_ENGINE_ENTRY_POINTS(DUI_ENGINE_DECLARE_EXPORT)
#undef DUI_ENGINE_DECLARE_EXPORT

void DuiE_InspectRecordEffects() { StartRecordingEffects(); }

int32_t DuiE_InspectWindow(HWND window, DuiWindowInfo* info) {
  Host* h = Host::Live(window);
  if (!h || !info || info->size != sizeof(*info)) return 0;
  h->Describe(info);
  return 1;
}

int32_t DuiE_InspectPixels(HWND window, uint32_t* pixels, int32_t width, int32_t height) {
  Host* h = Host::Live(window);
  if (!h || !pixels) return 0;
  // What a hidden window would show once drawn.
  if (h->dirty()) h->Render();
  const gdi::DibSurface& buffer = h->buffer();
  if (width != buffer.width() || height != buffer.height() || !buffer.pixels()) return 0;
  std::copy(buffer.pixels(), buffer.pixels() + size_t(width) * height, pixels);
  return 1;
}

int32_t DuiE_InspectEffectLog(HWND window, DuiEffectLogInfo* info, DuiEffectFrameRecord* frames, int32_t capacity) {
  Host* h = Host::Live(window);
  if (!h || (info && info->size != sizeof(*info))) return 0;
  return h->effects().log().Copy(info, frames, capacity);
}

int32_t DuiE_InspectElement(intptr_t element, DuiElementInfo* info) {
  Element* e = FindElement(element);
  if (!e || !info || info->size != sizeof(*info)) return 0;
  e->Describe(info);
  return 1;
}

int32_t DuiE_InspectDefaultFont(DuiFontInfo* info) {
  if (!info || info->size != sizeof(*info)) return 0;
  CopyWide(Engine().defaultFont.face, info->face);
  info->fontSize = Engine().defaultFont.size;
  info->fontStyle = Engine().defaultFont.style;
  info->textHint = Engine().textHint;
  return 1;
}

}  // extern "C"
