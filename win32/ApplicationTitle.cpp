#include "win32/ApplicationTitle.h"

#include <windows.h>

#include <string_view>

#include "form/ApplicationTitleRule.h"

namespace {

// Windows' own Unicode lower-casing, lent to the shared rule.
std::u16string LowerCase(std::u16string_view text) {
  std::wstring lowered(text.begin(), text.end());
  if (!lowered.empty()) CharLowerBuffW(lowered.data(), static_cast<DWORD>(lowered.size()));
  return std::u16string(lowered.begin(), lowered.end());
}

// The executable's full path; a path longer than MAX_PATH is read whole.
std::u16string OwnExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return std::u16string(path.begin(), path.end());
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

const std::wstring& ApplicationTitle() {
  static const std::wstring title = [] {
    const std::u16string rule = ApplicationTitleFromPath(OwnExecutablePath(), LowerCase);
    return std::wstring(rule.begin(), rule.end());
  }();
  return title;
}
