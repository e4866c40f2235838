// Stands in for the viewer of text files while the Windows window's tests
// run: the tests register it for ".txt" in their Wine prefix, and it appends
// the file it was asked to open, one a line, to the file that
// VALCORIN_HELP_LOG names, so a test can see what F1 asked the shell for.

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  const char* log = std::getenv("VALCORIN_HELP_LOG");
  if (log == nullptr || argc < 2) return 2;
  std::FILE* file = std::fopen(log, "a");
  if (file == nullptr) return 1;
  std::fprintf(file, "%s\n", argv[1]);
  return std::fclose(file) == 0 ? 0 : 1;
}
