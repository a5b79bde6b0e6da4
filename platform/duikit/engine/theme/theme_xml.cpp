/*
 * ParseThemeXml turns the package bytes into UTF-16 with ToUtf16Document, loads xmllite.dll at run
 * time, creates a reader through its CreateXmlReader export, and feeds it the text as a memory
 * stream. Walk then pulls nodes in order and fills the ThemeDocument: the root's attributes, one
 * PartSource per child of the root, and one ImageRef per Image element inside a part. Results are
 * appended to out, which is not cleared first, so a failure can leave it partly filled.
 */
#include "platform/duikit/engine/theme/theme_xml.h"

#include <windows.h>

#include <objidl.h>
#include <shlwapi.h>
#include <wrl/client.h>
#include <xmllite.h>

#include <climits>

#include "platform/duikit/engine/theme/xml_utf16.h"

namespace dui::theme_detail {
namespace {

// mingw-w64 ships no import library for xmllite.dll; the reader is created through the export.
using CreateXmlReaderFn = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);
constexpr IID kIidXmlReader = {0x7279fc81, 0x709d, 0x4095, {0xb6, 0x3d, 0x69, 0xfe, 0x4b, 0x0d, 0x90, 0x30}};
// Passed to the reader as its maximum element depth; Walk itself acts only on the first three
// levels.
constexpr UINT kMaxDepth = 32;

struct Library {
  HMODULE module = LoadLibraryW(L"xmllite.dll");
  ~Library() {
    if (module) FreeLibrary(module);
  }
};

// Returns empty for zero length, a failed conversion, or a length whose UTF-8 size could exceed an
// int; the first call measures and the second fills.
std::string Utf8(const wchar_t* text, UINT length) {
  std::string out;
  if (!length || length > INT_MAX / 4) return out;
  int n = WideCharToMultiByte(CP_UTF8, 0, text, int(length), nullptr, 0, nullptr, nullptr);
  if (n <= 0) return out;
  out.resize(size_t(n));
  WideCharToMultiByte(CP_UTF8, 0, text, int(length), &out[0], n, nullptr, nullptr);
  return out;
}

bool LocalName(IXmlReader* reader, std::string* name) {
  const wchar_t* text = nullptr;
  UINT length = 0;
  if (reader->GetLocalName(&text, &length) != S_OK || !text) return false;
  *name = Utf8(text, length);
  // A name that converts to nothing counts as a failure.
  return !name->empty();
}

bool ReadAttributes(IXmlReader* reader, std::map<std::string, std::string>* out) {
  HRESULT hr = reader->MoveToFirstAttribute();
  while (hr == S_OK) {
    const wchar_t* name = nullptr;
    const wchar_t* value = nullptr;
    UINT nameLength = 0, valueLength = 0;
    if (reader->GetQualifiedName(&name, &nameLength) != S_OK || !name) return false;
    if (reader->GetValue(&value, &valueLength) != S_OK || !value) return false;
    // Duplicates are checked here: Wine's reader lets them through.
    if (!out->emplace(Utf8(name, nameLength), Utf8(value, valueLength)).second) return false;
    hr = reader->MoveToNextAttribute();
  }
  // S_FALSE ends the loop after the last attribute; any failure code rejects the element.
  if (FAILED(hr)) return false;
  reader->MoveToElement();  // S_FALSE when there were no attributes: nothing to undo
  return true;
}

bool ParseU32(const std::map<std::string, std::string>& attributes, const char* key, uint32_t* out) {
  auto it = attributes.find(key);
  // At most ten digits keeps the uint64_t sum from overflowing; "4294967296" passes this test and
  // is rejected below. No sign or blanks are allowed.
  if (it == attributes.end() || it->second.empty() || it->second.size() > 10) return false;
  uint64_t value = 0;
  for (char c : it->second) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + uint64_t(c - '0');
  }
  if (value > UINT32_MAX) return false;
  *out = uint32_t(value);
  return true;
}

