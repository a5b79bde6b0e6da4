// Copies of texts and byte sets on the run time's heap; the caller owns them.
#pragma once

#include "platform/runtime/runtime.h"

int32_t ByteSetLength(const uint8_t* bytes);
// Both give null for null, which is the empty text and the empty byte set.
RtText CopyText(const char* text);
RtByteSet CopyByteSet(const uint8_t* bytes);
