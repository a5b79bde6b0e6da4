// Identifiers of the windows and controls, as the window definitions give them.
#pragma once

#include <cstdint>

constexpr uint32_t kQuestionWindow = 0x52010001;
constexpr uint32_t kQuestionWindowUnit = 0x06010000;
constexpr uint32_t kTitleLabelUnit = 0x160161d0;       // 标签1
constexpr uint32_t kQuestionLabelUnit = 0x160161d5;    // 标签2
constexpr uint32_t kStillPictureUnit = 0x160161d6;     // 图片框1
constexpr uint32_t kAnimatedPictureUnit = 0x160187bf;  // 图片框2
constexpr uint32_t kYesButtonUnit = 0x160161d3;        // 按钮1
constexpr uint32_t kNoButtonUnit = 0x160161d4;         // 按钮2

// The two answer windows of one design.
constexpr uint32_t kAnswer2Window = 0x52018850;
constexpr uint32_t kAnswer2WindowUnit = 0x060188ac;
constexpr uint32_t kAnswer2LabelUnit = 0x160188ad;     // 标签EX2
constexpr uint32_t kAnswer2OkUnit = 0x160188ae;        // OK
constexpr uint32_t kAnswer2WindowExUnit = 0x160188af;  // 窗口EX10

constexpr uint32_t kAnswer3Window = 0x52018851;
constexpr uint32_t kAnswer3WindowUnit = 0x060188b0;
constexpr uint32_t kAnswer3LabelUnit = 0x160188b1;     // 标签EX2
constexpr uint32_t kAnswer3OkUnit = 0x160188b2;        // OK
constexpr uint32_t kAnswer3WindowExUnit = 0x160188b3;  // 窗口EX11
