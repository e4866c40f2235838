#include "form/ApplicationTitleRule.h"

namespace {

// Step 1: the file name, whichever directory separator came last.
std::u16string_view FileNameOf(std::u16string_view path) {
  const std::size_t lastSeparator = path.find_last_of(u"/\\");
  return lastSeparator == std::u16string_view::npos ? path : path.substr(lastSeparator + 1);
}

// Step 2: the name before its first full stop ("Valcorin.old.exe" -> "Valcorin").
std::u16string_view StemBeforeFirstFullStop(std::u16string_view fileName) {
  return fileName.substr(0, fileName.find(u'.'));
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

std::u16string ApplicationTitleFromPath(std::u16string_view executablePath,
                                        LowerCaseFunction lowerCase) {
  const std::u16string_view name = StemBeforeFirstFullStop(FileNameOf(executablePath));
  if (name.empty()) return {};
  // Step 3: the first character as it is, every later letter in lower case.
  const std::size_t firstLength = IsHighSurrogate(name[0]) && name.size() > 1 ? 2 : 1;
  return std::u16string(name.substr(0, firstLength)) + lowerCase(name.substr(firstLength));
}
