// The application run time: start-up and exit, window definitions turned into native windows,
// events, message loops, modal loads, control properties, random numbers, sound, library commands
// and fatal errors.
//
// Everything here runs on the UI thread unless it says otherwise. Texts are GBK (code page 936):
// the project compiles narrow literals with -fexec-charset=GBK.
//
// Windows and their records: every window built from a definition has a record in the run time's
// registry, found by the window's handle or by its definition's id. The record is made before the
// window, tied to the handle at WM_NCCREATE and dropped at WM_NCDESTROY. Nothing of the run time
// is kept on the window itself: a kit puts its own procedure in front of the run time's and keeps
// its own data on the window, and the program names windows by their ids, which only a registry
// answers. A handler may destroy any window, so a record is looked up again after anything that
// dispatches messages, never held across it.
//
// Deferred destruction: RtDestroyWindow, unless told to act at once, only flags the window and
// posts it a request; the window is destroyed when a message loop next handles that request. So
// a handler never destroys the window, or the component, whose event it is still handling (the
// answer window's OK), and a modal loop sees its window gone at a turn of its own.
#pragma once

#include <cstdint>
#include <windows.h>

// A zero-terminated GBK text; null is the empty text.
using RtText = char*;
// A byte block: two 32-bit words (1, length), then the bytes; null is the empty byte set.
using RtByteSet = uint8_t*;

enum RtTypeCode : uint32_t {
  kRtTypeBool = 0x80000002,
  kRtTypeText = 0x80000004,
  kRtTypeByteSet = 0x80000005,
  kRtTypeInt = 0x80000301,
  kRtTypeWindow = 0x10001,
  kRtTypePictureBox = 0x10006,
  kRtTypeLabel = 0x1000a,
  kRtTypePushButton = 0x1000b,
  kRtTypeWindowEx = 0x20001,
  kRtTypeButtonEx = 0x20002,
  kRtTypeLabelEx = 0x20003,
};

// Names a window (unitId = the window's own unit) or a control of a loaded window.
struct UnitRef {
  uint32_t windowId;
  uint32_t unitId;
  uint32_t typeCode;
};

// An optional argument: the value and whether it was given.
struct RtOptionalInt {
  int32_t value = 0;
  int32_t given = 0;
};

// A typed value passed to or returned from a command. The slot is two 32-bit words wide on i686;
// a pointer fills the low word there and the whole slot on x86_64.
struct RtValue {
  union {
    int64_t raw;
    int32_t int32;
    RtText text;
    RtByteSet bytes;
    const UnitRef* unit;
  };
  uint32_t type;
};

inline RtValue RtIntValue(int32_t v) {
  RtValue r{};
  r.int32 = v;
  r.type = kRtTypeInt;
  return r;
}
inline RtValue RtBoolValue(bool v) {
  RtValue r{};
  r.int32 = v ? 1 : 0;
  r.type = kRtTypeBool;
  return r;
}
inline RtValue RtByteSetValue(RtByteSet v) {
  RtValue r{};
  r.bytes = v;
  r.type = kRtTypeByteSet;
  return r;
}
inline RtValue RtUnitValue(const UnitRef& u) {
  RtValue r{};
  r.unit = &u;
  r.type = u.typeCode;
  return r;
}

// Byte-set and text helpers. Lengths exclude the header and the terminating zero.
int32_t RtByteSetLength(RtByteSet bytes);
const uint8_t* RtByteSetBytes(RtByteSet bytes);
// New copies on the run time's heap that the caller owns; null gives null, the empty text or byte set.
RtText RtCopyText(const char* text);
RtByteSet RtCopyByteSet(const uint8_t* bytes);

// ---- Window definitions (the program supplies them as constant tables) ----------------------

using RtHandlerNoArgs = void (*)();
using RtHandlerTwoArgs = void (*)(int32_t, int32_t);

// Binds one event of a window or control to a handler of the program.
struct RtEventBinding {
  int32_t event;
  RtHandlerNoArgs noArgs;    // set for events without arguments
  RtHandlerTwoArgs twoArgs;  // set for events with two arguments
};

struct RtFontDef {
  const wchar_t* face;
  int32_t height;  // character height in pixels
  int32_t weight;
  bool italic, underline, strikeOut;
};

// Properties of the run time's own control kinds.
struct RtLabelProps {
  const char* caption;  // GBK
  RtFontDef font;
  COLORREF textColour;
  bool centredHorizontally, centredVertically, singleLine;
};

struct RtPictureProps {
  const uint8_t* picture;  // an embedded byte set
  bool stretch, animate;
};

struct RtButtonProps {
  const char* caption;  // GBK
  bool isDefault;
};

// A library component's stored property record; the library reads it when it builds the component.
struct RtLibraryRecord {
  const void* data;
  int32_t size;
};

struct RtControlDef {
  uint32_t unitId;
  const wchar_t* name;
  uint32_t type;  // RtTypeCode
  int32_t left, top, width, height;
  bool visible, disabled, tabStop;
  const RtEventBinding* bindings;
  int32_t bindingCount;
  const void* properties;  // RtLabelProps, RtPictureProps, RtButtonProps or RtLibraryRecord by type
};

