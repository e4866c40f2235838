// valcorin-convert: the window's conversions for scripts, files and pipelines.

#include <string>
#include <string_view>
#include <vector>

#include "convert/ConvertProgram.h"
#include "convert/ProgramArguments.h"
#include "convert/Translation.h"

int main(int argc, char** argv) {
  SetUpTranslation();
  const std::vector<std::string> arguments = ProgramArguments(argc, argv);
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  return RunConvertProgram(views, {0, 1, 2});
}
