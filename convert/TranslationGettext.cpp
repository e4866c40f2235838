// Translation through gettext, which the GNU C library holds.

#include <libintl.h>

#include <clocale>
#include <filesystem>
#include <system_error>

#include "convert/CatalogueFolder.h"
#include "convert/Translation.h"

#ifndef VALCORIN_LOCALEDIR
#define VALCORIN_LOCALEDIR "/usr/share/locale"
#endif

namespace {

constexpr const char* Domain = "valcorin-convert";

// The folder of the running executable, links resolved; empty where the
// system does not say (no /proc), which leaves the configured folder.
std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : executable.parent_path();
}

}  // namespace

// Only the language and the character set follow the locale: numbers are
// read and written as the window does, whatever the locale. The texts come
// in UTF-8, as the rest of the output, whatever the locale's character set.
void SetUpTranslation() {
  std::setlocale(LC_MESSAGES, "");
  std::setlocale(LC_CTYPE, "");
  UseCatalogues(CatalogueFolder(ExecutableFolder(), VALCORIN_LOCALEDIR).c_str());
}

void UseCatalogues(const char* folder) {
  bindtextdomain(Domain, folder);
  bind_textdomain_codeset(Domain, "UTF-8");
}

const char* Translated(const char* english) { return dgettext(Domain, english); }
