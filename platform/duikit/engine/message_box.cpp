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
#include "platform/duikit/engine/pixel_surface.h"
#include "platform/duikit/engine/record_text.h"

namespace dui {

namespace {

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

bool IsKeyboardOrMouse(UINT m) {
  return (m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) ||
         (m >= WM_NCMOUSEMOVE && m <= WM_NCXBUTTONDBLCLK);
}

bool IsButtonPress(UINT m) {
  return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_XBUTTONDOWN ||
         m == WM_NCLBUTTONDOWN || m == WM_NCRBUTTONDOWN || m == WM_NCMBUTTONDOWN || m == WM_NCXBUTTONDOWN;
}

SIZE MeasureMessage(const std::wstring& text, const FontSpec& fontSpec, int width) {
  PixelSurface surface;
  std::unique_ptr<Gdiplus::Font> font = MakeDrawingFont(fontSpec);
  if (!font || !surface.Resize(1, 1)) return SIZE{0, fontSpec.size};
  Canvas canvas(surface.pixels(), 1, 1);
  return canvas.Measure(text, *font, width, Engine().textHint);
}

uint32_t PartColour(const Host* host, const char* part, const char* attribute, uint32_t fallback) {
  const ThemePart* p = host->Part(part);
  return p ? p->Colour(attribute, fallback) : fallback;
}

}  // namespace

int32_t RunMessageBox(const DuiMessageBoxParams& p, DuiMessageBoxTexts* used) {
  std::vector<BoxButton> buttons = ButtonSet(p.buttonSet);
  if (p.buttonTexts && p.buttonTextCount > 0) {
    buttons.clear();
    for (int32_t i = 0; i < p.buttonTextCount && i < kDuiMessageBoxMaxButtons; ++i)
      buttons.push_back({p.buttonTexts[i] ? p.buttonTexts[i] : L"", i});
  }
  if (used) {
    used->count = int32_t(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) CopyWide(buttons[i].text, used->texts[i]);
  }

  HWND owner = p.owner && IsWindow(p.owner) ? p.owner : nullptr;
  if (p.owner && !owner) return 1;  // an owner that is gone: the box cannot be made as asked
  const wchar_t* title = p.title ? p.title : L"提示：";
  HWND box = CreateWindowExW(WS_EX_APPWINDOW, Engine().host.className, title, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                             320, 150, owner, nullptr, Engine().host.classInstance, nullptr);
  if (!box) return 1;

  DuiBindParams bind{};
  bind.size = sizeof(bind);
  bind.captionButtons = kDuiCaptionButtonsFromStyle;
  bind.alpha = 255;
  bind.alphaGiven = 1;
  bind.cornerRadius = kDuiThemeCornerRadius;
  bind.moveByBackground = 1;
  Host* host = Host::Bind(box, bind);
  if (!host) {
    DestroyWindow(box);
    return 1;
  }
  host->showIcon = false;

  struct Outcome {
    bool done = false;
    int32_t result = 1;
  } outcome;
  host->closeOverride = [&outcome] {
    outcome.done = true;
    outcome.result = 1;
    return true;
  };

  const ThemePart* part = host->Part("MessageBox");
  MessageBoxMetrics m{};
  m.requestedWidth = p.width > 0 ? p.width : (part ? part->Int("width", 320) : 320);
  m.minHeight = part ? part->Int("height", 150) : 150;
  m.captionHeight = host->captionHeight();
  m.inset = host->ClientRect().left;
  m.margin = part ? part->Rect("margin") : RECT{20, 16, 20, 46};
  if (m.margin.left == 0 && m.margin.bottom == 0) m.margin = RECT{20, 16, 20, 46};
  m.button = SIZE{70, 26};
  m.buttonGap = std::max(4L, (m.margin.bottom - 26) / 2);
  HMONITOR monitor = MonitorFromWindow(owner ? owner : box, MONITOR_DEFAULTTONEAREST);
  MONITORINFO mi{};
  mi.cbSize = sizeof(mi);
  GetMonitorInfoW(monitor, &mi);
  m.maxWidth = int(mi.rcWork.right - mi.rcWork.left) * 3 / 4;
  std::wstring message = p.message ? p.message : L"";
  FontSpec font = Engine().defaultFont;
  MessageBoxLayout layout = LayoutMessageBox(m, [&](int width) { return MeasureMessage(message, font, width); });

  RECT ownerRect = mi.rcWork;
  if (owner) GetWindowRect(owner, &ownerRect);
  POINT at = CentreBox(layout.window, ownerRect, mi.rcWork);
  SetWindowPos(box, nullptr, at.x, at.y, layout.window.cx, layout.window.cy, SWP_NOZORDER | SWP_NOACTIVATE);

  DuiLabelParams text{};
  text.size = sizeof(text);
  text.text = message.c_str();
  text.textColour = part ? part->Colour("text", 0xFF333333) : PartColour(host, "Window", "text", 0xFF333333);
  text.gradientMode = -1;
  text.wrap = 1;
  text.visible = 1;
  host->Add(std::make_unique<LabelElement>(host, layout.text, text));

  const char* buttonPart = p.glowButtons ? "GlowButton" : "Button";
  RECT place = layout.button;
  for (size_t i = buttons.size(); i-- > 0;) {
    DuiButtonParams b{};
    b.size = sizeof(b);
    b.caption = buttons[i].text.c_str();
    b.textColour = PartColour(host, buttonPart, "text", p.glowButtons ? 0xFFFFFFFF : 0xFF333333);
    b.visible = 1;
    auto* button = host->Add(std::make_unique<ButtonElement>(host, place, b, buttonPart));
    int32_t value = buttons[i].value;
    button->onClick = [&outcome, value] {
      outcome.done = true;
      outcome.result = value;
    };
    place = RECT{place.left - 80, place.top, place.right - 80, place.bottom};
  }

  if (p.iconType)
    MessageBeep(p.iconType == 1   ? MB_ICONHAND
                : p.iconType == 2 ? MB_ICONQUESTION
                : p.iconType == 3 ? MB_ICONEXCLAMATION
                                  : MB_ICONASTERISK);
  host->Invalidate();
  ShowWindow(box, SW_SHOW);
  SetForegroundWindow(box);
  SetActiveWindow(box);

  MSG msg;
  while (!outcome.done && IsWindow(box)) {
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
      outcome.done = true;
      outcome.result = 1;
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  if (IsWindow(box)) DestroyWindow(box);
  return outcome.done ? outcome.result : 1;
}

}  // namespace dui
