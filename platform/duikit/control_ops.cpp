// Labels, image boxes and buttons: their creation with the optional arguments' defaults, and the
// operations on them. Texts go to the engine as UTF-16; the text results are the constant empty
// text (null), which releasing leaves alone. A label's automatic colour and a control's text
// effect change nothing in the kit's drawing: their slots are taken and left.
#include "platform/duikit/binding_state.h"
#include "platform/duikit/kit_objects.h"
#include "platform/duikit/text_bridge.h"

namespace {

// The size of a control's own font when its face or style is given and its size left out.
constexpr int32_t kOwnFontSize = 12;

// A given value is narrowed to 32 bits, otherwise the fallback is used: {value 5, given 0} with
// fallback 12 yields 12.
int32_t Or(const DuiOpt& o, int32_t fallback) { return o.given ? int32_t(o.value) : fallback; }

// The engine handle of the object's element, or 0 for a null object or one without state.
template <typename Object>
intptr_t ElementOf(Object* object) {
  return object && object->state ? object->state->element : 0;
}

}  // namespace

// Returns 0 without calling the engine when none is loaded or the label has no state; otherwise
// stores the engine's handle in the label's state, where later operations read it, and returns it.
intptr_t DuiLabelCreate(Label* label, HWND host, int32_t left, int32_t top, int32_t width, int32_t height,
                        const DuiOpt (&o)[kDuiLabelSlots]) {
  const duikit::EngineTable* engine = duikit::Engine();
  if (!engine || !label || !label->state) return 0;
  // The texts live in locals because `p` points into them until LabelCreate returns.
  std::wstring text = o[kDuiLabelText].given ? duikit::TextAt(o[kDuiLabelText].value) : std::wstring();
  std::wstring face = o[kDuiLabelFontFace].given ? duikit::TextAt(o[kDuiLabelFontFace].value) : std::wstring();
  DuiLabelParams p{};
  p.size = sizeof(p);
  p.text = text.c_str();
  // When no colour is given, the text is opaque black in ARGB; the casts keep the bits unchanged.
  p.textColour = uint32_t(Or(o[kDuiLabelTextColour], int32_t(0xFF000000)));
  p.gradientMode = Or(o[kDuiLabelGradientMode], -1);
  p.background1 = uint32_t(Or(o[kDuiLabelBackground1], 0));
  p.background2 = uint32_t(Or(o[kDuiLabelBackground2], 0));
  p.wrap = Or(o[kDuiLabelWrap], 0);
  // Any one font argument gives the label its own font: with only size 16 given, the face stays
  // empty, `face` is null and the size is 16.
  p.ownFont = o[kDuiLabelFontFace].given || o[kDuiLabelFontSize].given || o[kDuiLabelFontStyle].given;
  p.face = face.empty() ? nullptr : face.c_str();
  p.fontSize = Or(o[kDuiLabelFontSize], kOwnFontSize);
  // The style is used as passed, given or not.
  p.fontStyle = int32_t(o[kDuiLabelFontStyle].value);
  p.alignment = Or(o[kDuiLabelAlignment], 0);
  p.trimming = Or(o[kDuiLabelTrimming], 0);
  p.border = Or(o[kDuiLabelBorder], 0);
  p.visible = Or(o[kDuiLabelVisible], 1);
  // Left, top, width and height become edges: 10, 20, 100, 30 gives {10, 20, 110, 50}.
  RECT rect{left, top, left + width, top + height};
  intptr_t element = engine->LabelCreate(host, &rect, &p);
  label->state->element = element;
  return element;
}

// Does nothing when no engine is loaded or no text is given, and always returns the null empty
// text; the converted temporary lives until the call returns.
RtText DuiLabelText(Label* label, DuiOpt text) {
  const duikit::EngineTable* engine = duikit::Engine();
  if (engine && text.given) engine->LabelSetText(ElementOf(label), duikit::TextAt(text.value).c_str());
  return nullptr;
}

RtText DuiLabelFontFace(Label* label, DuiOpt face) {
  const duikit::EngineTable* engine = duikit::Engine();
  if (engine && face.given) engine->LabelSetFontFace(ElementOf(label), duikit::TextAt(face.value).c_str());
  return nullptr;
}

void DuiLabelFontSize(Label* label, DuiOpt size) {
  const duikit::EngineTable* engine = duikit::Engine();
  if (engine && size.given) engine->LabelSetFontSize(ElementOf(label), int32_t(size.value));
}

void DuiLabelAlignment(Label* label, DuiOpt alignment) {
  const duikit::EngineTable* engine = duikit::Engine();
  if (engine && alignment.given) engine->LabelSetAlignment(ElementOf(label), int32_t(alignment.value));
}

