// The question window: six hidden native controls under the kit's drawing.
#include "confession/definitions/definitions.h"
#include "confession/handlers.h"
#include "confession/ids.h"
#include "resources/embedded.h"

namespace {

constexpr RtFontDef kLabelFont{L"微软雅黑", 32, FW_NORMAL, false, false, false};

const RtLabelProps kTitleLabel{"小姐姐美若我心上人", kLabelFont, RGB(0, 0, 0), true, true, true};
const RtLabelProps kQuestionLabel{"做我女朋友好不好", kLabelFont, RGB(0, 0, 0), true, true, true};
const RtPictureProps kStillPicture{kStillPictureData, true, true};
const RtPictureProps kAnimatedPicture{kAnimatedPictureData, true, true};
const RtButtonProps kYesButton{"可以啊", false};
const RtButtonProps kNoButton{"不行", false};

const RtEventBinding kYesBindings[] = {{0, OnNativeYesClick, nullptr}};
const RtEventBinding kNoBindings[] = {{0, OnNativeNoClick, nullptr}};

}  // namespace

const RtControlDef kQuestionControls[6] = {
    {kTitleLabelUnit, L"标签1", kRtTypeLabel, 174, 40, 320, 48, false, false, false, nullptr, 0, &kTitleLabel},
    {kQuestionLabelUnit, L"标签2", kRtTypeLabel, 182, 104, 312, 40, false, false, false, nullptr, 0, &kQuestionLabel},
    {kStillPictureUnit, L"图片框1", kRtTypePictureBox, 494, 40, 224, 224, false, false, false, nullptr, 0,
     &kStillPicture},
    {kAnimatedPictureUnit, L"图片框2", kRtTypePictureBox, 37, 40, 152, 160, false, false, false, nullptr, 0,
     &kAnimatedPicture},
    {kYesButtonUnit, L"按钮1", kRtTypePushButton, 134, 208, 155, 56, false, false, true, kYesBindings, 1, &kYesButton},
    {kNoButtonUnit, L"按钮2", kRtTypePushButton, 331, 208, 155, 56, false, false, true, kNoBindings, 1, &kNoButton},
};

const RtEventBinding kQuestionWindowBindings[1] = {{0, OnMainWindowCreated, nullptr}};
