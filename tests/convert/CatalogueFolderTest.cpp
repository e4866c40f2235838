/*
 * Checks which locale folder CatalogueFolder picks, using real folders under the system's
 * temporary directory. Each case of the first test builds a CatalogueTree, puts catalogues into
 * the folders it lists and compares the returned path with the expected one. The second test
 * passes an empty executable folder and needs no tree.
 */
#include "convert/CatalogueFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* Catalogue = "fr/LC_MESSAGES/valcorin-convert.mo";

// A folder of its own holding an install tree (usr/bin, usr/share/locale),
// a build tree (build/convert, build/convert/locale) and a configured
// folder (configured/), each with a catalogue where a case puts one.
class CatalogueTree {
 public:
  CatalogueTree() {
    // mkdtemp overwrites the X's in place with a unique suffix, so the pattern must be a writable
    // string.
    std::string pattern = (fs::temp_directory_path() / "valcorin-catalogues-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    for (const char* folder : {"usr/bin", "build/convert", "configured"}) {
      fs::create_directories(root_ / folder);
    }
  }
  ~CatalogueTree() {
    // With an error code remove_all reports a failed removal instead of throwing, which in a
    // destructor would end the test run.
    std::error_code error;
    fs::remove_all(root_, error);
  }
  CatalogueTree(const CatalogueTree&) = delete;
  CatalogueTree& operator=(const CatalogueTree&) = delete;

  fs::path Path(const std::string& relative) const { return root_ / relative; }

  void PutCatalogueIn(const std::string& localeFolder) const {
    // For "usr/share/locale" this is usr/share/locale/fr/LC_MESSAGES/valcorin-convert.mo under the
    // root.
    const fs::path file = Path(localeFolder) / Catalogue;
    fs::create_directories(file.parent_path());
    // The text is no real message catalogue: the cases rest on the file being there.
    std::ofstream(file) << "catalogue";
  }

 private:
  fs::path root_;
};

TEST(CatalogueFolderTest, PrefersTheFolderBesideTheExecutable) {
  const struct {
    const char* name;
    const char* executableFolder;
    std::vector<std::string> catalogues;  // the locale folders that hold one
    const char* expected;
  } cases[] = {
      // clang-format off
      {"installed: share/locale beside bin/",       "usr/bin",       {"usr/share/locale", "configured"},    "usr/share/locale"},
      {"the build tree: locale/ beside the program", "build/convert", {"build/convert/locale", "configured"}, "build/convert/locale"},
      {"share/locale before the program's locale/", "usr/bin",       {"usr/share/locale", "usr/bin/locale"}, "usr/share/locale"},
      {"a locale folder without our catalogue",     "usr/bin",       {"configured"},                         "configured"},
      {"no catalogue anywhere: the configured one", "build/convert", {},                                     "configured"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new tree for each case keeps one case's catalogues out of the next.
    const CatalogueTree tree;
    // A German folder without a catalogue makes usr/share/locale exist in every case, so the
    // fourth case shows that a locale folder alone is not enough to be chosen.
    fs::create_directories(tree.Path("usr/share/locale/de/LC_MESSAGES"));
    for (const std::string& folder : c.catalogues) {
      tree.PutCatalogueIn(folder);
    }
    EXPECT_EQ(CatalogueFolder(tree.Path(c.executableFolder), tree.Path("configured")),
              tree.Path(c.expected));
  }
}

// Nothing is created here, so the configured path must come back whether or not the machine has
// that folder.
TEST(CatalogueFolderTest, KeepsTheConfiguredFolderWhenTheExecutableIsUnknown) {
  EXPECT_EQ(CatalogueFolder(fs::path(), "/usr/local/share/locale"),
            fs::path("/usr/local/share/locale"));
}

}  // namespace