struct RtWindowDef {
  uint32_t windowId;
  uint32_t unitId;
  uint32_t type;
  const char* caption;               // GBK
  int32_t left, top, width, height;  // outer size; left and top are kept but windows open centred
  bool alwaysOnTop;
  bool escCloses;
  const RtControlDef* controls;
  int32_t controlCount;
  const RtEventBinding* bindings;
  int32_t bindingCount;
};

struct RtLibrary;

// The whole set of definitions; RtInitialize rejects a set whose magic or version is wrong.
struct RtDefinitionSet {
  uint32_t magic;
  uint32_t version;
  const RtWindowDef* windows;
  int32_t windowCount;
  const RtLibrary* const* libraries;
  int32_t libraryCount;
};
constexpr uint32_t kRtDefinitionMagic = 0x46454457;  // "WDEF"
constexpr uint32_t kRtDefinitionVersion = 1;

// Supplied by the program.
extern const RtDefinitionSet gRtDefinitions;
int ProgramMain();

// ---- Libraries (component kits such as SkinKit) ----------------------------------------------

// Requests that a library can make of the run time through the callback handed to it at start-up.
enum RtHostRequest : int32_t {
  kRtHostRaiseEvent = 1,       // a: const RtEventSource*, b: event number, c: const int32_t[2] arguments
  kRtHostDispatchPending = 2,  // dispatch queued messages without waiting; stops before WM_QUIT
};

struct RtEventSource {
  uint32_t windowId;
  uint32_t unitId;
};

using RtHostCallback = intptr_t (*)(int32_t request, intptr_t a, intptr_t b, intptr_t c);

// What a library gives the run time.
struct RtLibrary {
  uint32_t typeFamily;  // the high word of its components' type codes (2 for 0x2000x)
  // Start-up (host given) and exit (host null).
  void (*notify)(RtHostCallback host);
  // Builds a component of a loaded window from its record; returns the component or null.
  void* (*create)(uint32_t type, HWND window, const RtEventSource& source, const RtControlDef& def);
  void (*destroy)(void* component);
  // Writes a property of a component; false when the component has no such property.
  bool (*writeProperty)(void* component, int32_t property, const RtValue& value);
  // Runs a library command on a component.
  RtValue (*command)(void* component, int32_t commandIndex, const RtValue* args, int32_t count);
};

// ---- Operations the program calls ------------------------------------------------------------

void RtInitialize();
void RtRegisterExitCallback(void (*callback)());
void RtLoadStartWindow(uint32_t windowId);
void RtRunMessageLoop();
// Loads a window from its definition; a modal load returns when the window is gone.
bool RtLoadWindow(const UnitRef& window, HWND parent, bool modal);
// Destroys a window; unless `immediately`, the destruction is posted and done by the next loop turn.
void RtDestroyWindow(const UnitRef& window, RtOptionalInt immediately = {});
HWND RtGetWindowHandle(const UnitRef& window);
intptr_t RtSendMessage(const UnitRef& window, int32_t message, intptr_t wParam, intptr_t lParam);
void RtProcessEvents();

void* RtAllocate(int32_t size);
void RtFree(void* block);
int32_t RtCompareBytes(const void* a, const void* b, int32_t length);

// The property numbers of units.
enum RtProperty : int32_t {
  kRtPropertyLeft = 0,
  kRtPropertyTop = 1,
  kRtPropertyWidth = 2,
  kRtPropertyHeight = 3,
  kRtPropertyCaption = 8,   // caption or text: a new RtText
  kRtPropertyPicture = 10,  // a new RtByteSet
};
intptr_t RtReadUnitProperty(uint32_t windowId, uint32_t unitId, int32_t property, int32_t element);
void RtWriteUnitProperty(uint32_t windowId, uint32_t unitId, int32_t property, int32_t element, intptr_t low,
                         int32_t high);

void RtSetRandomSeed(RtOptionalInt seed = {});
int32_t RtRandomNumber(RtOptionalInt low, RtOptionalInt high);

// Raises an event of a window or control; returns the handler's result (1 when none is bound).
int32_t RtDispatchEvent(uint32_t windowId, uint32_t unitId, int32_t event, int32_t arg1 = 0, int32_t arg2 = 0);

// The run time's own commands, called by number with typed arguments.
enum RtCommand : int32_t { kRtCommandPlaySound = 1 };
RtValue RtCallCommand(int32_t command, const RtValue* args, int32_t count);
// A command of the library that owns the component named by args[0] (a UnitRef value).
RtValue RtCallLibraryCommand(int32_t commandIndex, const RtValue* args, int32_t count);

// Plays a WAV held in a byte set once (or looping) on a thread of its own; false for an empty set.
bool RtPlaySound(RtByteSet sound, bool loop);

// Shows the run time's error box and ends the process with exit code -1, without exit callbacks.
[[noreturn]] void RtFatalError(const wchar_t* message);
