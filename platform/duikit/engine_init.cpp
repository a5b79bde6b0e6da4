// DuiEngineInit: finds the engine's entry points in the mapped image by ordinal, hands the engine
// the binding's callbacks and settings, and fills the kit's popup menu.
#include <cstring>

#include "platform/duikit/binding_state.h"
#include "platform/duikit/easing.h"
#include "platform/duikit/kit_objects.h"
#include "platform/duikit/text_bridge.h"

namespace {

DuiPopupMenu* gPopupMenu = nullptr;      // not owned; the program's
constexpr int32_t kDefaultTextHint = 1;  // the engine's text rendering hint when none is given

double EaseForEngine(int32_t curve, double t) { return duikit::EaseCurve(curve, t); }

FARPROC Lookup(uintptr_t base, bool fromMemory, int ordinal) {
  const char* byOrdinal = MAKEINTRESOURCEA(ordinal);
  if (fromMemory) return DuiMemoryModuleProc(base, byOrdinal);
  return GetProcAddress(reinterpret_cast<HMODULE>(base), byOrdinal);
}

bool Resolve(uintptr_t base, bool fromMemory, duikit::EngineTable* table) {
  bool all = true;
#define DUIKIT_RESOLVE(ordinal, name, result, params)                                                              \
  table->name = reinterpret_cast<DuiEngine##name##Fn>(reinterpret_cast<void*>(Lookup(base, fromMemory, ordinal))); \
  all = all && table->name != nullptr;
  DUI_ENGINE_ENTRY_POINTS(DUIKIT_RESOLVE)
#undef DUIKIT_RESOLVE
  return all;
}

void FillPopupMenu() {
  if (!gPopupMenu || !gPopupMenu->state) return;
  auto& items = gPopupMenu->state->items;
  items.clear();
  items.push_back({"剪切(&T)", 'X', false});
  items.push_back({"复制(&C)", 'C', false});
  items.push_back({"粘贴(&P)", 'V', false});
  items.push_back({"", 0, true});
  items.push_back({"全部选择(&A)", 'A', false});
}

// A cursor from the bytes of a .cur file: its first image, with the hot spot the file gives.
HCURSOR CursorFromBytes(const duikit::Bytes& b) {
  if (b.size < 22) return nullptr;
  uint16_t reserved, type, count;
  std::memcpy(&reserved, b.data, 2);
  std::memcpy(&type, b.data + 2, 2);
  std::memcpy(&count, b.data + 4, 2);
  if (reserved != 0 || type != 2 || count == 0) return nullptr;
  uint16_t hotX, hotY;
  uint32_t size, offset;
  std::memcpy(&hotX, b.data + 10, 2);
  std::memcpy(&hotY, b.data + 12, 2);
  std::memcpy(&size, b.data + 14, 4);
  std::memcpy(&offset, b.data + 18, 4);
  if (offset > b.size || size > b.size - offset) return nullptr;
  std::string resource(4 + size_t(size), '\0');
  std::memcpy(&resource[0], &hotX, 2);
  std::memcpy(&resource[2], &hotY, 2);
  std::memcpy(&resource[4], b.data + offset, size);
  return reinterpret_cast<HCURSOR>(CreateIconFromResourceEx(reinterpret_cast<BYTE*>(&resource[0]),
                                                            DWORD(resource.size()), FALSE, 0x00030000, 0, 0, 0));
}

HCURSOR CursorArgument(DuiOpt cursor, HCURSOR fallback) {
  if (!cursor.given) return fallback;
  HCURSOR made = CursorFromBytes(duikit::BytesOf(reinterpret_cast<const RtByteSet*>(cursor.value)));
  return made ? made : fallback;
}

}  // namespace

void DuiSetPopupMenu(DuiPopupMenu* menu) { gPopupMenu = menu; }

uint32_t DuiRgbToArgb(uint32_t rgb, DuiOpt alpha) {
  uint32_t a = alpha.given ? uint32_t(alpha.value) & 0xFF : 0xFF;
  return a << 24 | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
}

// The kit reads no XML document of the program's, calls no engine callback routine, and moves a
// window by its background with the system's cursor: those three arguments are taken and left.
void DuiEngineInit(uintptr_t engineBase, DuiOpt loadedFromMemory, RtByteSet* themePackage, DuiOpt themePassword,
                   RtByteSet* /*xmlData*/, DuiOpt fontFace, DuiOpt fontSize, DuiOpt fontStyle, DuiOpt textHint,
                   DuiOpt /*engineCallback*/, DuiOpt normalCursor, DuiOpt /*dragCursor*/) {
  FillPopupMenu();
  duikit::BindingState& b = duikit::Binding();
  b.engineReady = false;
  if (!engineBase) return;
  duikit::EngineTable table;
  if (!Resolve(engineBase, loadedFromMemory.given && loadedFromMemory.value, &table)) return;

  DuiEngineHost host{};
  host.size = sizeof(host);
  host.ease = &EaseForEngine;
  host.classInstance = b.instance;
  host.className = duikit::kKitWindowClass;
  host.smallIcon = b.smallIcon;
  host.windowsMajor = b.windowsMajor;
  host.windowsMinor = b.windowsMinor;
  host.unloaded = &duikit::EngineUnloaded;
  if (!table.Init(&host)) return;
  b.engine = table;
  b.engineReady = true;

  duikit::Bytes theme = duikit::BytesOf(themePackage);
  std::wstring password = themePassword.given ? duikit::TextAt(themePassword.value) : std::wstring();
  table.SetDefaultTheme(theme.data, theme.size, password.c_str());
  std::wstring face = fontFace.given ? duikit::TextAt(fontFace.value) : std::wstring();
  table.SetDefaultFont(face.empty() ? nullptr : face.c_str(), int32_t(fontSize.value), fontSize.given,
                       int32_t(fontStyle.value), fontStyle.given);
  table.SetTextHint(textHint.given ? int32_t(textHint.value) : kDefaultTextHint);
  table.SetCursor(CursorArgument(normalCursor, b.arrow));
}
