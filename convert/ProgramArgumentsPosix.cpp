// On POSIX systems the arguments are the bytes given, UTF-8 in a UTF-8
// locale.

#include "convert/ProgramArguments.h"

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}
