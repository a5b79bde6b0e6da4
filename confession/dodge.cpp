// "不行" jumps to a new random height at every mouse move over it, pleading a little more each time.
#include "confession/globals.h"
#include "confession/handlers.h"

namespace {

char* const kPleas[] = {
    const_cast<char*>("答应我嘛"),     const_cast<char*>("房子写你名"), const_cast<char*>("不藏私房钱"),
    const_cast<char*>("你是我见过的"), const_cast<char*>("最美丽"),     const_cast<char*>("最善良"),
    const_cast<char*>("的女孩"),       const_cast<char*>("同意一下嘛"),
};
constexpr int32_t kPleaCount = sizeof(kPleas) / sizeof(kPleas[0]);

constexpr int32_t kLowestTop = 1;
constexpr int32_t kHighestTop = 275;
constexpr double kBand = 105.0;
constexpr double kTolerance = 0.0000001;

}  // namespace

DUI_CALLBACK(NoMouseMoveThunk) { return OnNoMouseMove(); }

int32_t OnNoMouseMove() {
  // The counter wraps like the 32-bit integer it is.
  gDodgeCount = static_cast<int32_t>(static_cast<uint32_t>(gDodgeCount) + 1u);
  const int32_t top = DuiButtonTop(gNoButton, DuiOpt{});
  DuiButtonTop(gNoButton, DuiGiven(PickDodgeTop(top)));
  if (gDodgeCount >= 1) {
    RtText plea = kPleas[gDodgeCount < kPleaCount ? gDodgeCount - 1 : kPleaCount - 1];
    DuiButtonCaption(gNoButton, DuiGiven(reinterpret_cast<intptr_t>(&plea)));
  }
  return 1;
}

// Up by any distance, or down by more than the band; every draw under a fresh seed.
int32_t PickDodgeTop(int32_t currentTop) {
  for (;;) {
    RtSetRandomSeed();
    const int32_t r = RtRandomNumber(RtOptionalInt{kLowestTop, 1}, RtOptionalInt{kHighestTop, 1});
    if (r < currentTop) return r;
    const double d = r - (currentTop + kBand);
    if (d > kTolerance) return r;
  }
}
