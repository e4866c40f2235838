// Translation through gettext, which the GNU C library holds.

#include <libintl.h>

#include <clocale>

#include "convert/Translation.h"

#ifndef VALCORIN_LOCALEDIR
#define VALCORIN_LOCALEDIR "/usr/share/locale"
#endif

namespace {

constexpr const char* Domain = "valcorin-convert";

}  // namespace

// Only the language and the character set follow the locale: numbers are
// read and written as the window does, whatever the locale. The texts come
// in UTF-8, as the rest of the output, whatever the locale's character set.
void SetUpTranslation() {
  std::setlocale(LC_MESSAGES, "");
  std::setlocale(LC_CTYPE, "");
  UseCatalogues(VALCORIN_LOCALEDIR);
}

void UseCatalogues(const char* folder) {
  bindtextdomain(Domain, folder);
  bind_textdomain_codeset(Domain, "UTF-8");
}

const char* Translated(const char* english) { return dgettext(Domain, english); }
