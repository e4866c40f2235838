/*
 * Settles one locale from the variables, lets an untranslated one end the search before the
 * language list counts, then walks that list until an entry decides. It works on views into the
 * caller's strings and copies no text.
 */
#include "convert/MessageLanguage.h"

#include <initializer_list>

namespace {

// The locales whose texts POSIX fixes: untranslated.
bool IsPosixLocale(std::string_view name) { return name == "C" || name == "POSIX"; }

std::string_view LocaleOfMessages(const LanguageVariables& variables,
                                  std::string_view systemLocale) {
  for (const std::string_view variable : {variables.lcAll, variables.lcMessages, variables.lang}) {
    if (!variable.empty()) {
      return variable;
    }
  }
  return systemLocale;
}

// "fr_FR.UTF-8@euro" -> "fr"
std::string_view LanguageOf(std::string_view entry) {
  // Without any of these characters the search gives npos, and substr keeps the whole entry.
  return entry.substr(0, entry.find_first_of("_.@"));
}

}  // namespace

MessageLanguage ChooseMessageLanguage(const LanguageVariables& variables,
                                      std::string_view systemLocale) {
  const std::string_view locale = LocaleOfMessages(variables, systemLocale);
  if (IsPosixLocale(locale)) {
    return MessageLanguage::English;
  }
  std::string_view entries = variables.language.empty() ? locale : variables.language;
  while (!entries.empty()) {
    const std::size_t colon = entries.find(':');
    const std::string_view entry = entries.substr(0, colon);
    if (IsPosixLocale(entry)) {
      return MessageLanguage::English;
    }
    if (LanguageOf(entry) == "fr") {
      return MessageLanguage::French;
    }
    // For "de:fr" the colon is at 2, so dropping 3 characters leaves "fr". The last entry has no
    // colon: npos + 1 would wrap to 0, drop nothing and loop forever.
    entries.remove_prefix(colon == std::string_view::npos ? entries.size() : colon + 1);
  }
  return MessageLanguage::English;
}
