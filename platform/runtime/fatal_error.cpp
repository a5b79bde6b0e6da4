/*
 * Shows the message in an error box, then drops the exit callbacks, runs the exit sequence and
 * ends the process with code -1.
 */
#include <string>

#include "platform/runtime/lifecycle.h"
#include "platform/runtime/runtime.h"

using namespace rt;

void RtFatalError(const wchar_t* message) {
  const std::wstring text = L"运行时出错!\r\n\r\n错误信息：" + std::wstring(message ? message : L"") + L"\r\n";
  MessageBoxW(nullptr, text.c_str(), L"错误", MB_ICONERROR | MB_OK);
  DropExitCallbacks();
  RunExitSequence();
  ExitProcess(static_cast<UINT>(-1));
}
