// valcorin-convert: the window's conversions for scripts, files and pipelines.

#include <unistd.h>

#include <string_view>
#include <vector>

#include "convert/ConvertProgram.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return RunConvertProgram(arguments, {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO});
}
