// Control properties: the rectangle, the caption or text, the picture.
#include "platform/common/gbk.h"
#include "platform/runtime/definitions.h"
#include "platform/runtime/text_codec.h"
#include "platform/runtime/window_registry.h"

using namespace rt;

namespace {

// Only labels and push buttons have a caption; any other kind reads it as null and ignores writes
// to it.
bool HasCaption(const RtControlDef& def) { return def.type == kRtTypeLabel || def.type == kRtTypePushButton; }

const char* DefinedCaption(const RtControlDef& def) {
  if (def.type == kRtTypeLabel) return static_cast<const RtLabelProps*>(def.properties)->caption;
  if (def.type == kRtTypePushButton) return static_cast<const RtButtonProps*>(def.properties)->caption;
  return nullptr;
}

// The live child window where there is one, else the definition (library components, windows not loaded).
intptr_t RectangleProperty(const RtControlDef& def, HWND live, int32_t property) {
  // Built as left, top, right, bottom from the definition: left 10 and width 100 give right 110,
  // read back as width 110 - 10 = 100.
  RECT rect{def.left, def.top, def.left + def.width, def.top + def.height};
  if (live) {
    GetWindowRect(live, &rect);
    // GetWindowRect gives screen coordinates; mapping both corners into the parent's client area
    // makes them relative to the parent, as the definition's are.
    MapWindowPoints(nullptr, GetParent(live), reinterpret_cast<POINT*>(&rect), 2);
  }
  const LONG values[] = {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
  // The caller passes only 0 to 3, which index left, top, width and height in that order.
  return values[property];
}

RtText Caption(const RtControlDef& def, HWND live) {
  if (!HasCaption(def)) return nullptr;
  if (!live) return RtCopyText(DefinedCaption(def));
  // Room for the length plus the terminator; the resize keeps only what GetWindowTextW really
  // copied, which may be less.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(live)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(live, text.data(), static_cast<int>(text.size()))));
  return WideToGbkText(text);
}

LoadedControl* FindLive(uint32_t windowId, uint32_t unitId) {
  LoadedWindow* window = FindLoadedWindow(windowId);
  return window ? FindLoadedControl(*window, unitId) : nullptr;
}
}  // namespace

intptr_t RtReadUnitProperty(uint32_t windowId, uint32_t unitId, int32_t property, int32_t element) {
  const RtWindowDef* window = FindWindowDef(windowId);
  const RtControlDef* def = window ? FindControlDef(*window, unitId) : nullptr;
  if (!def) return 0;
  LoadedControl* live = FindLive(windowId, unitId);
  HWND handle = live ? live->handle : nullptr;
  // Negative numbers fall through and read as 0.
  if (property >= 0 && property <= kRtPropertyHeight) return RectangleProperty(*def, handle, property);
  if (property == kRtPropertyCaption) return reinterpret_cast<intptr_t>(Caption(*def, handle));
  // The picture always comes from the definition, since the live picture box holds none of its
  // own.
  if (property == kRtPropertyPicture && def->type == kRtTypePictureBox) {
    return reinterpret_cast<intptr_t>(RtCopyByteSet(static_cast<const RtPictureProps*>(def->properties)->picture));
  }
  return 0;
}

void RtWriteUnitProperty(uint32_t windowId, uint32_t unitId, int32_t property, int32_t element, intptr_t low,
                         int32_t high) {
  LoadedControl* live = FindLive(windowId, unitId);
  // Only the caption can be written, and only on a loaded window; anything else is ignored.
  if (!live || property != kRtPropertyCaption) return;
  const auto text = reinterpret_cast<RtText>(low);
  // A library component gets the text as a typed value and handles the property itself.
  if (live->component) {
    RtValue value{};
    value.text = text;
    value.type = kRtTypeText;
    live->library->writeProperty(live->component, property, value);
  } else if (HasCaption(*live->def)) {
    SetWindowTextW(live->handle, gbk::ToWide(text).c_str());
  }
}
