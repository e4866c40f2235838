#pragma once
// The language of valcorin-convert's own texts where no gettext chooses it
// (Windows), chosen from the same variables, in the same order, as GNU
// gettext with the GNU C library chooses it on Linux, so that one setting
// gives one language on both systems:
//
//   1. The locale of messages is the first of LC_ALL, LC_MESSAGES and LANG
//      that is set and not empty; where none is, the system's own: on
//      Windows the user's display language, on Linux "C".
//   2. A locale named "C" or "POSIX" speaks English, whatever LANGUAGE says.
//      ("C.UTF-8" is not so named: LANGUAGE counts there.)
//   3. Otherwise LANGUAGE, where set and not empty, is a list of languages
//      separated by colons, tried in order; without it the locale alone is
//      tried. The locale does not follow LANGUAGE's list.
//   4. The first entry whose language (what comes before any "_", "." or
//      "@") is "fr" speaks French, as the French catalogue is there; an
//      entry "C" or "POSIX" speaks English; any other entry is passed over,
//      as there is no catalogue for it. Nothing found: English.
//
// What Linux adds and this leaves out: there a locale is taken only where it
// is installed (LANG=fr_BE.UTF-8 speaks English where only fr_FR.UTF-8 is),
// and aliases such as LANGUAGE=french are read from locale.alias. Here any
// locale whose language is "fr" speaks French, and no alias is read.
//
//   {.lang = "fr_FR.UTF-8"}                                 -> French
//   {.lcAll = "C", .lang = "fr_FR.UTF-8"}                   -> English
//   {.lang = "en_US.UTF-8", .language = "de:fr"}            -> French
//   {.lang = "fr_FR.UTF-8", .language = "en"}               -> English
//   {.lang = "C", .language = "fr"}                         -> English
//   {}, with "fr" the system's locale                       -> French

#include <string_view>

enum class MessageLanguage { English, French };

// The variables that choose the language, as the environment holds them;
// empty where a variable is not set.
struct LanguageVariables {
  std::string_view lcAll;
  std::string_view lcMessages;
  std::string_view lang;
  std::string_view language;
};

// The language `variables` choose, `systemLocale` being the locale where
// none of LC_ALL, LC_MESSAGES and LANG is set ("fr" for a French Windows
// user, "en" for another, "C" on Linux).
MessageLanguage ChooseMessageLanguage(const LanguageVariables& variables,
                                      std::string_view systemLocale);
