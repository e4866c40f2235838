// Translation on Windows, where Debian has no gettext for MinGW: the French
// catalogue is built into the program (convert/FrenchCatalogue.h), and the
// language is chosen as gettext chooses it on Linux
// (convert/MessageLanguage.h), the user's display language standing for
// the locale where no variable names one.

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "convert/FrenchCatalogue.h"
#include "convert/MessageLanguage.h"
#include "convert/Translation.h"

namespace {

// Chosen once at the start, before any thread reads it.
MessageLanguage language = MessageLanguage::English;

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Only the language counts: French, or any other.
std::string_view UserLocale() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_FRENCH ? "fr" : "en";
}

const char* FrenchText(std::string_view english) {
  const std::span<const CatalogueEntry> catalogue = FrenchCatalogue();
  const auto found = std::lower_bound(
      catalogue.begin(), catalogue.end(), english,
      [](const CatalogueEntry& entry, std::string_view text) { return entry.english < text; });
  return found != catalogue.end() && found->english == english ? found->translated : nullptr;
}

}  // namespace

void SetUpTranslation() {
  language = ChooseMessageLanguage(
      {Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"), Variable("LANGUAGE")},
      UserLocale());
}

// The catalogue is in the program: there is no folder to look in.
void UseCatalogues(const char*) {}

const char* Translated(const char* english) {
  const char* french = language == MessageLanguage::French ? FrenchText(english) : nullptr;
  return french != nullptr ? french : english;
}
