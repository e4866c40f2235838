#pragma once
// The program's arguments in UTF-8, whatever the system hands over.

#include <string>
#include <vector>

// The arguments after the program's name.
std::vector<std::string> ProgramArguments(int argc, char** argv);
