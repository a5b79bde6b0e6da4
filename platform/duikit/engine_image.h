// The engine DLL's bytes, carried in the executable as a byte set: the words 1 and the length,
// then the image. The symbol points at the header, as an RtByteSet does; the build makes it from
// duiengine.dll (library duikit_engine_image).
#pragma once

#include <cstdint>

extern "C" const uint8_t kDuiEngineImage[];
