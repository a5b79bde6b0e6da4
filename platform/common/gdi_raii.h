// Small owners for GDI handles, shared by both kits: each releases what it holds exactly once and
// cannot be copied.
#pragma once

#include <windows.h>

namespace gdi {

// Borrows the device context of `hwnd` and hands it back to the same window with ReleaseDC; when
// GetDC fails, dc_ stays null and nothing is released.
class ScopedGetDC {
 public:
  explicit ScopedGetDC(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
  ~ScopedGetDC() {
    if (dc_) ReleaseDC(hwnd_, dc_);
  }
  ScopedGetDC(const ScopedGetDC&) = delete;
  ScopedGetDC& operator=(const ScopedGetDC&) = delete;
  // The implicit conversion lets the owner be passed straight to any GDI call that takes an HDC.
  operator HDC() const { return dc_; }

 private:
  HWND hwnd_;
  HDC dc_;
};

class ScopedMemoryDC {
 public:
  // Creates a memory DC matching `compatible` and deletes it on destruction; if creation fails,
  // dc_ is null and nothing is deleted.
  explicit ScopedMemoryDC(HDC compatible) : dc_(CreateCompatibleDC(compatible)) {}
  ~ScopedMemoryDC() {
    if (dc_) DeleteDC(dc_);
  }
  ScopedMemoryDC(const ScopedMemoryDC&) = delete;
  ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;
  operator HDC() const { return dc_; }

 private:
  HDC dc_;
};

class ScopedSelectObject {
 public:
  // Keeps what SelectObject returned, the object selected before, and selects it back on
  // destruction; a null result restores nothing.
  ScopedSelectObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~ScopedSelectObject() {
    if (previous_) SelectObject(dc_, previous_);
  }
  ScopedSelectObject(const ScopedSelectObject&) = delete;
  ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

template <typename T>
class ScopedGdiObject {
 public:
  explicit ScopedGdiObject(T object = nullptr) : object_(object) {}
  ~ScopedGdiObject() { Reset(); }
  ScopedGdiObject(const ScopedGdiObject&) = delete;
  ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;
  // Deletes the object held now before taking `object`, so each object given is deleted once, by
  // Reset or by the destructor.
  void Reset(T object = nullptr) {
    if (object_) DeleteObject(object_);
    object_ = object;
  }
  T get() const { return object_; }

 private:
  T object_;
};

}  // namespace gdi