bool AddImage(const std::map<std::string, std::string>& attributes, PartSource* part) {
  ImageRef ref;
  auto state = attributes.find("state");
  if (state == attributes.end() || state->second.empty()) return false;
  ref.state = state->second;
  if (!ParseU32(attributes, "offset", &ref.offset) || !ParseU32(attributes, "length", &ref.length)) return false;
  // Offset may be zero but length may not; a second image with the same state in one part fails
  // the whole parse.
  if (ref.length == 0) return false;
  for (const ImageRef& other : part->images)
    if (other.state == ref.state) return false;
  part->images.push_back(ref);
  return true;
}

// Walks the nodes: the root's children are parts, an <Image> inside a part is one of its images;
// anything deeper is left alone. Element nesting is checked here too rather than trusted to the
// reader, whose strictness differs between Windows and Wine.
bool Walk(IXmlReader* reader, ThemeDocument* out) {
  // Names of the open elements, innermost last. Its size before a push is the new element's depth.
  // Self-closing elements are never pushed because no end tag follows them.
  std::vector<std::string> open;
  bool rootSeen = false;
  for (;;) {
    XmlNodeType type = XmlNodeType_None;
    HRESULT hr = reader->Read(&type);
    if (hr == S_FALSE) break;
    if (hr != S_OK) return false;
    if (type == XmlNodeType_Element) {
      std::string name;
      if (!LocalName(reader, &name)) return false;
      bool empty = reader->IsEmptyElement() != FALSE;
      size_t depth = open.size();
      if (depth == 0) {
        if (rootSeen || name != "DuiThemesPack") return false;
        rootSeen = true;
        if (!ReadAttributes(reader, &out->attributes)) return false;
      } else if (depth == 1) {
        PartSource part;
        part.name = name;
        if (!ReadAttributes(reader, &part.attributes)) return false;
        out->parts.push_back(std::move(part));
      } else if (depth == 2 && name == "Image") {
        std::map<std::string, std::string> attributes;
        if (!ReadAttributes(reader, &attributes) || !AddImage(attributes, &out->parts.back())) return false;
      }
      if (!empty) open.push_back(name);
    } else if (type == XmlNodeType_EndElement) {
      std::string name;
      if (!LocalName(reader, &name) || open.empty() || open.back() != name) return false;
      open.pop_back();
    } else if ((type == XmlNodeType_Text || type == XmlNodeType_CDATA) && open.empty()) {
      return false;
    }
  }
  // Input that has no root, or ends before the root closes, fails.
  return rootSeen && open.empty();
}

}  // namespace

bool ParseThemeXml(const uint8_t* xml, size_t size, ThemeDocument* out) {
  std::wstring text;
  if (!ToUtf16Document(xml, size, &text)) return false;
  size_t bytes = text.size() * sizeof(wchar_t);
  // SHCreateMemStream takes a UINT size, so larger text is refused.
  if (bytes > UINT_MAX) return false;

  Library library;
  if (!library.module) return false;
  auto create = reinterpret_cast<CreateXmlReaderFn>(GetProcAddress(library.module, "CreateXmlReader"));
  if (!create) return false;
  // Declared after the library so that they are released before it is unloaded.
  Microsoft::WRL::ComPtr<IStream> stream;
  Microsoft::WRL::ComPtr<IXmlReader> reader;
  // Attach takes over the reference the stream was created with, without adding another.
  stream.Attach(SHCreateMemStream(reinterpret_cast<const BYTE*>(text.data()), UINT(bytes)));
  if (!stream) return false;
  if (FAILED(create(kIidXmlReader, reinterpret_cast<void**>(reader.GetAddressOf()), nullptr)) || !reader) return false;
  reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit);
  reader->SetProperty(XmlReaderProperty_MaxElementDepth, kMaxDepth);
  if (FAILED(reader->SetInput(stream.Get()))) return false;
  return Walk(reader.Get(), out);
}

}  // namespace dui::theme_detail
