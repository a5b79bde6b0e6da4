// Labels, image boxes and buttons on a kit window: fonts, drawing, animation timing, mouse routing
// and the program's callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kit_support.h"
#include "test_pictures.h"
#include "tests/support/glyph_reading.h"
#include "tests/support/quadrant_picture.h"

namespace {

using namespace kit_test;

// One callback invocation as the kit made it: all fifteen arguments, plus the watched element's
// state.
struct Call {
  intptr_t args[15];
  int stateSeen;  // the element's state while the callback ran
};

// Callbacks are free functions with no context, so each kind writes to its own global; result is
// what that callback returns to the kit.
struct Recorder {
  std::vector<Call> calls;
  int32_t result = 1;
  intptr_t watched = 0;  // element whose state is read during the call
} gClicks, gMoves;

// Copies the arguments and, only when an element is watched, reads its state during the call;
// otherwise -1 is kept.
Call Record(Recorder& r, const intptr_t (&a)[15]) {
  Call c{};
  std::copy(a, a + 15, c.args);
  c.stateSeen = r.watched ? ElementInfo(r.watched).state : -1;
  r.calls.push_back(c);
  return c;
}

// Brace list of the parameters a0 to a14 that a DUI_CALLBACK body sees, matching the fifteen slots
// Record takes.
#define CALLBACK_ARGS \
  { a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14 }

DUI_CALLBACK(OnClick) {
  Record(gClicks, CALLBACK_ARGS);
  return gClicks.result;
}

DUI_CALLBACK(OnMove) {
  Record(gMoves, CALLBACK_ARGS);
  return gMoves.result;
}

// Option arrays with every entry empty, for creation calls that take sixteen or eight options.
const DuiOpt kNone16[16] = {};
const DuiOpt kNone8[8] = {};

class KitControls : public ::testing::Test {
 protected:
  // Both recorders are reset so calls and results from one test never reach the next; a failed
  // bind stops the test before any element is made.
  void SetUp() override {
    gClicks = Recorder{};
    gMoves = Recorder{};
    hwnd = MakeWindow(&log);
    ASSERT_TRUE(BindLikeTheProgram(&window, hwnd));
  }
  void TearDown() override {
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
  }

  // Turns the RECT into position and size, e.g. {100, 60, 678, 110} gives a 578 by 50 label, then
  // sets the text, face, size 24, alignment 1 and colour one by one.
  intptr_t MakeLabel(Label* label, RECT r, const char* text, uint32_t rgb) {
    intptr_t e = DuiLabelCreate(label, hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, kNone16);
    // The Text objects die on return, so the label must keep copies of what it is given.
    Text caption(text);
    Text face("微软雅黑");
    DuiLabelText(label, caption.Ref());
    DuiLabelFontFace(label, face.Ref());
    DuiLabelFontSize(label, DuiGiven(24));
    DuiLabelAlignment(label, DuiGiven(1));
    DuiLabelTextColour(label, DuiGiven(DuiRgbToArgb(rgb)));
    return e;
  }
  intptr_t MakeButton(Button* button, RECT r, const char* caption) {
    Text text(caption);
    Text face("微软雅黑");
    // Options by position: caption, colour, face and size; the last four stay empty.
    const DuiOpt o[8] = {text.Ref(), DuiGiven(DuiRgbToArgb(0xFF8800)), face.Ref(), DuiGiven(20)};
    return DuiButtonCreate(button, hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, o);
  }
  // Option 0 is the animate flag and option 4 points at a zero RECT; the picture is handed over as
  // a pointer to the byte set's data.
  intptr_t MakeImageBox(ImageBox* box, RECT r, const std::vector<uint8_t>& bytes, int animate) {
    std::vector<uint8_t> set = AsByteSet(bytes);
    RtByteSet picture = set.data();
    RECT zero{};
    const DuiOpt o[7] = {DuiGiven(animate), {}, {}, {}, DuiOpt{reinterpret_cast<intptr_t>(&zero), 0}};
    return DuiImageBoxCreate(box, hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, &picture, o);
  }
  // Also sets width, which Pixel and every y * width + x index in the tests depend on.
  std::vector<uint32_t> Pixels() { return BackBuffer(hwnd, &width); }
  // Reads the whole back buffer again on each call, so it always sees the latest drawing.
  uint32_t Pixel(int x, int y) { return Pixels()[size_t(y) * width + x]; }
  void Send(UINT message, int x, int y, WPARAM keys = 0) { SendMessageW(hwnd, message, keys, Lp(x, y)); }
  void Send(UINT message, POINT at, WPARAM keys = 0) { Send(message, at.x, at.y, keys); }

