/*
 * Runs a program found next to the test executable and watches it until it ends. Its standard
 * output and error share one pipe, and every 20 ms RunChild drains what the pipe holds, optionally
 * finds the child's visible error box to record its message and press OK, and then waits. A child
 * still running after 60 seconds is terminated. If the pipe or the process cannot be created, the
 * ChildRun is returned as first constructed.
 */
#include "tests/integration/runtime/child_process.h"

namespace {
// Generous limits that only keep a broken program from hanging the run; nothing is timed.
constexpr DWORD kGiveUpAfter = 60000;
// 60000 / 20 allows at most 3000 polls.
constexpr DWORD kPollEvery = 20;

std::wstring NextToThisExecutable(const std::wstring& name) {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring dir(path, length);
  // Keeps the directory up to the last slash or backslash. With neither, find_last_of gives npos,
  // and npos + 1 wraps to 0, so the name is returned alone.
  return dir.substr(0, dir.find_last_of(L"\\/") + 1) + name;
}

std::wstring TextOf(HWND window) {
  wchar_t text[1024]{};
  DWORD_PTR copied = 0;
  // Times out after 5 seconds so a hung child cannot block the test. On failure copied stays 0 and
  // the text is empty.
  SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &copied);
  return std::wstring(text, copied);
}

struct BoxSearch {
  DWORD processId;
  HWND box = nullptr;
};

BOOL CALLBACK FindBox(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<BoxSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t title[16]{};
  GetWindowTextW(window, title, 16);
  // Only a visible window of this process with the title compared here counts. Returning FALSE
  // stops the enumeration at the first match.
  if (owner != search->processId || !IsWindowVisible(window) || std::wstring(title) != L"错误") return TRUE;
  search->box = window;
  return FALSE;
}

BOOL CALLBACK FindMessageText(HWND child, LPARAM param) {
  wchar_t cls[16]{};
  GetClassNameW(child, cls, 16);
  if (lstrcmpiW(cls, L"Static") != 0) return TRUE;
  std::wstring text = TextOf(child);
  // Returning FALSE at the first Static child with text leaves that text in the string that param
  // points to.
  if (text.empty()) return TRUE;  // the icon
  *reinterpret_cast<std::wstring*>(param) = text;
  return FALSE;
}

HWND FindBoxOf(DWORD processId) {
  BoxSearch search{processId};
  EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
  return search.box;
}

// Reads what is in the pipe without waiting for its end: processes that the program starts
// (Wine's desktop among them) may inherit the pipe and keep it open.
void ReadAvailable(HANDLE pipe, std::string& output) {
  DWORD available = 0;
  while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && available) {
    std::string chunk(available, '\0');
    DWORD got = 0;
    if (!ReadFile(pipe, chunk.data(), available, &got, nullptr) || !got) return;
    output.append(chunk, 0, got);
  }
}
}  // namespace

ChildRun RunChild(const std::wstring& program, const std::wstring& argument, bool closeErrorBox) {
  ChildRun run;
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd, writeEnd;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return run;
  // Only the write end is inherited; the read end stays with this process.
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  const std::wstring path = NextToThisExecutable(program);
  // The path is quoted so spaces in it do not split it. CreateProcessW needs a writable command
  // line, hence data().
  std::wstring commandLine = L"\"" + path + L"\" " + argument;
  PROCESS_INFORMATION process{};
  const BOOL started =
      CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
  // This process closes its copy of the write end whether or not the child started.
  CloseHandle(writeEnd);
  if (!started) {
    CloseHandle(readEnd);
    return run;
  }

  for (DWORD waited = 0; !run.finished && waited < kGiveUpAfter; waited += kPollEvery) {
    ReadAvailable(readEnd, run.output);
    if (closeErrorBox && !run.boxSeen) {
      if (HWND box = FindBoxOf(process.dwProcessId)) {
        run.boxSeen = true;
        EnumChildWindows(box, FindMessageText, reinterpret_cast<LPARAM>(&run.boxText));
        // Posting instead of sending keeps the loop from waiting on the box.
        PostMessageW(box, WM_COMMAND, IDOK, 0);
      }
    }
    run.finished = WaitForSingleObject(process.hProcess, kPollEvery) == WAIT_OBJECT_0;
  }
  if (!run.finished) TerminateProcess(process.hProcess, 0xDEAD);
  // After a termination this wait lets the process end fully before its exit code is read.
  WaitForSingleObject(process.hProcess, INFINITE);
  GetExitCodeProcess(process.hProcess, &run.exitCode);
  // Catches output written between the last poll and the exit.
  ReadAvailable(readEnd, run.output);
  CloseHandle(readEnd);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return run;
}
