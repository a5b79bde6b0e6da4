// The library record that the run time knows SkinKit by.
#include "platform/skinkit/skinkit.h"

#include "platform/skinkit/button_ex.h"
#include "platform/skinkit/component.h"
#include "platform/skinkit/host_callback.h"
#include "platform/skinkit/label_ex.h"
#include "platform/skinkit/window_ex.h"

namespace {

using skinkit::Component;

void Notify(RtHostCallback host) { skinkit::SetHostCallback(host); }

// A record is known by its size alone, so no two kinds may share one on any target.
static_assert(sizeof(SkinKitWindowExRecord) != sizeof(SkinKitLabelExRecord) &&
              sizeof(SkinKitWindowExRecord) != sizeof(SkinKitButtonExRecord) &&
              sizeof(SkinKitLabelExRecord) != sizeof(SkinKitButtonExRecord));

// A handle that is not a live window, or a type other than the three kit kinds, gives null. The
// pointer is converted to Component* before it becomes void*, so the other entry points may cast
// it back to Component*.
void* Create(uint32_t type, HWND window, const RtEventSource& source, const RtControlDef& def) {
  if (!IsWindow(window)) return nullptr;
  Component* component = nullptr;
  switch (type) {
    case kRtTypeWindowEx:
      component = skinkit::WindowEx::Create(window, source, def);
      break;
    case kRtTypeButtonEx:
      component = skinkit::ButtonEx::Create(window, source, def);
      break;
    case kRtTypeLabelEx:
      component = skinkit::LabelEx::Create(window, source, def);
      break;
    default:
      break;
  }
  return component;
}

// Goes through Release rather than delete, so each component decides when it is freed.
void Destroy(void* component) {
  if (component != nullptr) static_cast<Component*>(component)->Release();
}

bool WriteProperty(void* component, int32_t property, const RtValue& value) {
  return component != nullptr && static_cast<Component*>(component)->WriteProperty(property, value);
}

RtValue Command(void* component, int32_t commandIndex, const RtValue* args, int32_t count) {
  // This matches the -1 that Component returns for a command it does not have.
  if (component == nullptr) return RtIntValue(-1);
  return static_cast<Component*>(component)->Command(commandIndex, args, count);
}

}  // namespace

const RtLibrary gSkinKitLibrary = {2, Notify, Create, Destroy, WriteProperty, Command};
