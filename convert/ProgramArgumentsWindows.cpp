// On Windows, argv holds the arguments in the ANSI code page, where the
// characters it lacks are lost: they are taken again from the UTF-16 command
// line.

#include <windows.h>

#include <shellapi.h>

#include "convert/ProgramArguments.h"

namespace {

std::string Utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) {
    return {};
  }
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  utf8.pop_back();  // the terminating NUL
  return utf8;
}

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr) {
    return std::vector<std::string>(argv + 1, argv + argc);
  }
  std::vector<std::string> utf8;
  for (int i = 1; i < count; ++i) {
    utf8.push_back(Utf8(arguments[i]));
  }
  LocalFree(arguments);
  return utf8;
}
