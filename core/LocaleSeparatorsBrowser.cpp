// Loading the separators from the language of the browser (or of Node, for
// the tests), through the JavaScript engine's number format.

#include <emscripten/emscripten.h>

#include <string>

#include "core/AmountText.h"
#include "core/LocaleSeparatorsBrowser.h"
#include "core/Windows1252.h"

namespace {

constexpr char DefaultDecimalSeparator = '.';
constexpr char DefaultThousandSeparator = ',';
constexpr int SeparatorBufferSize = 16;

// Writes into `buffer` (UTF-8) the group (`decimal` 0) or decimal (1)
// symbol of the number format of the user's preferred languages: the
// browser's languages in a page, the default locale of the engine elsewhere.
// clang-format off
EM_JS(void, NumberFormatSymbol, (int decimal, char* buffer, int size), {
  var languages = typeof navigator !== "undefined" && navigator.languages ? navigator.languages : undefined;
  var parts = [];
  try { parts = new Intl.NumberFormat(languages).formatToParts(1234567.5); } catch (e) {}
  var wanted = decimal ? "decimal" : "group";
  var found = parts.find(function(part) { return part.type === wanted; });
  stringToUTF8(found ? found.value : "", buffer, size);
});
// clang-format on

char SeparatorFromBrowser(int decimal, char fallback) {
  char buffer[SeparatorBufferSize] = {};
  NumberFormatSymbol(decimal, buffer, SeparatorBufferSize);
  return SeparatorFromUtf8Value(buffer, fallback);
}

}  // namespace

// Utf8ToWindows1252 writes '?' for every character that the code page
// cannot hold, so a single '?' byte is the character only when it was one.
char SeparatorFromUtf8Value(std::string_view value, char fallback) {
  const std::string converted = Utf8ToWindows1252(value);
  if (converted.size() != 1) return fallback;
  if (converted.front() == UnrepresentableCharacter && value != "?") return fallback;
  return converted.front();
}

void LoadSeparators() {
  ThousandSeparator = SeparatorFromBrowser(0, DefaultThousandSeparator);
  DecimalSeparator = SeparatorFromBrowser(1, DefaultDecimalSeparator);
}
