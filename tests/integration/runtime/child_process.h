// Starts one of the test programs that sit beside this executable and watches it to its end.
#pragma once

#include <windows.h>

#include <string>

struct ChildRun {
  bool finished = false;  // false: it had to be killed
  DWORD exitCode = 0;
  std::string output;  // its standard output
  bool boxSeen = false;
  std::wstring boxText;  // the text of its error box, which was then closed with OK
};

// With `closeErrorBox`, waits for the program's window titled "错误", reads its text and presses OK.
ChildRun RunChild(const std::wstring& program, const std::wstring& argument, bool closeErrorBox);
