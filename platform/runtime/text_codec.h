// The program's texts are GBK (code page 936); windows take UTF-16.
#pragma once

#include <string>

#include "platform/runtime/runtime.h"

std::wstring GbkToWide(const char* text);
// A new RtText; null for the empty text.
RtText WideToGbkText(const std::wstring& text);
