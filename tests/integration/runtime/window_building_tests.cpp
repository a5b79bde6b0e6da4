/*
 * Tests how the run time builds windows from their definitions: placement and outer size, frame
 * styles, the topmost flag, captions converted from GBK, control visibility and enabled state,
 * fonts and label colours, library components, clean-up after a failed build, and reloading the
 * start window. Each test loads windows through the fixture's Load and inspects the resulting
 * Win32 windows with ordinary user32 and gdi32 queries, or checks the library log for components.
 */
#include <string>

#include "tests/integration/runtime/runtime_test.h"

using namespace fixture;

namespace {
using WindowBuilding = RuntimeTest;

// Sizes the buffer one slot past the text length for the terminator, then trims it to the count
// GetWindowTextW returns, so an empty caption yields L"".
std::wstring Text(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Gives the expected outer width and height of one window.
struct Placement {
  uint32_t window;
  int width, height;
};

TEST_F(WindowBuilding, WindowsOpenCentredOnTheScreenAtTheirOuterSize) {
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  for (const Placement& p :
       {Placement{kQuestion, 778, 336}, Placement{kAnswer, 307, 227}, Placement{kPlain, 400, 300}}) {
    HWND window = Load(p.window);
    ASSERT_NE(window, nullptr);
    RECT rect;
    GetWindowRect(window, &rect);
    // The defined 50, 50 is never used; the division truncates.
    EXPECT_EQ(rect.left, (screenWidth - p.width) / 2) << std::hex << p.window;
    EXPECT_EQ(rect.top, (screenHeight - p.height) / 2) << std::hex << p.window;
    EXPECT_EQ(rect.right - rect.left, p.width) << std::hex << p.window;
    EXPECT_EQ(rect.bottom - rect.top, p.height) << std::hex << p.window;
    // Worked example on a 1920 by 1080 screen: (1920 - 778) / 2 = 571 and (1080 - 336) / 2 = 372.
    // For kAnswer, 1613 / 2 truncates to 806 and 853 / 2 to 426.
    if (screenWidth == 1920 && screenHeight == 1080 && p.window == kQuestion) {
      EXPECT_EQ(rect.left, 571);
      EXPECT_EQ(rect.top, 372);
    }
    if (screenWidth == 1920 && screenHeight == 1080 && p.window == kAnswer) {
      EXPECT_EQ(rect.left, 806);
      EXPECT_EQ(rect.top, 426);
    }
  }
}

TEST_F(WindowBuilding, FixedBorderCaptionWithSystemMenuAndMinimiseBoxOnly) {
  for (uint32_t id : {kQuestion, kAnswer, kQuiet}) {
    HWND window = Load(id);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION) << std::hex << id;
    EXPECT_TRUE(style & WS_SYSMENU) << std::hex << id;
    EXPECT_TRUE(style & WS_MINIMIZEBOX) << std::hex << id;
    EXPECT_FALSE(style & WS_MAXIMIZEBOX) << std::hex << id;
    EXPECT_FALSE(style & WS_THICKFRAME) << std::hex << id;
    // The class background is the system colour index plus one, the Win32 form for a colour-index
    // brush.
    EXPECT_EQ(GetClassLongPtrW(window, GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1) << std::hex << id;
  }
}

TEST_F(WindowBuilding, OnlyAlwaysOnTopDefinitionsMakeTopmostWindows) {
  // Of these three, only kAnswer is expected to carry WS_EX_TOPMOST.
  const std::pair<uint32_t, bool> cases[] = {{kAnswer, true}, {kQuestion, false}, {kPlain, false}};
  for (const auto& [id, topmost] : cases) {
    HWND window = Load(id);
    EXPECT_EQ((GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, topmost) << std::hex << id;
  }
}

TEST_F(WindowBuilding, CaptionsAreConvertedFromGbk) {
  EXPECT_EQ(Text(Load(kQuestion)), L"来自一位喜欢你的小哥哥");
  // kAnswer's defined caption is empty while kQuiet has none, and both read back as L"".
  EXPECT_EQ(Text(Load(kAnswer)), L"");
  EXPECT_EQ(Text(Load(kQuiet)), L"");  // no caption at all
  EXPECT_EQ(Text(Handle(kQuestion, kButton1)), L"可以啊");
  EXPECT_EQ(Text(Handle(kQuestion, kLabel2)), L"做我女朋友好不好");
}

TEST_F(WindowBuilding, ControlsTakeTheirDefinitionsVisibilityAndHiddenOnesStayHidden) {
  HWND question = Load(kQuestion);
  EXPECT_TRUE(IsWindowVisible(question));
  // All six controls of kQuestion must have the window as parent yet stay hidden while the window
  // itself is visible.
  for (uint32_t unit : {kLabel1, kLabel2, kPicture1, kPicture2, kButton1, kButton2}) {
    HWND control = Handle(kQuestion, unit);
    ASSERT_NE(control, nullptr) << std::hex << unit;
    EXPECT_EQ(GetParent(control), question);
    EXPECT_FALSE(IsWindowVisible(control)) << std::hex << unit;
  }
  Load(kPlain);
  EXPECT_TRUE(IsWindowVisible(Handle(kPlain, kPlainLabel)));
  EXPECT_TRUE(IsWindowVisible(Handle(kPlain, kPlainButton)));
  EXPECT_FALSE(IsWindowVisible(Handle(kPlain, kPlainHidden)));
  EXPECT_FALSE(IsWindowEnabled(Handle(kPlain, kPlainHidden)));  // defined disabled
  // The plain window's button is built as the default push button.
  EXPECT_TRUE(GetWindowLongPtrW(Handle(kPlain, kPlainButton), GWL_STYLE) & BS_DEFPUSHBUTTON);
}

TEST_F(WindowBuilding, CreatedEventComesWithAllControlsBuiltAndBeforeTheWindowIsShown) {
  bool visibleInHandler = true;
  bool controlsInHandler = false;
  // The handler records state only for event 0 on the window's own unit, the created event. At
  // that moment every control must already exist and the window must not yet be visible.
  gOnEvent = [&](const Event& e) {
    if (e.event != 0 || e.unit != kPlainUnit) return;
    visibleInHandler = IsWindowVisible(Handle(kPlain));
    controlsInHandler = Handle(kPlain, kPlainLabel) && Handle(kPlain, kPlainButton) && Handle(kPlain, kPlainHidden);
  };
  HWND window = Load(kPlain);
  // Exactly one event must have been raised during the load.
  EXPECT_EQ(Events(), (std::vector<Event>{{kPlain, kPlainUnit, 0, 0, 0}}));
  EXPECT_FALSE(visibleInHandler);
  EXPECT_TRUE(controlsInHandler);
  EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(WindowBuilding, LabelsGetTheirFontAndColourButtonsTheDefaultGuiFont) {
  Load(kQuestion);
  Load(kPlain);
  struct FontCase {
    uint32_t window, unit;
    LONG height, weight;
    BYTE italic;
    const wchar_t* face;
  };
  // Negative heights follow the LOGFONT rule that a negative lfHeight gives the character height.
  // The second case checks weight 700 and italic 1.
  for (const FontCase& c :
       {FontCase{kQuestion, kLabel1, -32, 400, 0, L"微软雅黑"}, FontCase{kPlain, kPlainLabel, -12, 700, 1, L"宋体"}}) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(c.window, c.unit), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW logFont{};
    ASSERT_TRUE(GetObjectW(font, sizeof logFont, &logFont));
    EXPECT_EQ(logFont.lfHeight, c.height);
    EXPECT_EQ(logFont.lfWeight, c.weight);
    EXPECT_EQ(logFont.lfItalic, c.italic);
    EXPECT_STREQ(logFont.lfFaceName, c.face);
  }
  // Buttons get the stock DEFAULT_GUI_FONT object itself rather than a font built from their
  // definition.
  EXPECT_EQ(SendMessageW(Handle(kQuestion, kButton2), WM_GETFONT, 0, 0),
            reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT)));

  // Sending WM_CTLCOLORSTATIC to the parent with a memory DC asks how the label paints. The reply
  // must be the button-face brush, and the label colour must have been set into the DC.
  HDC dc = CreateCompatibleDC(nullptr);
  const LRESULT brush = SendMessageW(Handle(kPlain), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                     reinterpret_cast<LPARAM>(Handle(kPlain, kPlainLabel)));
  EXPECT_EQ(brush, reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE)));
  EXPECT_EQ(GetTextColor(dc), kLabelColour);
  DeleteDC(dc);
}

