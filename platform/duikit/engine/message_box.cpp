#include "platform/duikit/engine/message_box.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/duikit/engine/button_element.h"
#include "platform/duikit/engine/canvas.h"
#include "platform/duikit/engine/element.h"
#include "platform/duikit/engine/engine_state.h"
#include "platform/duikit/engine/host.h"
#include "platform/duikit/engine/label_element.h"
#include "platform/duikit/engine/logic/message_box_layout.h"
#include "platform/common/dib_surface.h"
#include "platform/duikit/engine/record_text.h"

namespace dui {

namespace {

// The box's look where its theme gives none.
constexpr int kWidth = 320, kMinHeight = 150;
constexpr RECT kMessageMargin{20, 16, 20, 46};  // the bottom margin holds the button row
constexpr SIZE kButtonSize{70, 26};
constexpr int kButtonSpacing = 10;
constexpr uint32_t kTextColour = 0xFF333333, kGlowTextColour = 0xFFFFFFFF;
const wchar_t kDefaultTitle[] = L"提示：";

// What ends the box: one of its buttons, or anything else, which counts as 1.
struct Outcome {
  bool done = false;
  int32_t result = 1;
  void End(int32_t value) {
    done = true;
    result = value;
  }
};

struct BoxButton {
  std::wstring text;
  int32_t value;
};

// The button sets: set 0 is one button, "确认", worth 0.
std::vector<BoxButton> ButtonSet(int32_t set) {
  switch (set) {
    case 1:
      return {{L"确认", 0}, {L"取消", 1}};
    case 2:
      return {{L"是", 0}, {L"否", 1}};
    case 3:
      return {{L"是", 0}, {L"否", 1}, {L"取消", 2}};
    default:
      return {{L"确认", 0}};
  }
}

// The given texts, each worth its place in the row, or else the set's buttons.
std::vector<BoxButton> Buttons(const DuiMessageBoxParams& p) {
  if (!p.buttonTexts || p.buttonTextCount <= 0) return ButtonSet(p.buttonSet);
  std::vector<BoxButton> buttons;
  for (int32_t i = 0; i < p.buttonTextCount && i < kDuiMessageBoxMaxButtons; ++i)
    buttons.push_back({p.buttonTexts[i] ? p.buttonTexts[i] : L"", i});
  return buttons;
}

void ReportTexts(const std::vector<BoxButton>& buttons, DuiMessageBoxTexts* used) {
  if (!used) return;
  used->count = int32_t(buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i) CopyWide(buttons[i].text, used->texts[i]);
}

bool IsKeyboardOrMouse(UINT m) {
  return (m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) ||
         (m >= WM_NCMOUSEMOVE && m <= WM_NCXBUTTONDBLCLK);
}

bool IsButtonPress(UINT m) {
  return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_XBUTTONDOWN ||
         m == WM_NCLBUTTONDOWN || m == WM_NCRBUTTONDOWN || m == WM_NCMBUTTONDOWN || m == WM_NCXBUTTONDOWN;
}

SIZE MeasureMessage(const std::wstring& text, const FontSpec& fontSpec, int width) {
  gdi::DibSurface surface;
  std::unique_ptr<Gdiplus::Font> font = MakeDrawingFont(fontSpec);
  if (!font || !surface.Resize(1, 1)) return SIZE{0, fontSpec.size};
  Canvas canvas(surface.pixels(), 1, 1);
  return canvas.Measure(text, *font, width, Engine().textHint);
}

uint32_t PartColour(const Host* host, const char* part, const char* attribute, uint32_t fallback) {
  const ThemePart* p = host->Part(part);
  return p ? p->Colour(attribute, fallback) : fallback;
}

// The box's window bound as a kit window: its caption from its style, opaque and layered, the
// theme's corners, moved by its background, and no icon. Null when it cannot be made.
Host* MakeBox(HWND owner, const wchar_t* title) {
  HWND box = CreateWindowExW(WS_EX_APPWINDOW, Engine().host.className, title, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                             kWidth, kMinHeight, owner, nullptr, Engine().host.classInstance, nullptr);
  if (!box) return nullptr;
  DuiBindParams look{};
  look.size = sizeof(look);
  look.captionButtons = kDuiCaptionButtonsFromStyle;
  look.alpha = 255;
  look.alphaGiven = 1;
  look.cornerRadius = kDuiThemeCornerRadius;
  look.moveByBackground = 1;
  Host* host = Host::Bind(box, look);
  if (!host) {
    DestroyWindow(box);
    return nullptr;
  }
  host->showIcon = false;
  return host;
}

// Sizes the box to its message (the theme's part "MessageBox" gives width, height and margins)
// and centres it on its owner inside the work area; where its parts go.
MessageBoxLayout PlaceBox(const Host* host, HWND owner, int requestedWidth, const std::wstring& message) {
  const ThemePart* part = host->Part("MessageBox");
  MessageBoxMetrics m{};
  m.requestedWidth = requestedWidth > 0 ? requestedWidth : (part ? part->Int("width", kWidth) : kWidth);
  m.minHeight = part ? part->Int("height", kMinHeight) : kMinHeight;
  m.captionHeight = host->captionHeight();
  m.inset = host->ClientRect().left;
  m.margin = part ? part->Rect("margin") : kMessageMargin;
  if (m.margin.left == 0 && m.margin.bottom == 0) m.margin = kMessageMargin;
  m.button = kButtonSize;
  m.buttonGap = std::max(4L, (m.margin.bottom - kButtonSize.cy) / 2);
  HMONITOR monitor = MonitorFromWindow(owner ? owner : host->hwnd(), MONITOR_DEFAULTTONEAREST);
  MONITORINFO mi{};
  mi.cbSize = sizeof(mi);
  GetMonitorInfoW(monitor, &mi);
  m.maxWidth = int(mi.rcWork.right - mi.rcWork.left) * 3 / 4;
  FontSpec font = Engine().defaultFont;
  MessageBoxLayout layout = LayoutMessageBox(m, [&](int width) { return MeasureMessage(message, font, width); });

  RECT ownerRect = mi.rcWork;
  if (owner) GetWindowRect(owner, &ownerRect);
  POINT at = CentreBox(layout.window, ownerRect, mi.rcWork);
  SetWindowPos(host->hwnd(), nullptr, at.x, at.y, layout.window.cx, layout.window.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  return layout;
}

void AddMessage(Host* host, const RECT& place, const std::wstring& message) {
  const ThemePart* part = host->Part("MessageBox");
  DuiLabelParams text{};
  text.size = sizeof(text);
  text.text = message.c_str();
  text.textColour = part ? part->Colour("text", kTextColour) : PartColour(host, "Window", "text", kTextColour);
  text.gradientMode = -1;
  text.wrap = 1;
  text.visible = 1;
  host->Add(std::make_unique<LabelElement>(host, place, text));
}

// The buttons from `rightmost` leftwards, the last first; a click on one ends the box with its value.
void AddButtonRow(Host* host, const RECT& rightmost, const std::vector<BoxButton>& buttons, bool glow,
                  Outcome* outcome) {
  const char* part = glow ? "GlowButton" : "Button";
  RECT place = rightmost;
  for (size_t i = buttons.size(); i-- > 0;) {
    DuiButtonParams b{};
    b.size = sizeof(b);
    b.caption = buttons[i].text.c_str();
    b.textColour = PartColour(host, part, "text", glow ? kGlowTextColour : kTextColour);
    b.visible = 1;
    auto* button = host->Add(std::make_unique<ButtonElement>(host, place, b, part));
    int32_t value = buttons[i].value;
    button->onClick = [outcome, value] { outcome->End(value); };
    const int step = kButtonSize.cx + kButtonSpacing;
    place = RECT{place.left - step, place.top, place.right - step, place.bottom};
  }
}

// The system's sound for the icon type: 1 error, 2 question, 3 warning, any other information.
void Beep(int32_t iconType) {
  if (!iconType) return;
  MessageBeep(iconType == 1   ? MB_ICONHAND
              : iconType == 2 ? MB_ICONQUESTION
              : iconType == 3 ? MB_ICONEXCLAMATION
                              : MB_ICONASTERISK);
}

// Until the outcome is known or the box is gone: input for other windows is dropped (a press
// there brings the box forward), Escape ends the box, everything else is dispatched.
void RunLoop(HWND box, Outcome* outcome) {
  MSG msg;
  while (!outcome->done && IsWindow(box)) {
    BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      // The loop that waits for WM_QUIT gets it back.
      PostQuitMessage(int(msg.wParam));
      break;
    }
    if (got == -1) break;
    bool forBox = msg.hwnd == box || IsChild(box, msg.hwnd);
    if (!forBox && IsKeyboardOrMouse(msg.message)) {
      if (IsButtonPress(msg.message)) SetForegroundWindow(box);
      continue;
    }
    if (forBox && msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
      outcome->End(1);
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace

int32_t RunMessageBox(const DuiMessageBoxParams& p, DuiMessageBoxTexts* used) {
  std::vector<BoxButton> buttons = Buttons(p);
  ReportTexts(buttons, used);

  HWND owner = p.owner && IsWindow(p.owner) ? p.owner : nullptr;
  if (p.owner && !owner) return 1;  // an owner that is gone: the box cannot be made as asked
  Host* host = MakeBox(owner, p.title ? p.title : kDefaultTitle);
  if (!host) return 1;
  HWND box = host->hwnd();
  Outcome outcome;
  host->closeOverride = [&outcome] {
    outcome.End(1);
    return true;
  };

  std::wstring message = p.message ? p.message : L"";
  MessageBoxLayout layout = PlaceBox(host, owner, p.width, message);
  AddMessage(host, layout.text, message);
  AddButtonRow(host, layout.button, buttons, p.glowButtons != 0, &outcome);

  Beep(p.iconType);
  host->Invalidate();
  ShowWindow(box, SW_SHOW);
  SetForegroundWindow(box);
  SetActiveWindow(box);
  RunLoop(box, &outcome);
  if (IsWindow(box)) DestroyWindow(box);
  return outcome.result;
}

}  // namespace dui
