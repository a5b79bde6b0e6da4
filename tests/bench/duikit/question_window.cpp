/*
 * Builds the benchmarks' question window through the DuiKit engine, which is loaded from memory.
 * StartEngine loads and initialises the engine once and must come first. LayQuestionWindow then
 * creates the host window and places the labels, pictures and buttons at fixed rectangles. The
 * inspection helpers reach engine entries by ordinal and fill size-stamped info records.
 */
#include "question_window.h"

#include <vector>

#include "platform/duikit/engine_image.h"

extern "C" const uint8_t kBenchStillPicture[];
extern "C" const uint8_t kBenchKittenPicture[];

namespace bench {

namespace {

using kit_test::Text;

// Fn must match the entry's real signature; the lookup is by ordinal, through void* to the
// function pointer type.
template <typename Fn>
Fn Entry(uintptr_t engine, int ordinal) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(DuiMemoryModuleProc(engine, MAKEINTRESOURCEA(ordinal))));
}

void LayLabel(Label* label, HWND host, RECT r, const char* text, uint32_t rgb) {
  // Static, so one face text is shared by every label.
  static Text face("微软雅黑");
  const DuiOpt none[16] = {};
  DuiLabelCreate(label, host, r.left, r.top, r.right - r.left, r.bottom - r.top, none);
  Text caption(text);
  DuiLabelText(label, caption.Ref());
  DuiLabelFontFace(label, face.Ref());
  DuiLabelFontSize(label, DuiGiven(24));
  DuiLabelAlignment(label, DuiGiven(1));
  DuiLabelTextColour(label, DuiGiven(DuiRgbToArgb(rgb)));
}

void LayPicture(ImageBox* box, HWND host, RECT r, const uint8_t* picture, int animate) {
  RECT noNineGrid{};
  RtByteSet bytes = const_cast<uint8_t*>(picture);
  // Of the seven optionals only the first, the animate flag, and the fifth, a pointer to the empty
  // noNineGrid rectangle, are given.
  const DuiOpt optional[7] = {DuiGiven(animate), {}, {}, {}, DuiOpt{reinterpret_cast<intptr_t>(&noNineGrid), 0}};
  DuiImageBoxCreate(box, host, r.left, r.top, r.right - r.left, r.bottom - r.top, &bytes, optional);
}

void LayButton(Button* button, HWND host, RECT r, const char* text) {
  Text caption(text), face("微软雅黑");
  // The first four optionals are caption, text colour, face and size; the rest stay empty.
  const DuiOpt optional[8] = {caption.Ref(), DuiGiven(DuiRgbToArgb(0xFF8800)), face.Ref(), DuiGiven(20)};
  DuiButtonCreate(button, host, r.left, r.top, r.right - r.left, r.bottom - r.top, optional);
}

}  // namespace

uintptr_t StartEngine(DuiImportResolver resolver) {
  // Static, so the image, theme bytes, empty set and face outlive this call.
  static RtByteSet image = const_cast<uint8_t*>(kDuiEngineImage);
  static std::vector<uint8_t> themeA = kit_test::ThemeA();
  // A byte set whose header words are 1 and length 0, so no bytes follow.
  static uint8_t emptyBytes[8] = {1, 0, 0, 0, 0, 0, 0, 0};
  static Text face("微软雅黑");
  // Setup comes before the image is loaded.
  DuiModuleSetup();
  uintptr_t engine = DuiLoadMemoryModule(DuiByteSetData(&image), resolver, 0);
  RtByteSet theme = themeA.data(), empty = emptyBytes;
  DuiEngineInit(engine, DuiGiven(1), &theme, {}, &empty, face.Ref(), DuiGiven(15), {}, DuiGiven(5), {}, {}, {});
  Entry<DuiEngineInspectRecordEffectsFn>(engine, kDuiEngineInspectRecordEffects)();
  // Registered here, before LayQuestionWindow creates the window with it.
  kit_test::RegisterTestWindowClass();
  return engine;
}

DuiEffectLogInfo EffectLogInfo(uintptr_t engine, HWND hwnd) {
  DuiEffectLogInfo info{};
  // The size field is set before the call.
  info.size = sizeof(info);
  Entry<DuiEngineInspectEffectLogFn>(engine, kDuiEngineInspectEffectLog)(hwnd, &info, nullptr, 0);
  return info;
}

int Renders(uintptr_t engine, HWND hwnd) {
  DuiWindowInfo info{};
  info.size = sizeof(info);
  Entry<DuiEngineInspectWindowFn>(engine, kDuiEngineInspectWindow)(hwnd, &info);
  return info.renders;
}

// Setting alpha to 255 is what serves as one whole repaint and present.
void RepaintWhole(QuestionWindow& q) { DuiWindowAlpha(&q.window, DuiGiven(255)); }

void LayQuestionWindow(QuestionWindow& q) {
  // Closing then hides the window instead of destroying it, so it can be opened and closed again.
  q.log.destroyOnClose = false;
  q.hwnd = kit_test::MakeWindow(&q.log);
  // Bound before any control is laid on the host.
  kit_test::BindLikeTheProgram(&q.window, q.hwnd);
  // The places of the question window's definition.
  LayLabel(&q.title, q.hwnd, {174, 40, 174 + 320, 40 + 48}, "小姐姐美若我心上人", 0x80FF);
  LayLabel(&q.question, q.hwnd, {182, 104, 182 + 312, 104 + 40}, "做我女朋友好不好", 0xFF);
  LayPicture(&q.still, q.hwnd, {494, 40, 494 + 224, 40 + 224}, kBenchStillPicture, 0);
  LayPicture(&q.kitten, q.hwnd, {37, 40, 37 + 152, 40 + 160}, kBenchKittenPicture, 1);
  LayButton(&q.yes, q.hwnd, {134, 208, 134 + 155, 208 + 56}, "可以啊");
  // kNoButton is shared with the benchmarks that aim mouse moves at this button.
  LayButton(&q.no, q.hwnd, kNoButton, "不行");
  DuiWindowSetCloseEffect(&q.window, 3, {}, {}, {}, DuiGiven(3), {}, {}, {});
}

bool OpenAndWait(uintptr_t engine, QuestionWindow& q) {
  // Returns what PumpUntil reports, after pumping until the effect log marks the opening finished.
  DuiWindowShow(&q.window, 1, {}, {}, {}, DuiGiven(3), {}, {}, {}, {});
  return kit_test::PumpUntil([&] { return EffectLogInfo(engine, q.hwnd).finished != 0; });
}

void Drain() {
  MSG msg;
  // PeekMessage returns at once on an empty queue, so this never blocks.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace bench
