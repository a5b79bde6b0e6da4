// The kit's modal message box: a kit window of its own, owned by and centred on the owner, with a
// caption, the message and a row of buttons at the bottom right. It runs its own loop until it is
// gone: input for other windows is dropped (a press there brings the box forward), everything else
// is dispatched, so timers go on.
#pragma once

#include "platform/duikit/engine/engine_api.h"

namespace dui {

// The value of the button that closed the box; 1 when it was closed otherwise or could not be made.
int32_t RunMessageBox(const DuiMessageBoxParams& params, DuiMessageBoxTexts* used);

}  // namespace dui
