// The two answer windows: one design, SkinKit components only.
#include "confession/definitions/definitions.h"
#include "confession/handlers.h"
#include "confession/ids.h"
#include "platform/skinkit/skinkit.h"
#include "resources/skins/skins.h"

namespace {

const SkinKitFont kSongTi12{"宋体", 12, kSkinKitFontRegular};

const SkinKitLabelExRecord kLabel{"",
                                  {"微软雅黑", 13, kSkinKitFontRegular},
                                  RGB(0, 0, 0),
                                  kSkinKitAlignCentre,
                                  kSkinKitAlignCentre,
                                  true,
                                  false,
                                  RGB(0, 0, 0),
                                  RGB(0, 0, 0)};
const SkinKitButtonExRecord kOk{"", kSongTi12, RGB(0, 0, 0), {"默认皮肤按钮", "按钮", kButtonSkin, kButtonSkinSize}};
const SkinKitWindowExRecord kWindowEx{{"默认窗口皮肤", "窗口", kWindowSkin, kWindowSkinSize},
                                      {nullptr, "系统按钮", kCloseSkin, kCloseSkinSize},
                                      kSongTi12};

const RtLibraryRecord kLabelRecord{&kLabel, sizeof kLabel};
const RtLibraryRecord kOkRecord{&kOk, sizeof kOk};
const RtLibraryRecord kWindowExRecord{&kWindowEx, sizeof kWindowEx};

const RtEventBinding kFirstLabelBindings[] = {{4, nullptr, OnAnswer2LabelDrag}};
const RtEventBinding kFirstOkBindings[] = {{0, OnAnswer2Ok, nullptr}};
const RtEventBinding kSecondLabelBindings[] = {{4, nullptr, OnAnswer3LabelDrag}};
const RtEventBinding kSecondOkBindings[] = {{0, OnAnswer3Ok, nullptr}};

}  // namespace

const RtControlDef kAnswerControls[2][3] = {
    {
        {kAnswer2LabelUnit, L"标签EX2", kRtTypeLabelEx, 31, 56, 248, 104, false, false, false, kFirstLabelBindings, 1,
         &kLabelRecord},
        {kAnswer2OkUnit, L"OK", kRtTypeButtonEx, 6, 171, 295, 44, false, false, true, kFirstOkBindings, 1, &kOkRecord},
        {kAnswer2WindowExUnit, L"窗口EX10", kRtTypeWindowEx, 0, 0, 48, 48, false, false, false, nullptr, 0,
         &kWindowExRecord},
    },
    {
        {kAnswer3LabelUnit, L"标签EX2", kRtTypeLabelEx, 31, 73, 248, 87, false, false, false, kSecondLabelBindings, 1,
         &kLabelRecord},
        {kAnswer3OkUnit, L"OK", kRtTypeButtonEx, 6, 177, 295, 44, false, false, true, kSecondOkBindings, 1, &kOkRecord},
        {kAnswer3WindowExUnit, L"窗口EX11", kRtTypeWindowEx, 0, 0, 48, 48, false, false, false, nullptr, 0,
         &kWindowExRecord},
    },
};

const RtEventBinding kAnswerWindowBindings[2][1] = {
    {{0, OnAnswer2Created, nullptr}},
    {{0, OnAnswer3Created, nullptr}},
};
