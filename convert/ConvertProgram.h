#pragma once
// valcorin-convert from its arguments to its exit status.

#include <string_view>
#include <vector>

#include "convert/SystemCalls.h"

// Exit statuses.
inline constexpr int ExitAllConverted = 0;      // every amount converted (empty lines aside)
inline constexpr int ExitSomeNotConverted = 1;  // one or more did not, or input or output failed
inline constexpr int ExitUsageError = 2;        // the command line cannot be run
inline constexpr int ExitRunFailed = 2;         // the run failed as a whole (memory ran out)

// The file descriptors the program reads and writes.
struct ProgramStreams {
  int input;
  int output;
  int error;
};

// Runs the program on the arguments after its name: writes the help text or
// the version, or converts the amounts given, or else every line of the
// input, one result line each (empty for an amount that does not convert,
// with the window's message on the error stream).
//   {"-f", "100", "abc"} -> output "655.96\n\n", error
//     "valcorin-convert: argument 2: 'abc' n'est pas une valeur en virgule
//     flottante correcte.\n", status 1
// Input lines are converted in batches, several at once on threads of their
// own, and written in input order; everything converted is written before
// the program waits for more input, and after each block of input read when
// the output is a terminal. A run that cannot go on (memory that runs out)
// ends with one message and ExitRunFailed, every result before the failure
// written and none after it. Sets the process-wide separators as the options
// and the locale say.
int RunConvertProgram(const std::vector<std::string_view>& arguments,
                      const ProgramStreams& streams);
// The same with the system calls given.
int RunConvertProgram(const std::vector<std::string_view>& arguments, const ProgramStreams& streams,
                      const SystemCalls& system);