  WindowLog log;
  DuiWindow window;
  HWND hwnd = nullptr;
  int width = 0;
};

// Red above 200 and blue below 150. rgb 0xFF becomes 0xFFFF0000 through DuiRgbToArgb, so the label
// tests' text matches.
bool Reddish(uint32_t p) { return ((p >> 16) & 0xFF) > 200 && (p & 0xFF) < 150; }

// ---- Labels -------------------------------------------------------------------------------------

TEST_F(KitControls, LabelTakesTheFontSizeAlignmentAndColourAsTheProgramSetsThem) {
  Label label;
  intptr_t e = MakeLabel(&label, RECT{100, 60, 678, 110}, "我喜欢你很久了", 0x80FF);
  ASSERT_NE(e, 0);
  DuiElementInfo info = ElementInfo(e);
  EXPECT_EQ(info.kind, 1);
  EXPECT_STREQ(info.fontFace, L"微软雅黑");
  EXPECT_EQ(info.fontSize, 24);
  EXPECT_EQ(info.fontStyle, 0);
  EXPECT_EQ(info.alignment, 1);
  // 0x80FF given becomes 0xFFFF8000: the low byte ends up as red and alpha is filled in.
  EXPECT_EQ(info.textColour, 0xFFFF8000u);
  EXPECT_EQ(info.textHint, 5);  // made after the initialisation asked for 5
  EXPECT_STREQ(info.text, L"我喜欢你很久了");
}

TEST_F(KitControls, LabelDrawsOnlyItsTextCentredInsideTheShrunkRectangle) {
  Label label;
  RECT r{100, 60, 678, 120};
  MakeLabel(&label, r, "我喜欢你很久了", 0xFF);
  std::vector<uint32_t> p = Pixels();
  // Sentinels for the bounding box of every pixel that is not white.
  int top = 9999, bottom = -1, left = 9999, right = -1;
  for (int y = 0; y < 336; ++y)
    for (int x = 0; x < 778; ++x) {
      if (y < 31) continue;  // the caption strip
      uint32_t c = p[size_t(y) * width + x];
      if (c == 0xFFFFFFFF) continue;
      // Every inked pixel must lie at least two pixels inside the rectangle on every side.
      ASSERT_TRUE(x >= r.left + 2 && x < r.right - 2 && y >= r.top + 2 && y < r.bottom - 2) << x << "," << y;
      top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
    }
  ASSERT_GE(bottom, 0) << "no text drawn";
  // The middle of the ink box may fall between strokes, so more than 50 reddish pixels anywhere
  // also count as the text's colour.
  EXPECT_TRUE(Reddish(p[size_t((top + bottom) / 2) * width + (left + right) / 2]) ||
              std::count_if(p.begin(), p.end(), Reddish) > 50);
  // Centred both ways: the gaps on either side differ by a few pixels at most.
  EXPECT_NEAR(left - r.left, r.right - 1 - right, 6);
  EXPECT_NEAR(top - r.top, r.bottom - 1 - bottom, 8);
}

// Twenty characters cannot fit in 100 pixels; every pixel must still stay inside, and more than
// 200 inked pixels show that text was drawn at all.
TEST_F(KitControls, LabelTextWiderThanItsRectangleIsCutOffOnOneLine) {
  Label label;
  RECT r{300, 100, 400, 140};
  MakeLabel(&label, r, "一二三四五六七八九十一二三四五六七八九十", 0xFF);
  std::vector<uint32_t> p = Pixels();
  int inside = 0;
  for (int y = 31; y < 336; ++y)
    for (int x = 0; x < 778; ++x) {
      uint32_t c = p[size_t(y) * width + x];
      if (c == 0xFFFFFFFF) continue;
      ASSERT_TRUE(x >= r.left + 2 && x < r.right - 2 && y >= r.top + 2 && y < r.bottom - 2) << x << "," << y;
      ++inside;
    }
  EXPECT_GT(inside, 200);
}

// The face setter returns null and the label keeps the default face, while the size set afterwards
// still takes effect.
TEST_F(KitControls, AMissingFaceGivesTheLabelTheDefaultFontsFace) {
  Label label;
  intptr_t e = DuiLabelCreate(&label, hwnd, 10, 40, 200, 40, kNone16);
  Text missing("没有这个字体XYZ");
  EXPECT_EQ(DuiLabelFontFace(&label, missing.Ref()), nullptr);
  DuiLabelFontSize(&label, DuiGiven(24));
  DuiElementInfo info = ElementInfo(e);
  EXPECT_STREQ(info.fontFace, L"微软雅黑");
  EXPECT_EQ(info.fontSize, 24);
}

// With nothing set, the label has the default face at 15, opaque black and alignment 0.
TEST_F(KitControls, ALabelWithoutAFontOfItsOwnUsesTheDefaultFont) {
  Label label;
  intptr_t e = DuiLabelCreate(&label, hwnd, 10, 40, 200, 40, kNone16);
  DuiElementInfo info = ElementInfo(e);
  EXPECT_STREQ(info.fontFace, L"微软雅黑");
  EXPECT_EQ(info.fontSize, 15);
  EXPECT_EQ(info.textColour, 0xFF000000u);
  EXPECT_EQ(info.alignment, 0);
}

// A default face that is not installed is taken with its size and drawn, as every text is, in a
// face with Chinese glyphs: a label made afterwards shows its characters at that size.
TEST_F(KitControls, ADefaultFaceThatIsNotInstalledDrawsAtItsSize) {
  // The program's default is checked first, since the test replaces it and must put it back.
  EXPECT_STREQ(DefaultFont().face, L"微软雅黑");
  EXPECT_EQ(DefaultFont().fontSize, 15);
  // Runs the engine's initialisation again with another face and size; the statics keep the theme
  // and byte set alive across calls. DuiGiven(5) is the value textHint reports.
  struct InitWith {
    InitWith(const char* faceName, int size) {
      static std::vector<uint8_t> themeA = ThemeA();
      static uint8_t emptyBytes[8] = {1, 0, 0, 0, 0, 0, 0, 0};
      RtByteSet theme = themeA.data(), empty = emptyBytes;
      Text face(faceName);
      DuiEngineInit(EngineBase(), DuiGiven(1), &theme, {}, &empty, face.Ref(), DuiGiven(size), {}, DuiGiven(5), {}, {},
                    {});
    }
  };
  // Its destructor runs even when an assertion leaves the test early, so later tests find the
  // default at 15 again.
  struct RestoreTheProgramsDefault {
    ~RestoreTheProgramsDefault() { InitWith("微软雅黑", 15); }
  } restore;
  // The engine accepts a face that is not installed as its default, unlike the label's face
  // setter.
  InitWith("没有这个字体XYZ", 30);
  EXPECT_STREQ(DefaultFont().face, L"没有这个字体XYZ");
  EXPECT_EQ(DefaultFont().fontSize, 30);
  EXPECT_EQ(DefaultFont().textHint, 5);

  // The same text in the default font and in the installed face at 30, one above the other.
  Label byDefault, installed;
  Text text("我喜欢你很久了"), face("微软雅黑");
  DuiLabelCreate(&byDefault, hwnd, 100, 60, 400, 60, kNone16);
  DuiLabelText(&byDefault, text.Ref());
  DuiLabelCreate(&installed, hwnd, 100, 160, 400, 60, kNone16);
  DuiLabelText(&installed, text.Ref());
  DuiLabelFontFace(&installed, face.Ref());
  DuiLabelFontSize(&installed, DuiGiven(30));
  std::vector<uint32_t> p = Pixels();
  // Takes a 60-row band from `top` and counts as ink any pixel whose three channels are all below
  // 128.
  auto inkOf = [&](int top) {
    std::vector<uint32_t> band(p.begin() + ptrdiff_t(top) * width, p.begin() + ptrdiff_t(top + 60) * width);
    return glyph_reading::InkMap(band, width, 60, [](uint32_t c) {
      return ((c >> 16) & 0xFF) < 128 && ((c >> 8) & 0xFF) < 128 && (c & 0xFF) < 128;
    });
  };
  const glyph_reading::InkMap drawn = inkOf(60), expected = inkOf(160);
  EXPECT_GE(drawn.DistinctShapes(), 6);  // seven different characters
  // Heights within one pixel and widths within eight show the fallback drew at size 30.
  EXPECT_NEAR(drawn.Box().height(), expected.Box().height(), 1);
  EXPECT_NEAR(drawn.Box().width(), expected.Box().width(), 8);
}

// A label does not take the mouse: a press and release over it counts one caption drag.
TEST_F(KitControls, APressOnALabelIsAPressOnTheBackground) {
  Label label;
  MakeLabel(&label, RECT{100, 60, 678, 110}, "标签", 0x80FF);
  Send(WM_LBUTTONDOWN, 300, 80, MK_LBUTTON);
  Send(WM_LBUTTONUP, 300, 80);
  EXPECT_EQ(log.captionDrags, 1);
}

// ---- Image boxes --------------------------------------------------------------------------------

TEST_F(KitControls, AStillPictureIsStretchedToTheBoxAndItsTransparencyShowsTheBackground) {
  // The first picture, 546 by 600, goes into a 224 by 224 box, so the proportions are not kept;
  // the second, 400 by 400, goes into 152 by 160.
  struct Case {
    int pw, ph;
    RECT box;
  } cases[] = {{546, 600, {40, 60, 264, 284}}, {400, 400, {560, 120, 712, 280}}};
  for (const Case& c : cases) {
    ImageBox box;
    intptr_t e = MakeImageBox(&box, c.box, MakePng(c.pw, c.ph, Quadrants(c.pw, c.ph)), 0);
    ASSERT_NE(e, 0);
    DuiElementInfo info = ElementInfo(e);
    EXPECT_EQ(info.hasPicture, 1);
    EXPECT_EQ(info.pictureWidth, c.pw);
    EXPECT_EQ(info.timerMs, 0);
    int w = c.box.right - c.box.left, h = c.box.bottom - c.box.top;
    auto at = [&](int x, int y) { return Pixel(c.box.left + x, c.box.top + y); };
    // Samples at a quarter and three quarters of the box, e.g. 56 and 168 in a 224 box, one point
    // in each quadrant.
    EXPECT_EQ(at(w / 4, h / 4), 0xFFFF0000u);
    EXPECT_EQ(at(w / 4, 3 * h / 4), 0xFF00FF00u);
    EXPECT_EQ(at(3 * w / 4, h / 4), 0xFF0000FFu);
    EXPECT_EQ(at(3 * w / 4, 3 * h / 4), 0xFFFFFFFFu);  // transparent: the white window
    EXPECT_EQ(at(0, 0), 0xFFFF0000u);                  // the corners reach the box's corners
    EXPECT_EQ(at(w - 1, 0), 0xFF0000FFu);
    EXPECT_EQ(at(0, h - 1), 0xFF00FF00u);
    // One pixel past the left, right and bottom edges is still the white window.
    EXPECT_EQ(Pixel(c.box.left - 1, c.box.top + 5), 0xFFFFFFFFu);  // nothing outside
    EXPECT_EQ(Pixel(c.box.right, c.box.top + 5), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(c.box.left + 5, c.box.bottom), 0xFFFFFFFFu);
  }
}

// Junk bytes, even with animation asked for, give no picture and no timer; empty bytes give no
// picture; both still create the element.
TEST_F(KitControls, AnUndecodablePictureLeavesAnEmptyBox) {
  ImageBox box;
  const char junk[] = "this is not a picture at all";
  intptr_t e = MakeImageBox(&box, RECT{40, 60, 264, 284}, std::vector<uint8_t>(junk, junk + sizeof(junk)), 1);
  ASSERT_NE(e, 0);
  EXPECT_EQ(ElementInfo(e).hasPicture, 0);
  EXPECT_EQ(ElementInfo(e).timerMs, 0);
  EXPECT_EQ(Pixel(150, 170), 0xFFFFFFFFu);
  ImageBox none;
  intptr_t empty = MakeImageBox(&none, RECT{300, 60, 400, 160}, {}, 0);
  ASSERT_NE(empty, 0);
  EXPECT_EQ(ElementInfo(empty).hasPicture, 0);
}

// A 40 by 40 GIF whose frame f is filled with palette index f, so the frames show red, green, blue
// and yellow; delay is per frame.
std::vector<uint8_t> FourFrameGif(int delay) {
  const std::vector<uint32_t> palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
  std::vector<GifFrame> frames;
  for (int f = 0; f < 4; ++f) frames.push_back({std::vector<uint8_t>(40 * 40, uint8_t(f)), delay});
  return MakeGif(40, 40, palette, frames);
}

TEST_F(KitControls, AnAnimatedPictureShowsEachFrameForItsDelayAndCycles) {
  ImageBox box;
  RECT r{560, 120, 712, 280};
  intptr_t e = MakeImageBox(&box, r, FourFrameGif(20), 1);
  DuiElementInfo info = ElementInfo(e);
  EXPECT_EQ(info.frameCount, 4);
  EXPECT_EQ(info.frameIndex, 0);
  // A delay of 20 hundredths of a second gives a 200 ms timer.
  EXPECT_EQ(info.timerMs, 200);
  const uint32_t colours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
  EXPECT_EQ(Pixel(636, 200), colours[0]);
  // The host window's timer with the element as its id moves the picture on, forever.
  for (int tick = 1; tick <= 9; ++tick) {
    SendMessageW(hwnd, WM_TIMER, WPARAM(e), 0);
    EXPECT_EQ(ElementInfo(e).frameIndex, tick % 4);
    EXPECT_EQ(Pixel(636, 200), colours[tick % 4]) << tick;
  }
  EXPECT_TRUE(log.timers.empty());  // the kit's timer is the kit's own
  // A real timer was set: given time, the picture moves on by itself.
  int before = ElementInfo(e).frameIndex;
  // Waits up to 3000 ms for the real timer to change the frame.
  EXPECT_TRUE(PumpUntil([&] { return ElementInfo(e).frameIndex != before; }, 3000));
}

// A delay of 5 (50 ms) and a delay of 0 both give 100 ms.
TEST_F(KitControls, ShortDelaysAreRaisedToATenthOfASecond) {
  ImageBox box;
  intptr_t e = MakeImageBox(&box, RECT{560, 120, 712, 280}, FourFrameGif(5), 1);
  EXPECT_EQ(ElementInfo(e).timerMs, 100);
  ImageBox zero;
  intptr_t z = MakeImageBox(&zero, RECT{560, 120, 712, 280}, FourFrameGif(0), 1);
  EXPECT_EQ(ElementInfo(z).timerMs, 100);
}

// A GIF made without animation, and a one-frame PNG made with it, both get no timer.
TEST_F(KitControls, NoTimerWithoutAnimationOrForAStillPicture) {
  ImageBox still;
  intptr_t a = MakeImageBox(&still, RECT{40, 60, 264, 284}, FourFrameGif(20), 0);
  EXPECT_EQ(ElementInfo(a).timerMs, 0);
  ImageBox png;
  intptr_t b = MakeImageBox(&png, RECT{40, 60, 264, 284}, MakePng(4, 4, Quadrants(4, 4)), 1);
  EXPECT_EQ(ElementInfo(b).frameCount, 1);
  EXPECT_EQ(ElementInfo(b).timerMs, 0);
}

// An image box takes the press, so no caption drag is counted.
TEST_F(KitControls, APressOnAnImageBoxDoesNotMoveTheWindow) {
  ImageBox box;
  MakeImageBox(&box, RECT{40, 60, 264, 284}, MakePng(4, 4, Quadrants(4, 4)), 0);
  Send(WM_LBUTTONDOWN, 100, 100, MK_LBUTTON);
  Send(WM_LBUTTONUP, 100, 100);
  EXPECT_EQ(log.captionDrags, 0);
}

// ---- Buttons ------------------------------------------------------------------------------------

// Where the button tests lay "可以啊" and "不行", a point on each, and one on neither.
constexpr RECT kYesRect{200, 250, 355, 306};
constexpr RECT kNoRect{420, 250, 575, 306};
constexpr POINT kOnYes{250, 270};  // 50, 20 inside "可以啊"
constexpr POINT kOnNo{430, 260};   // 10, 10 inside "不行"
constexpr POINT kAway{100, 200};

// Only "可以啊" has a click callback and only "不行" a move callback; several tests rely on that split.
class KitButtons : public KitControls {
 protected:
  void SetUp() override {
    KitControls::SetUp();
    yes = MakeButton(&yesButton, kYesRect, "可以啊");
    no = MakeButton(&noButton, kNoRect, "不行");
    DuiButtonSetOnClick(&yesButton, OnClick, {});
    DuiButtonSetOnMouseMove(&noButton, OnMove, {});
  }
  Button yesButton, noButton;
  intptr_t yes = 0, no = 0;
};

TEST_F(KitButtons, CreatedNormalWithTheirCaptionFontAndColour) {
  DuiElementInfo info = ElementInfo(yes);
  EXPECT_EQ(info.kind, 3);
  EXPECT_EQ(info.state, 0);
  EXPECT_STREQ(info.text, L"可以啊");
  EXPECT_STREQ(info.fontFace, L"微软雅黑");
  EXPECT_EQ(info.fontSize, 20);
  // 0xFF8800 given becomes 0xFF0088FF.
  EXPECT_EQ(info.textColour, 0xFF0088FFu);
  EXPECT_EQ(info.textHint, 5);
  // The theme's face is drawn over the white body: the button's middle is no longer white.
  EXPECT_NE(Pixel(210, 278), 0xFFFFFFFFu);
}

// States seen: 0 at rest, 1 under the pointer, 2 pressed with the mouse captured. Losing focus
// drops the button to 0 even while it is pressed.
TEST_F(KitButtons, StatesFollowEnterPressReleaseLeaveAndFocusLoss) {
  Send(WM_MOUSEMOVE, kOnYes);
  EXPECT_EQ(ElementInfo(yes).state, 1);
  Send(WM_LBUTTONDOWN, kOnYes, MK_LBUTTON);
  EXPECT_EQ(ElementInfo(yes).state, 2);
  EXPECT_EQ(GetCapture(), hwnd);
  Send(WM_LBUTTONUP, kOnYes);
  EXPECT_EQ(ElementInfo(yes).state, 1);
  EXPECT_NE(GetCapture(), hwnd);
  Send(WM_MOUSEMOVE, kAway);
  EXPECT_EQ(ElementInfo(yes).state, 0);
  Send(WM_MOUSEMOVE, kOnYes);
  Send(WM_LBUTTONDOWN, kOnYes, MK_LBUTTON);
  SendMessageW(hwnd, WM_KILLFOCUS, 0, 0);
  EXPECT_EQ(ElementInfo(yes).state, 0);
}

TEST_F(KitButtons, PressedCaptionMovesOnePixelRightAndDown) {
  Send(WM_MOUSEMOVE, kOnYes);
  std::vector<uint32_t> up = Pixels();
  Send(WM_LBUTTONDOWN, kOnYes, MK_LBUTTON);
  std::vector<uint32_t> down = Pixels();
  // Where the caption's blue is darkest at rest, it is found one pixel right and down when pressed.
  auto blueness = [](uint32_t p) { return int(p & 0xFF) - int((p >> 16) & 0xFF); };
  int best = -999, bx = 0, by = 0;
  for (int y = 260; y < 296; ++y)
    for (int x = 220; x < 335; ++x)
      if (blueness(up[size_t(y) * width + x]) > best) best = blueness(up[size_t(y) * width + x]), bx = x, by = y;
  EXPECT_GT(best, 100);
  EXPECT_GT(blueness(down[size_t(by + 1) * width + bx + 1]), 100);
}

TEST_F(KitButtons, ClickIsCalledOnceAtTheRelease) {
  Send(WM_MOUSEMOVE, kOnYes);
  Send(WM_LBUTTONDOWN, kOnYes, MK_LBUTTON);
  EXPECT_TRUE(gClicks.calls.empty());
  // Released at 260, 275 over a button at 200, 250, so the callback gets 60, 25.
  Send(WM_LBUTTONUP, 260, 275);
  ASSERT_EQ(gClicks.calls.size(), 1u);
  const Call& c = gClicks.calls[0];
  EXPECT_EQ(c.args[0], yes);
  EXPECT_EQ(c.args[1], 60);  // relative to the button
  EXPECT_EQ(c.args[2], 25);
  EXPECT_EQ(c.args[3], 0);  // no key down
  for (int i = 4; i < 15; ++i) EXPECT_EQ(c.args[i], 0) << i;
  EXPECT_EQ(log.captionDrags, 0);
}

TEST_F(KitButtons, NoClickWhenPressOrReleaseIsElsewhere) {
  struct Case {
    POINT down, up;
  } cases[] = {{kOnYes, kAway}, {kAway, kOnYes}, {kOnYes, {450, 270}}};
  for (const Case& c : cases) {
    Send(WM_MOUSEMOVE, c.down.x, c.down.y);
    Send(WM_LBUTTONDOWN, c.down.x, c.down.y, MK_LBUTTON);
    Send(WM_MOUSEMOVE, c.up.x, c.up.y, MK_LBUTTON);
    Send(WM_LBUTTONUP, c.up.x, c.up.y);
    EXPECT_TRUE(gClicks.calls.empty()) << c.down.x << " -> " << c.up.x;
    // Moving away between cases clears the hover, so each case starts from state 0.
    Send(WM_MOUSEMOVE, kAway);
  }
  EXPECT_EQ(ElementInfo(yes).state, 0);
  EXPECT_EQ(ElementInfo(no).state, 0);
}

// The first move both enters and calls, and the callback already sees state 1. kOnNo lies 10, 10
// inside, so move i reports 10 + i both ways. Leaving calls nothing.
TEST_F(KitButtons, EveryMoveOverTheButtonCallsOnceAfterTheEnter) {
  gMoves.watched = no;
  Send(WM_MOUSEMOVE, kAway);
  EXPECT_TRUE(gMoves.calls.empty());
  for (int i = 0; i < 5; ++i) Send(WM_MOUSEMOVE, kOnNo.x + i, kOnNo.y + i);
  ASSERT_EQ(gMoves.calls.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(gMoves.calls[i].args[0], no);
    EXPECT_EQ(gMoves.calls[i].args[1], 10 + i);
    EXPECT_EQ(gMoves.calls[i].args[2], 10 + i);
    EXPECT_EQ(gMoves.calls[i].stateSeen, 1) << "the enter came first";
  }
  Send(WM_MOUSEMOVE, kAway);
  EXPECT_EQ(gMoves.calls.size(), 5u);
}

// The button under the press has only a move callback, so no click is recorded.
TEST_F(KitButtons, AClickOnTheMouseMoveButtonCallsNoClickCallback) {
  Send(WM_LBUTTONDOWN, kOnNo, MK_LBUTTON);
  Send(WM_LBUTTONUP, kOnNo);
  EXPECT_TRUE(gClicks.calls.empty());
}

// Whether callbacks return 0 or 1, the hover state still follows the pointer in and out.
TEST_F(KitButtons, ResultsDoNotChangeWhatTheButtonsDo) {
  for (int32_t result : {0, 1}) {
    gMoves = Recorder{};
    gMoves.result = result;
    gClicks.result = result;
    Send(WM_MOUSEMOVE, kOnNo);
    EXPECT_EQ(ElementInfo(no).state, 1);
    Send(WM_MOUSEMOVE, kAway);
    EXPECT_EQ(ElementInfo(no).state, 0);
  }
}

TEST_F(KitButtons, KeyStateComesFromTheKeyboardAtTheMomentOfTheCall) {
  BYTE keys[256];
  GetKeyboardState(keys);
  BYTE saved[256];
  std::copy(keys, keys + 256, saved);
  keys[VK_CONTROL] = keys[VK_MENU] = 0x80;
  SetKeyboardState(keys);
  Send(WM_MOUSEMOVE, kOnNo);  // the message's own flags say nothing
  // The keyboard state is restored before any assertion can end the test, so Ctrl and Alt are
  // never left down for later tests.
  SetKeyboardState(saved);
  ASSERT_EQ(gMoves.calls.size(), 1u);
  EXPECT_EQ(gMoves.calls[0].args[3], 1 + 4);
}

// With the mouse captured, 190, 240 against a button at 200, 250 gives -10, -10, read as signed
// from the message's halves.
TEST_F(KitButtons, NegativePositionsWhileCapturedAreSignExtended) {
  DuiButtonSetOnMouseMove(&yesButton, OnMove, {});
  Send(WM_LBUTTONDOWN, kOnYes, MK_LBUTTON);
  Send(WM_MOUSEMOVE, 190, 240, MK_LBUTTON);
  ASSERT_FALSE(gMoves.calls.empty());
  EXPECT_EQ(gMoves.calls.back().args[0], yes);
  EXPECT_EQ(gMoves.calls.back().args[1], -10);
  EXPECT_EQ(gMoves.calls.back().args[2], -10);
  // Releasing ends the capture so it does not carry into the next test.
  Send(WM_LBUTTONUP, 190, 240);
}

// With user data 99, args[0] is the address of that value and the element and x move up one place,
// to 1 and 2.
TEST_F(KitButtons, UserDataComesFirstByAddress) {
  DuiButtonSetOnClick(&yesButton, OnClick, DuiGiven(99));
  Send(WM_LBUTTONDOWN, kOnYes, MK_LBUTTON);
  Send(WM_LBUTTONUP, kOnYes);
  ASSERT_EQ(gClicks.calls.size(), 1u);
  EXPECT_EQ(*reinterpret_cast<const intptr_t*>(gClicks.calls[0].args[0]), 99);
  EXPECT_EQ(gClicks.calls[0].args[1], yes);
  EXPECT_EQ(gClicks.calls[0].args[2], 50);
}

// Neither a pointer to plain data nor null is called; after the release the button is back to
// state 1.
TEST_F(KitButtons, NullOrNonExecutableCallbacksAreNotCalled) {
  static intptr_t data[4] = {};
  DuiButtonSetOnClick(&yesButton, reinterpret_cast<DuiCallback>(reinterpret_cast<void*>(data)), {});
  Send(WM_LBUTTONDOWN, kOnYes, MK_LBUTTON);
  Send(WM_LBUTTONUP, kOnYes);
  DuiButtonSetOnClick(&yesButton, nullptr, {});
  Send(WM_LBUTTONDOWN, kOnYes, MK_LBUTTON);
  Send(WM_LBUTTONUP, kOnYes);
  EXPECT_TRUE(gClicks.calls.empty());
  EXPECT_EQ(ElementInfo(yes).state, 1);
}

// A button made later over the same rectangle gets the hover and the click, and the earlier one
// stays at 0.
TEST_F(KitButtons, ALaterButtonOverAnEarlierOneGetsTheMouse) {
  Button over;
  intptr_t top = MakeButton(&over, kYesRect, "上面");
  DuiButtonSetOnClick(&over, OnClick, {});
  Send(WM_MOUSEMOVE, kOnYes);
  EXPECT_EQ(ElementInfo(top).state, 1);
  EXPECT_EQ(ElementInfo(yes).state, 0);
  Send(WM_LBUTTONDOWN, kOnYes, MK_LBUTTON);
  Send(WM_LBUTTONUP, kOnYes);
  ASSERT_EQ(gClicks.calls.size(), 1u);
  EXPECT_EQ(gClicks.calls[0].args[0], top);
}

// Moved to top 45, the button covers 45 to 101 and overlaps the label's 40 to 100; at 430, 60 the
// button wins, while at 300, 60 the label's area drags the window.
TEST_F(KitControls, AButtonMovedOverAnEarlierLabelIsDrawnAboveItAndTakesTheMouse) {
  // The program's order: labels first, buttons after.
  Label label;
  MakeLabel(&label, RECT{100, 40, 678, 100}, "标签文字标签文字", 0xFF);
  Button button;
  intptr_t no = MakeButton(&button, kNoRect, "不行");
  DuiButtonSetOnMouseMove(&button, OnMove, {});
  // Given a value, DuiButtonTop moves the button and returns the new top.
  EXPECT_EQ(DuiButtonTop(&button, DuiGiven(45)), 45);
  Send(WM_MOUSEMOVE, 430, 60);
  EXPECT_EQ(ElementInfo(no).state, 1);
  EXPECT_EQ(gMoves.calls.size(), 1u);
  Send(WM_LBUTTONDOWN, 430, 60, MK_LBUTTON);
  Send(WM_LBUTTONUP, 430, 60);
  EXPECT_EQ(log.captionDrags, 0);
  // Beside the button the label's area still moves the window.
  Send(WM_LBUTTONDOWN, 300, 60, MK_LBUTTON);
  Send(WM_LBUTTONUP, 300, 60);
  EXPECT_EQ(log.captionDrags, 1);
  EXPECT_NE(Pixel(425, 70), 0xFFFFFFFFu);
}

// An empty option only reads the top; a value, even the same one, sets it and is returned. The
// height stays 56, so top 100 gives bottom 156.
TEST_F(KitButtons, TopReadsMovesVerticallyAndRedraws) {
  EXPECT_EQ(DuiButtonTop(&noButton, {}), 250);
  EXPECT_EQ(DuiButtonTop(&noButton, DuiGiven(250)), 250);
  EXPECT_EQ(DuiButtonTop(&noButton, DuiGiven(100)), 100);
  EXPECT_EQ(DuiButtonTop(&noButton, {}), 100);
  DuiElementInfo info = ElementInfo(no);
  EXPECT_EQ(info.rect.left, 420);
  EXPECT_EQ(info.rect.top, 100);
  EXPECT_EQ(info.rect.right, 575);
  EXPECT_EQ(info.rect.bottom, 156);
  EXPECT_EQ(Pixel(497, 278), 0xFFFFFFFFu);  // gone from its old place
  EXPECT_NE(Pixel(430, 128), 0xFFFFFFFFu);  // drawn at the new one
  // The mouse finds it where it is now.
  Send(WM_MOUSEMOVE, 430, 110);
  EXPECT_EQ(gMoves.calls.size(), 1u);
}

// Replacing returns null; the kit copies the text, so the caller's later change does not show, and
// the font and colour are kept.
TEST_F(KitButtons, CaptionIsReplacedAndTheTextIsNotTakenOver) {
  Text caption("同意一下嘛");
  EXPECT_EQ(DuiButtonCaption(&noButton, caption.Ref()), nullptr);
  caption.bytes.assign("XXXXX");  // the caller's text stays the caller's
  DuiElementInfo info = ElementInfo(no);
  EXPECT_STREQ(info.text, L"同意一下嘛");
  EXPECT_EQ(info.fontSize, 20);
  EXPECT_EQ(info.textColour, 0xFF0088FFu);
}

}  // namespace