void DuiLabelTextColour(Label* label, DuiOpt colour) {
  const duikit::EngineTable* engine = duikit::Engine();
  if (engine && colour.given) engine->LabelSetTextColour(ElementOf(label), uint32_t(colour.value));
}

intptr_t DuiImageBoxCreate(ImageBox* box, HWND host, int32_t left, int32_t top, int32_t width, int32_t height,
                           RtByteSet* picture, const DuiOpt (&o)[kDuiImageBoxSlots]) {
  const duikit::EngineTable* engine = duikit::Engine();
  if (!engine || !box || !box->state) return 0;
  duikit::Bytes bytes = duikit::BytesOf(picture);
  DuiImageBoxParams p{};
  p.size = sizeof(p);
  p.animate = int32_t(o[kDuiImageBoxAnimate].value);  // used as passed, given or not
  p.background = uint32_t(Or(o[kDuiImageBoxBackground], 0));
  p.raiseShortDelays = Or(o[kDuiImageBoxRaiseShortDelays], 1);
  p.drawMode = Or(o[kDuiImageBoxDrawMode], kDuiDrawStretched);
  // The nine-grid rectangle is read whether or not it is given; a null reference reads as zeros.
  if (const RECT* grid = reinterpret_cast<const RECT*>(o[kDuiImageBoxNineGrid].value)) p.nineGrid = *grid;
  p.border = Or(o[kDuiImageBoxBorder], 0);
  p.visible = Or(o[kDuiImageBoxVisible], 1);
  RECT rect{left, top, left + width, top + height};
  intptr_t element = engine->ImageBoxCreate(host, &rect, bytes.data, bytes.size, &p);
  box->state->element = element;
  return element;
}

intptr_t DuiButtonCreate(Button* button, HWND host, int32_t left, int32_t top, int32_t width, int32_t height,
                         const DuiOpt (&o)[kDuiButtonSlots]) {
  const duikit::EngineTable* engine = duikit::Engine();
  if (!engine || !button || !button->state) return 0;
  // A caption that is not given goes to the engine as an empty string, not as null.
  std::wstring caption = o[kDuiButtonCaption].given ? duikit::TextAt(o[kDuiButtonCaption].value) : std::wstring();
  std::wstring face = o[kDuiButtonFontFace].given ? duikit::TextAt(o[kDuiButtonFontFace].value) : std::wstring();
  DuiButtonParams p{};
  p.size = sizeof(p);
  p.caption = caption.c_str();
  p.textColour = uint32_t(Or(o[kDuiButtonTextColour], int32_t(0xFF000000)));
  p.ownFont = o[kDuiButtonFontFace].given || o[kDuiButtonFontSize].given || o[kDuiButtonFontStyle].given;
  p.face = face.empty() ? nullptr : face.c_str();
  p.fontSize = Or(o[kDuiButtonFontSize], kOwnFontSize);
  p.fontStyle = int32_t(o[kDuiButtonFontStyle].value);
  p.visible = Or(o[kDuiButtonVisible], 1);
  RECT rect{left, top, left + width, top + height};
  intptr_t element = engine->ButtonCreate(host, &rect, &p);
  button->state->element = element;
  return element;
}

// The user data value is passed whether or not it was given.
void DuiButtonSetOnClick(Button* button, DuiCallback callback, DuiOpt userData) {
  if (const duikit::EngineTable* engine = duikit::Engine())
    engine->ElementSetEvent(ElementOf(button), kDuiEventClick, callback, userData.value);
}

// The window message code WM_MOUSEMOVE is itself the event code passed to the engine.
void DuiButtonSetOnMouseMove(Button* button, DuiCallback callback, DuiOpt userData) {
  if (const duikit::EngineTable* engine = duikit::Engine())
    engine->ElementSetEvent(ElementOf(button), WM_MOUSEMOVE, callback, userData.value);
}

// Passes the value together with its given flag and returns what the engine reports, or 0 when no
// engine is loaded.
int32_t DuiButtonTop(Button* button, DuiOpt top) {
  const duikit::EngineTable* engine = duikit::Engine();
  if (!engine) return 0;
  return engine->ButtonTop(ElementOf(button), int32_t(top.value), top.given);
}

RtText DuiButtonCaption(Button* button, DuiOpt caption) {
  const duikit::EngineTable* engine = duikit::Engine();
  if (engine && caption.given) engine->ButtonSetCaption(ElementOf(button), duikit::TextAt(caption.value).c_str());
  return nullptr;
}
