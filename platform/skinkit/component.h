// What every SkinKit component is to the library entry points.
#pragma once

#include <cstdint>

#include "platform/runtime/runtime.h"

namespace skinkit {

class Component {
 public:
  Component(uint32_t type, const RtEventSource& source) : type_(type), source_(source) {}
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  uint32_t type() const { return type_; }
  const RtEventSource& source() const { return source_; }

  virtual bool WriteProperty(int32_t property, const RtValue& value) { return false; }
  // -1 for a command that the component does not have.
  virtual RtValue Command(int32_t commandIndex, const RtValue* args, int32_t count) { return RtIntValue(-1); }
  // The run time is done with the component; a component busy in a blocking command is deleted
  // when that command returns.
  virtual void Release() { delete this; }

 private:
  uint32_t type_;
  RtEventSource source_;
};

// Reads a component's property record; null when the definition holds none of that size.
template <typename Record>
const Record* RecordOf(const RtControlDef& def) {
  auto* record = static_cast<const RtLibraryRecord*>(def.properties);
  if (record == nullptr || record->data == nullptr || record->size != static_cast<int32_t>(sizeof(Record))) {
    return nullptr;
  }
  return static_cast<const Record*>(record->data);
}

}  // namespace skinkit
