#pragma once
// Where valcorin-convert finds its catalogues of translated texts.
//
// The folder the build was configured for (say /usr/local/share/locale) is
// not where every copy of the program runs: the Debian package installs
// under /usr, `cmake --install --prefix DIR` anywhere, and the program also
// runs straight from the build tree. So the folder is looked for beside the
// executable first, as the install and the build lay it out, and the
// configured folder comes last.

#include <filesystem>

// The first of these folders that holds the program's catalogue:
//   1. `executableFolder`/../share/locale   (installed: bin/ beside share/)
//   2. `executableFolder`/locale            (the build tree, convert/locale)
//   3. `configured`
// A folder holds it when <folder>/fr/LC_MESSAGES/valcorin-convert.mo is a
// file. Gives `configured` when none does; gettext then finds no catalogue
// and the texts stay in English.
//   CatalogueFolder("/usr/bin", "/usr/local/share/locale")    -> "/usr/share/locale"
//     (with the package installed)
//   CatalogueFolder("/home/a/valcorin/build/convert", "/usr/local/share/locale")
//     -> "/home/a/valcorin/build/convert/locale"
std::filesystem::path CatalogueFolder(const std::filesystem::path& executableFolder,
                                      const std::filesystem::path& configured);