// ---- Drawing once per change --------------------------------------------------------------------

namespace {

// Moves the button it was called for and gives it a new caption, as the program's dodge does.
Button* gDodging = nullptr;

// Moves the button to top 20 and gives it a new caption, all from inside the mouse handling.
DUI_CALLBACK(Dodge) {
  DuiButtonTop(gDodging, DuiGiven(20));
  Text plea("答应我嘛");
  DuiButtonCaption(gDodging, plea.Ref());
  return 1;
}

// Binding, layering and laying out the buttons while hidden draw nothing; showing draws exactly
// once.
TEST_F(KitButtons, AHiddenWindowIsDrawnOnceWhenShownNotAtEachChange) {
  EXPECT_EQ(WindowInfo(hwnd).renders, 0);  // bound, made layered, two buttons laid: all hidden
  DuiWindowShow(&window, 0, {}, {}, {}, {}, {}, {}, {}, {});
  EXPECT_EQ(WindowInfo(hwnd).renders, 1);
  EXPECT_NE(Pixel(kOnNo.x, kOnNo.y), 0xFFFFFFFFu);
}

// The real pointer rests at a point of the test window (at 100, 100) for the test, then goes back
// to the screen's corner, away from the next test's window.
class PointerAt {
 public:
  // Hover is checked against the real pointer, so tests that move buttons put the pointer on the
  // spot they name.
  PointerAt(int x, int y) { SetCursorPos(100 + x, 100 + y); }
  ~PointerAt() { SetCursorPos(0, 0); }
};

TEST_F(KitButtons, AMoveThatDodgesIsDrawnOnceWhenItsHandlingReturns) {
  DuiWindowShow(&window, 0, {}, {}, {}, {}, {}, {}, {}, {});
  gDodging = &noButton;
  DuiButtonSetOnMouseMove(&noButton, Dodge, {});
  const int before = WindowInfo(hwnd).renders;
  PointerAt pointer(kOnNo.x, kOnNo.y);
  Send(WM_MOUSEMOVE, kOnNo);  // the hover, the move and the caption
  // The hover, the move and the new caption together give one drawing.
  EXPECT_EQ(WindowInfo(hwnd).renders, before + 1);
  EXPECT_EQ(Pixel(497, 290), 0xFFFFFFFFu);  // gone from its old place
  // At top 20 the button spans 20 to 76, so y 48 is inside it.
  EXPECT_NE(Pixel(430, 48), 0xFFFFFFFFu);   // drawn at the new one
  EXPECT_STREQ(ElementInfo(no).text, L"答应我嘛");
  EXPECT_EQ(ElementInfo(no).state, 0);  // the pointer stayed behind
}

TEST_F(KitButtons, HoverFollowsAButtonThatMovesUnderTheStillPointerInTheSameDrawing) {
  DuiWindowShow(&window, 0, {}, {}, {}, {}, {}, {}, {}, {});
  // "不行" as it is drawn, standing at `top`.
  auto face = [&](int top) {
    std::vector<uint32_t> all = Pixels(), part;
    for (int y = top; y < top + 56; ++y)
      part.insert(part.end(), all.begin() + y * width + 420, all.begin() + y * width + 575);
    return part;
  };
  const std::vector<uint32_t> normal = face(250);
  PointerAt pointer(kOnNo.x, kOnNo.y);
  Send(WM_MOUSEMOVE, kOnNo);
  ASSERT_EQ(ElementInfo(no).state, 1);
  const std::vector<uint32_t> hovered = face(250);
  ASSERT_NE(hovered, normal);

  // Away from the pointer, and no mouse message after.
  const int before = WindowInfo(hwnd).renders;
  // With no mouse message, the move alone clears the hover from the pointer's position and draws
  // once; moving back restores the hover and draws once more.
  DuiButtonTop(&noButton, DuiGiven(100));
  EXPECT_EQ(WindowInfo(hwnd).renders, before + 1);
  EXPECT_EQ(ElementInfo(no).state, 0);
  EXPECT_EQ(face(100), normal);
  // Back under it.
  DuiButtonTop(&noButton, DuiGiven(250));
  EXPECT_EQ(WindowInfo(hwnd).renders, before + 2);
  EXPECT_EQ(ElementInfo(no).state, 1);
  EXPECT_EQ(face(250), hovered);
}

}  // namespace
