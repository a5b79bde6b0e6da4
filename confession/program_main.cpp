// Start-up, the global kit objects and their release at exit.
#include <new>

#include "confession/globals.h"
#include "confession/handlers.h"
#include "confession/ids.h"

namespace {

// Storage from the run time's allocator, zero-filled, then the object's own construction
// (its table of operations and empty lists).
template <typename T>
T* BuildKitObject() {
  void* storage = RtAllocate(sizeof(T));
  ZeroMemory(storage, sizeof(T));
  return new (storage) T();
}

template <typename T>
void DestroyKitObject(T* object) {
  object->~T();
  RtFree(object);
}

}  // namespace

int ProgramMain() {
  RtInitialize();
  ConstructGlobals();
  RtRegisterExitCallback(DestroyGlobals);
  DuiModuleSetup();
  RtLoadStartWindow(kQuestionWindow);
  RtRunMessageLoop();
  return 0;
}

void ConstructGlobals() {
  gQuestionKitWindow = BuildKitObject<DuiWindow>();
  gTitleLabel = BuildKitObject<Label>();
  gQuestionLabel = BuildKitObject<Label>();
  gStillPicture = BuildKitObject<ImageBox>();
  gAnimatedPicture = BuildKitObject<ImageBox>();
  gYesButton = BuildKitObject<Button>();
  gNoButton = BuildKitObject<Button>();
  gPopupMenu = BuildKitObject<DuiPopupMenu>();
  DuiSetPopupMenu(gPopupMenu);
}

// In the order of construction, not in reverse; nothing here touches the engine or a window.
void DestroyGlobals() {
  RtFree(gDefaultFontFace);
  DestroyKitObject(gQuestionKitWindow);
  DestroyKitObject(gTitleLabel);
  DestroyKitObject(gQuestionLabel);
  DestroyKitObject(gStillPicture);
  DestroyKitObject(gAnimatedPicture);
  DestroyKitObject(gYesButton);
  DestroyKitObject(gNoButton);
  DestroyKitObject(gPopupMenu);
  RtFree(gAnswerPicture);
  RtFree(gAnswerText);
}
