// The engine's entry points (see engine_api.h). Each checks its record's size and the engine's
// state, then hands over to the kit; none lets an exception out (the engine is built without them).
#include <cstring>
#include <memory>

#include "platform/common/window_loop.h"
#include "platform/duikit/engine/button_element.h"
#include "platform/duikit/engine/element.h"
#include "platform/duikit/engine/engine_api.h"
#include "platform/duikit/engine/engine_state.h"
#include "platform/duikit/engine/host.h"
#include "platform/duikit/engine/image_box_element.h"
#include "platform/duikit/engine/label_element.h"
#include "platform/duikit/engine/message_box.h"

using namespace dui;

namespace {

// A record counts only when present and its size field equals this build's size of the type, so a
// caller built against another layout is refused.
template <typename T>
bool Valid(const T* record) {
  return record && record->size == sizeof(T);
}

template <typename T>
T* ElementAs(intptr_t handle, int kind) {
  Element* e = FindElement(handle);
  // The kind is checked before the cast, so a handle of another kind, or a stale one, gives null
  // and the setter does nothing.
  return e && e->kind() == kind ? static_cast<T*>(e) : nullptr;
}

}  // namespace

extern "C" {

// Exported through duiengine.def, by ordinal only.
#define DUI_ENGINE_DECLARE_EXPORT(ordinal, name, result, params) result DuiE_##name params;
// Each entry of the list becomes a C-linkage declaration, so the definitions below must match the
// list's signatures.
DUI_ENGINE_ENTRY_POINTS(DUI_ENGINE_DECLARE_EXPORT)
#undef DUI_ENGINE_DECLARE_EXPORT

int32_t DuiE_Init(const DuiEngineHost* host) {
  if (!Valid(host)) return 0;
  // The record is copied; later reads of Ease and the Windows version go to this copy.
  Engine().host = *host;
  return 1;
}

int32_t DuiE_SetDefaultTheme(const uint8_t* data, size_t size, const wchar_t* password) {
  // A failed load also clears the previous default theme, leaving hosts without their own theme
  // with none.
  Engine().defaultTheme = Theme::Load(data, size, password);
  return Engine().defaultTheme != nullptr;
}

int32_t DuiE_SetDefaultFont(const wchar_t* face, int32_t size, int32_t sizeGiven, int32_t style, int32_t styleGiven) {
  // The candidate starts from the current default so that anything not given keeps its value; with
  // sizeGiven set but size 0, the old size stays.
  FontSpec next = Engine().defaultFont;
  if (face && *face) next.face = face;
  if (sizeGiven && size > 0) next.size = size;
  if (styleGiven) next.style = style;
  // A face that is not installed draws in a face with Chinese glyphs, as every text does; only a
  // font that cannot be made at all leaves the previous default font as it was.
  if (!MakeDrawingFont(next)) return 0;
  Engine().defaultFont = next;
  return 1;
}

void DuiE_SetTextHint(int32_t hint) {
  // Values outside 0–5 are ignored and the previous hint stays.
  if (hint >= 0 && hint <= 5) Engine().textHint = hint;
}

void DuiE_SetCursor(HCURSOR normal) { Engine().normalCursor = normal; }

int32_t DuiE_WindowBind(HWND window, const DuiBindParams* params) {
  if (!Valid(params)) return 0;
  // Returns 1 when the window was bound, 0 when the record or the binding is refused.
  return Host::Bind(window, *params) != nullptr;
}

void DuiE_WindowSetOnClose(HWND window, DuiEngineCallback callback, intptr_t userData) {
  if (Host* h = Host::Live(window)) h->SetOnClose(callback, userData);
}

int32_t DuiE_WindowBorderInset(HWND window, int32_t flag, int32_t given) {
  Host* h = Host::Live(window);
  // Returns 0 for a window without a live host; with given 0 only reads the current inset.
  return h ? h->SetBorderInset(flag, given != 0) : 0;
}

int32_t DuiE_WindowAlpha(HWND window, int32_t alpha, int32_t given) {
  Host* h = Host::Live(window);
  // Returns -1 for a window without a live host, and the current alpha when given is 0.
  return h ? h->SetAlpha(alpha, given != 0) : -1;
}

int32_t DuiE_WindowShow(HWND window, const DuiEffectParams* effect) {
  Host* h = Host::Live(window);
  if (!h || !Valid(effect)) return 0;
  return h->Show(*effect);
}

void DuiE_WindowSetCloseEffect(HWND window, const DuiEffectParams* effect) {
  Host* h = Host::Live(window);
  if (h && Valid(effect)) h->SetCloseEffect(*effect);
}

intptr_t DuiE_RunWindowLoop(HWND window, int32_t given) { return RunWindowLoop(window, given != 0); }

intptr_t DuiE_LabelCreate(HWND host, const RECT* rect, const DuiLabelParams* params) {
  Host* h = Host::Live(host);
  if (!h || !rect || !Valid(params)) return 0;
  // The host takes ownership; the handle returned is the one the element setters below look up
  // through FindElement.
  return h->Add(std::make_unique<LabelElement>(h, *rect, *params))->id();
}

void DuiE_LabelSetText(intptr_t element, const wchar_t* text) {
  // A null text is passed on as an empty string.
  if (auto* l = ElementAs<LabelElement>(element, kKindLabel)) l->SetText(text ? text : L"");
}

void DuiE_LabelSetFontFace(intptr_t element, const wchar_t* face) {
  if (auto* l = ElementAs<LabelElement>(element, kKindLabel)) l->SetFontFace(face ? face : L"");
}

void DuiE_LabelSetFontSize(intptr_t element, int32_t size) {
  if (auto* l = ElementAs<LabelElement>(element, kKindLabel)) l->SetFontSize(size);
}

void DuiE_LabelSetAlignment(intptr_t element, int32_t alignment) {
  if (auto* l = ElementAs<LabelElement>(element, kKindLabel)) l->SetAlignment(alignment);
}

void DuiE_LabelSetTextColour(intptr_t element, uint32_t colour) {
  if (auto* l = ElementAs<LabelElement>(element, kKindLabel)) l->SetTextColour(colour);
}

intptr_t DuiE_ImageBoxCreate(HWND host, const RECT* rect, const uint8_t* picture, size_t size,
                             const DuiImageBoxParams* params) {
  Host* h = Host::Live(host);
  if (!h || !rect || !Valid(params)) return 0;
  auto* box = h->Add(std::make_unique<ImageBoxElement>(h, *rect, picture, size, *params));
  // Arm runs only once the box belongs to the host.
  box->Arm();
  return box->id();
}

intptr_t DuiE_ButtonCreate(HWND host, const RECT* rect, const DuiButtonParams* params) {
  Host* h = Host::Live(host);
  if (!h || !rect || !Valid(params)) return 0;
  return h->Add(std::make_unique<ButtonElement>(h, *rect, *params, "Button"))->id();
}

void DuiE_ElementSetEvent(intptr_t element, int32_t event, DuiEngineCallback callback, intptr_t userData) {
  // Works on an element of any kind, unlike the typed setters.
  if (Element* e = FindElement(element)) e->Bind(event, callback, userData);
}

int32_t DuiE_ButtonTop(intptr_t element, int32_t top, int32_t given) {
  auto* b = ElementAs<ButtonElement>(element, kKindButton);
  if (!b) return 0;
  // With given 0 nothing changes and the current top is returned.
  if (!given) return b->rect.top;
  Host::Batch batch(b->host());  // the place left and the place taken, drawn together
  // The batch also holds a Use, so the host outlives the move even if its callbacks run nested
  // loops.
  return b->SetTop(top);
}

void DuiE_ButtonSetCaption(intptr_t element, const wchar_t* caption) {
  if (auto* b = ElementAs<ButtonElement>(element, kKindButton)) b->SetCaption(caption ? caption : L"");
}

int32_t DuiE_ShowMessageBox(const DuiMessageBoxParams* params, DuiMessageBoxTexts* used) {
  // A bad record, or a `used` record of the wrong size, returns 1 without showing a box; a null
  // `used` is allowed.
  if (!Valid(params) || (used && !Valid(used))) return 1;
  return RunMessageBox(*params, used);
}

}  // extern "C"
