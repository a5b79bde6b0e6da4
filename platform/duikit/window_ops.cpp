// The kit window's operations: binding a window handle, its close convention, border, alpha,
// effects and the message loop. Each forwards to the engine; without one, nothing happens.
#include "platform/common/window_loop.h"
#include "platform/duikit/binding_state.h"
#include "platform/duikit/kit_objects.h"
#include "platform/duikit/text_bridge.h"

namespace {

HWND WindowOf(DuiWindow* window) {
  return window && window->state && IsWindow(window->state->hwnd) ? window->state->hwnd : nullptr;
}

// An effect's flags, routine and two further values change nothing in the kit's effects: the
// operations take them and leave them.
DuiEffectParams Effect(int32_t type, DuiOpt duration, DuiOpt steps, DuiOpt easing, DuiOpt asynchronous) {
  DuiEffectParams e{};
  e.size = sizeof(e);
  e.type = type;
  e.duration = int32_t(duration.value);
  e.steps = int32_t(steps.value);
  e.easing = int32_t(easing.value);
  e.asynchronous = asynchronous.given ? int32_t(asynchronous.value) : 1;
  return e;
}

// The border colours: the variable at `reference` holds an RtArray of RgbColour values.
std::vector<uint32_t> BorderColours(const void* reference) {
  std::vector<uint32_t> colours;
  for (intptr_t value : duikit::ArrayElementsAt(reinterpret_cast<intptr_t>(reference)))
    colours.push_back(DuiRgbToArgb(uint32_t(value)));
  return colours;
}

}  // namespace

// The kit binds a window whatever its parent: the parent is taken and left.
bool DuiWindowBindHandle(DuiWindow* window, DuiOpt /*parent*/, HWND handle, RtByteSet* themePackage,
                         DuiOpt themePassword, RtByteSet* backgroundImage, DuiOpt backgroundColour,
                         DuiOpt captionButtons, DuiOpt alpha, DuiOpt fillType, const RECT* nineGrid, DuiOpt aero,
                         const void* borderColours, DuiOpt cornerRadius, DuiOpt moveByBackground) {
  const duikit::EngineTable* engine = duikit::Engine();
  if (!engine || !window || !window->state || !IsWindow(handle) || window->state->hwnd == handle) return false;
  duikit::Bytes theme = duikit::BytesOf(themePackage);
  duikit::Bytes picture = duikit::BytesOf(backgroundImage);
  std::wstring password = themePassword.given ? duikit::TextAt(themePassword.value) : std::wstring();
  std::vector<uint32_t> borders = BorderColours(borderColours);

  DuiBindParams p{};
  p.size = sizeof(p);
  p.theme = theme.data;
  p.themeSize = theme.size;
  p.themePassword = password.c_str();
  p.background = picture.data;
  p.backgroundSize = picture.size;
  p.backgroundColour = DuiRgbToArgb(uint32_t(backgroundColour.value));
  p.backgroundColourGiven = backgroundColour.given;
  p.captionButtons = captionButtons.given ? int32_t(captionButtons.value) : kDuiCaptionButtonsFromStyle;
  p.alpha = alpha.given ? int32_t(alpha.value) : kDuiNoAlpha;
  p.alphaGiven = alpha.given;
  p.fillType = fillType.given ? int32_t(fillType.value) : kDuiFillStretched;
  if (nineGrid) p.nineGrid = *nineGrid;
  p.aero = aero.given ? int32_t(aero.value) : 0;
  p.borderColours = borders.empty() ? nullptr : borders.data();
  p.borderColourCount = int32_t(borders.size());
  p.cornerRadius = cornerRadius.given ? int32_t(cornerRadius.value) : kDuiThemeCornerRadius;
  p.moveByBackground = moveByBackground.given ? int32_t(moveByBackground.value) : 0;
  if (!engine->WindowBind(handle, &p)) return false;
  window->state->hwnd = handle;
  return true;
}

void DuiWindowSetOnClose(DuiWindow* window, DuiCallback callback, DuiOpt userData) {
  HWND hwnd = WindowOf(window);
  const duikit::EngineTable* engine = duikit::Engine();
  if (!hwnd || !engine) return;
  engine->WindowSetOnClose(hwnd, callback, userData.value);
}

int32_t DuiWindowBorderInset(DuiWindow* window, DuiOpt flag) {
  HWND hwnd = WindowOf(window);
  const duikit::EngineTable* engine = duikit::Engine();
  if (!hwnd || !engine) return 0;
  return engine->WindowBorderInset(hwnd, int32_t(flag.value), flag.given);
}

int32_t DuiWindowAlpha(DuiWindow* window, DuiOpt alpha) {
  HWND hwnd = WindowOf(window);
  const duikit::EngineTable* engine = duikit::Engine();
  if (!hwnd || !engine) return kDuiNoAlpha;
  return engine->WindowAlpha(hwnd, int32_t(alpha.value), alpha.given);
}

int32_t DuiWindowShow(DuiWindow* window, int32_t effectType, DuiOpt /*flags*/, DuiOpt duration, DuiOpt steps,
                      DuiOpt easing, DuiOpt /*routine*/, DuiOpt /*value1*/, DuiOpt /*value2*/, DuiOpt asynchronous) {
  HWND hwnd = WindowOf(window);
  const duikit::EngineTable* engine = duikit::Engine();
  if (!hwnd || !engine) return 0;
  DuiEffectParams e = Effect(effectType, duration, steps, easing, asynchronous);
  return engine->WindowShow(hwnd, &e);
}

void DuiWindowSetCloseEffect(DuiWindow* window, int32_t effectType, DuiOpt /*flags*/, DuiOpt duration, DuiOpt steps,
                             DuiOpt easing, DuiOpt /*routine*/, DuiOpt /*value1*/, DuiOpt /*value2*/) {
  HWND hwnd = WindowOf(window);
  const duikit::EngineTable* engine = duikit::Engine();
  if (!hwnd || !engine) return;
  DuiEffectParams e = Effect(effectType, duration, steps, easing, DuiOpt{0, 1});
  engine->WindowSetCloseEffect(hwnd, &e);
}

intptr_t DuiRunWindowLoop(DuiOpt windowHandle) {
  HWND hwnd = reinterpret_cast<HWND>(windowHandle.value);
  if (const duikit::EngineTable* engine = duikit::Engine()) return engine->RunWindowLoop(hwnd, windowHandle.given);
  // Without an engine the loop still runs, so that the program's windows keep working.
  return RunWindowLoop(hwnd, windowHandle.given != 0);
}