TEST_F(WindowBuilding, LibraryComponentsAreBuiltInOrderOverTheWindowAndDestroyedWithIt) {
  HWND answer = Load(kAnswer);
  // The copy is taken before the window is destroyed, so the destruction order can be compared
  // against it afterwards.
  const std::vector<Component*> created = Library().created;
  ASSERT_EQ(created.size(), 3u);
  const uint32_t units[] = {kLabelEx, kButtonEx, kWindowEx};
  const uint32_t types[] = {kRtTypeLabelEx, kRtTypeButtonEx, kRtTypeWindowEx};
  // The three components are built in definition order, and each is given the answer window's
  // handle and both its source ids and its definition.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(created[i]->type, types[i]);
    EXPECT_EQ(created[i]->window, answer);
    EXPECT_EQ(created[i]->source.windowId, kAnswer);
    EXPECT_EQ(created[i]->source.unitId, units[i]);
    EXPECT_EQ(created[i]->def->unitId, units[i]);
  }
  EXPECT_TRUE(Library().destroyed.empty());
  // Library components have no window handle of the run time's.
  EXPECT_EQ(Handle(kAnswer, kLabelEx), nullptr);

  RtDestroyWindow(Window(kAnswer), {1, 1});
  EXPECT_FALSE(IsWindow(answer));
  // Destroying the window destroys all three components in their creation order.
  EXPECT_EQ(Library().destroyed, (std::vector<const Component*>(created.begin(), created.end())));
}

