// The face a text is drawn in, one rule for both kits. The program names its faces ("微软雅黑",
// "宋体"); on a machine without them GDI would map the name to some face of its own choice, often
// one without Chinese glyphs, and every character would show as a box. So a face that is not
// installed is drawn in an installed face that has Chinese glyphs, at the size and style asked for.
#pragma once

#include <windows.h>

#include <string>

namespace fonts {

namespace internal {

// Only scalable faces count: GDI+ draws nothing else, and a raster face has no size of our choosing.
inline bool Scalable(DWORD fontType) { return (fontType & TRUETYPE_FONTTYPE) != 0; }

inline int CALLBACK NoteScalable(const LOGFONTW*, const TEXTMETRICW*, DWORD fontType, LPARAM found) {
  if (!Scalable(fontType)) return 1;
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

inline int CALLBACK TakeFirstChinese(const LOGFONTW* font, const TEXTMETRICW*, DWORD fontType, LPARAM face) {
  if (!Scalable(fontType) || font->lfFaceName[0] == L'@') return 1;  // '@': the vertical variant
  *reinterpret_cast<std::wstring*>(face) = font->lfFaceName;
  return 0;
}

inline void Enumerate(LOGFONTW* wanted, FONTENUMPROCW callback, LPARAM data) {
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, wanted, callback, data, 0);
  ReleaseDC(nullptr, screen);
}

}  // namespace internal

// Whether `face` names an installed scalable face (a name the system maps to one counts).
inline bool Installed(const std::wstring& face) {
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  face.copy(wanted.lfFaceName, face.size());
  bool found = false;
  internal::Enumerate(&wanted, internal::NoteScalable, reinterpret_cast<LPARAM>(&found));
  return found;
}

// `face` when it is installed; otherwise the first installed scalable face with Chinese glyphs, or
// `face` itself when there is none.
inline std::wstring DrawingFace(const std::wstring& face) {
  if (Installed(face)) return face;
  LOGFONTW wanted{};
  wanted.lfCharSet = GB2312_CHARSET;
  std::wstring chinese;
  internal::Enumerate(&wanted, internal::TakeFirstChinese, reinterpret_cast<LPARAM>(&chinese));
  return chinese.empty() ? face : chinese;
}

}  // namespace fonts
