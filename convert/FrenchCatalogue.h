#pragma once
// The French catalogue of valcorin-convert's own texts, built into the
// program where no gettext reads one at run time (Windows). It is made at
// build time by convert/MakeCatalogue.py from the catalogue msgfmt compiles
// out of convert/po/fr.po, the file the Linux program's catalogue comes
// from: the same texts, byte for byte, in UTF-8.

#include <span>
#include <string_view>

struct CatalogueEntry {
  std::string_view english;
  const char* translated;
};

// Every entry but the catalogue's header, sorted by the English text's
// bytes (as std::string_view compares them), for a binary search.
std::span<const CatalogueEntry> FrenchCatalogue();
