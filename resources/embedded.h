// Data carried inside the executable, each a byte set: two 32-bit words (1, length), then the bytes.
#pragma once

#include <cstdint>

extern "C" {
extern uint8_t kThemePackageA[];
extern uint8_t kThemePackageB[];
extern uint8_t kEmptyByteSet[];
extern uint8_t kStillPictureData[];
extern uint8_t kAnimatedPictureData[];
extern uint8_t kSelectorIcon1[];
extern uint8_t kSelectorIcon2[];
extern uint8_t kSelectorIcon3[];
extern uint8_t kAnswerSound[];
}
