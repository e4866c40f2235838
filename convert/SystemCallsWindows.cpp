// The system calls on Windows. The program's streams are UTF-8 whatever the
// console's code page: a console is read with ReadConsoleW and written with
// WriteConsoleW, through UTF-16; pipes and files are read and written as the
// bytes they hold. Windows error codes become the errno values the messages
// name.

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <iterator>
#include <string>

#include "convert/SystemCalls.h"

namespace {

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

// -1 with errno set for the last Windows error.
long Failed() {
  switch (GetLastError()) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      errno = ENOSPC;
      break;
    case ERROR_NO_DATA:
    case ERROR_BROKEN_PIPE:
      errno = EPIPE;
      break;
    case ERROR_INVALID_HANDLE:
    case ERROR_ACCESS_DENIED:
      errno = EBADF;
      break;
    case ERROR_OPERATION_ABORTED:
      errno = EINTR;
      break;
    default:
      errno = EIO;
  }
  return -1;
}

// UTF-16 read from the console, as UTF-8. A surrogate pair cut by the end
// of a read waits for its second half.
long ReadConsoleAsUtf8(HANDLE console, char* data, std::size_t size) {
  static wchar_t heldHighSurrogate = 0;
  // A UTF-16 unit gives at most three bytes of UTF-8.
  wchar_t units[4096];
  DWORD count = 0;
  std::size_t start = 0;
  if (heldHighSurrogate != 0) {
    units[start++] = heldHighSurrogate;
    heldHighSurrogate = 0;
  }
  const std::size_t room = std::min<std::size_t>(std::size(units) - start, size / 3);
  if (room == 0) {
    errno = EINVAL;
    return -1;
  }
  if (!ReadConsoleW(console, units + start, static_cast<DWORD>(room), &count, nullptr)) {
    return Failed();
  }
  std::size_t length = start + count;
  if (count > 0 && units[length - 1] >= 0xD800 && units[length - 1] <= 0xDBFF) {
    heldHighSurrogate = units[--length];
  }
  // Ctrl+Z at the start of a line ends the input, as it does for any
  // console program.
  if (length >= 1 && units[0] == 0x1A) {
    return 0;
  }
  return WideCharToMultiByte(CP_UTF8, 0, units, static_cast<int>(length), data,
                             static_cast<int>(size), nullptr, nullptr);
}

long ReadFileBytes(int fd, char* data, std::size_t size) {
  const HANDLE handle = HandleOf(fd);
  if (handle == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return -1;
  }
  if (IsConsole(handle)) {
    return ReadConsoleAsUtf8(handle, data, size);
  }
  DWORD read = 0;
  const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(size, 1U << 30));
  if (!ReadFile(handle, data, asked, &read, nullptr)) {
    // The writing end of a pipe was closed: the end of the input.
    return GetLastError() == ERROR_BROKEN_PIPE ? 0 : Failed();
  }
  return static_cast<long>(read);
}

// UTF-8 written to the console as UTF-16, so that it shows whatever the
// console's code page. The program writes whole lines, so no character is
// cut between two writes.
long WriteConsoleAsUtf8(HANDLE console, const char* data, std::size_t size) {
  const int length = static_cast<int>(std::min<std::size_t>(size, 1U << 20));
  std::wstring units(static_cast<std::size_t>(length), L'\0');
  const int count = MultiByteToWideChar(CP_UTF8, 0, data, length, units.data(), length);
  DWORD written = 0;
  if (count == 0 ||
      !WriteConsoleW(console, units.data(), static_cast<DWORD>(count), &written, nullptr)) {
    return Failed();
  }
  return length;
}

long WriteFileBytes(int fd, const char* data, std::size_t size) {
  const HANDLE handle = HandleOf(fd);
  if (handle == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return -1;
  }
  if (IsConsole(handle)) {
    return WriteConsoleAsUtf8(handle, data, size);
  }
  DWORD written = 0;
  const DWORD given = static_cast<DWORD>(std::min<std::size_t>(size, 1U << 30));
  if (!WriteFile(handle, data, given, &written, nullptr)) {
    return Failed();
  }
  return static_cast<long>(written);
}

// A pipe with nothing in it, or a console, where someone types.
bool InputWouldWait(int fd) {
  const HANDLE handle = HandleOf(fd);
  if (IsConsole(handle)) {
    return true;
  }
  if (GetFileType(handle) != FILE_TYPE_PIPE) {
    return false;
  }
  DWORD available = 0;
  return PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) && available == 0;
}

bool IsTerminal(int fd) { return IsConsole(HandleOf(fd)); }

unsigned UsableProcessors() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0) {
    return static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(process)));
  }
  return std::thread::hardware_concurrency();
}

}  // namespace

SystemCalls PlatformSystemCalls() {
  return {
      ReadFileBytes,     WriteFileBytes,
      InputWouldWait,    IsTerminal,
      UsableProcessors,  [](std::function<void()> work) { return std::thread(std::move(work)); },
      [](std::size_t) {}};
}
