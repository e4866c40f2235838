#include "convert/CatalogueFolder.h"

#include <system_error>

namespace {

// po/ holds one catalogue, the French one: every folder the build fills
// has it.
constexpr const char* ShippedCatalogue = "fr/LC_MESSAGES/valcorin-convert.mo";

bool HoldsCatalogue(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_regular_file(folder / ShippedCatalogue, error);
}

}  // namespace

std::filesystem::path CatalogueFolder(const std::filesystem::path& executableFolder,
                                      const std::filesystem::path& configured) {
  for (const std::filesystem::path& candidate :
       {executableFolder.parent_path() / "share" / "locale", executableFolder / "locale"}) {
    if (!executableFolder.empty() && HoldsCatalogue(candidate)) {
      return candidate;
    }
  }
  return configured;
}
