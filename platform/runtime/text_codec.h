// The run time's texts handed to the program: new RtText blocks in GBK (platform/common/gbk.h).
#pragma once

#include <string>

#include "platform/runtime/runtime.h"

// The run time's internals, behind runtime.h.
namespace rt {

// A new RtText; null for the empty text.
RtText WideToGbkText(const std::wstring& text);

}  // namespace rt