TEST_F(WindowBuilding, AWindowThatCannotBeBuiltLeavesNothingBehind) {
  // The build fails for both the modeless and the modal load, and neither leaves a handle or
  // raises an event.
  EXPECT_FALSE(RtLoadWindow(Window(kBroken), nullptr, false));
  EXPECT_FALSE(RtLoadWindow(Window(kBroken), nullptr, true));
  EXPECT_EQ(Handle(kBroken), nullptr);
  EXPECT_TRUE(Events().empty());
  // The component built before the failing one is destroyed again.
  ASSERT_EQ(Library().created.size(), 2u);
  EXPECT_EQ(Library().destroyed, (std::vector<const Component*>(Library().created.begin(), Library().created.end())));
  EXPECT_FALSE(RtLoadWindow(Window(0x5200FFFF), nullptr, false));  // no such definition
}

TEST_F(WindowBuilding, AComponentWhoseWindowVanishesWhileBuildingIsDestroyedAgain) {
  // The load fails, no handle remains, and the single component built is destroyed again.
  EXPECT_FALSE(RtLoadWindow(Window(kVanishing), nullptr, false));
  EXPECT_EQ(Handle(kVanishing), nullptr);
  ASSERT_EQ(Library().created.size(), 1u);
  EXPECT_EQ(Library().destroyed, (std::vector<const Component*>{Library().created[0]}));
}

TEST_F(WindowBuilding, LoadingTheStartWindowAgainBuildsNoSecondWindow) {
  // The start window is shown and has no owner. A second call must return the same handle, and the
  // created event must still count exactly once.
  RtLoadStartWindow(kPlain);
  HWND first = Handle(kPlain);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(IsWindowVisible(first));
  EXPECT_EQ(GetWindow(first, GW_OWNER), nullptr);
  RtLoadStartWindow(kPlain);
  EXPECT_EQ(Handle(kPlain), first);
  EXPECT_EQ(CountEvents(kPlain, kPlainUnit, 0), 1);
}
}  // namespace
