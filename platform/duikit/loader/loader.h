// The memory module loader: maps a DLL image held in a byte set the way the system loader would,
// without writing a file, so that the kit's engine can run straight from the executable.
// Part of DuiKit's interface: platform/duikit/duikit.h includes this header.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/runtime/runtime.h"  // RtByteSet only

// Asked first for every import (name, or ordinal when (uintptr_t)name < 0x10000); a non-null
// answer is used instead of the system's.
using DuiImportResolver = FARPROC (*)(const char* library, const char* name, intptr_t value);

// The bytes behind the header of the byte set `*bytes` holds; null for an empty byte set.
const uint8_t* DuiByteSetData(RtByteSet* bytes);

// Maps the image at `image` (its length is the 32-bit word in front of it), binds its imports
// and, for a DLL, runs DLL_PROCESS_ATTACH. Returns the base, or 0 when any step fails; nothing is
// left behind then.
uintptr_t DuiLoadMemoryModule(const uint8_t* image, DuiImportResolver resolver, intptr_t resolverValue);

// Runs DLL_PROCESS_DETACH (for a DLL) and releases the image and its import libraries; non-zero when
// released. Only bases returned by DuiLoadMemoryModule, not yet freed and whose mapped headers still
// read "MZ" and "PE" are accepted; anything else gives 0 and is left alone.
int32_t DuiFreeMemoryModule(uintptr_t base);

// An export of a mapped image by name, or by ordinal when (uintptr_t)name < 0x10000. Forwarded
// exports are not followed: they give null, as unknown names do.
FARPROC DuiMemoryModuleProc(uintptr_t base, const char* name);
