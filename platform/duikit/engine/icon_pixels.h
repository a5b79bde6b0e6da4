// An icon's pixels at a given size, premultiplied, with the alpha the icon really has: it is drawn
// once on black and once on white, and the difference gives the coverage. Works for icons with
// and without an alpha channel.
#pragma once

#include <cstdint>
#include <vector>

#include <windows.h>

namespace dui {

std::vector<uint32_t> IconPixels(HICON icon, int size);

}  // namespace dui
