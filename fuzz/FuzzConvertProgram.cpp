// Fuzzing valcorin-convert as a whole, in-process.
//
// Each input is a run of the program: its first four bytes choose the faults
// the system makes, then come the arguments, one a line, up to a NUL, then
// standard input:
//   byte 0: the most bytes a read gives (0: as many as asked)
//   byte 1: every how many reads one fails with EINTR first (0: never)
//   byte 2: after how many writes to the output the disk is full (ENOSPC;
//           0: never)
//   byte 3: bits 0-1: threads that start (3: all); bits 2-3: cores less
//           one; bit 4: the input would wait before every read
// Every input is run once without faults, then with them. The properties
// that must hold:
//   - the exit status is 0, 1 or 2, and the program returns (no abort,
//     no hang, nothing the sanitizers report);
//   - short and interrupted reads, threads that do not start, any number
//     of cores and waiting for input change nothing: the same output, the
//     same messages, the same status;
//   - with a full disk, the output written is the first lines of the
//     output without faults, the run ends with status 1 and says it could
//     not write (or ended before with another status and no write failed);
//   - every message is one line free of control characters.
// A violation prints what broke and aborts; libFuzzer then saves the input.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "convert/ConvertProgram.h"
#include "convert/SystemCalls.h"

namespace {

constexpr int InputFd = 10;
constexpr int OutputFd = 11;
constexpr int ErrorFd = 12;
constexpr std::size_t FaultBytes = 4;

struct Faults {
  std::size_t readLimit = 0;
  unsigned interruptEvery = 0;
  unsigned writesBeforeFull = 0;
  unsigned threadsThatStart = 3;
  unsigned processors = 2;
  bool inputWaits = false;
};

Faults ReadFaults(const std::uint8_t* data) {
  Faults faults;
  faults.readLimit = data[0];
  faults.interruptEvery = data[1];
  faults.writesBeforeFull = data[2];
  faults.threadsThatStart = data[3] & 3U;
  faults.processors = ((data[3] >> 2) & 3U) + 1;
  faults.inputWaits = (data[3] & 0x10U) != 0;
  return faults;
}

struct Run {
  int status = -1;
  std::string output;
  std::string errors;
  bool outputFull = false;  // a write failed for want of room
};

// The program on `arguments` and `input` with the system making `faults`.
Run RunProgram(const std::vector<std::string_view>& arguments, std::string_view input,
               const Faults& faults) {
  Run run;
  std::size_t readAt = 0;
  unsigned reads = 0;
  bool interrupted = false;
  unsigned outputWrites = 0;
  unsigned threadsStarted = 0;
  SystemCalls system;
  system.read = [&](int fd, char* data, std::size_t size) -> long {
    if (fd != InputFd) {
      errno = EBADF;
      return -1;
    }
    // A signal interrupts a read at most once: the read tried again goes on.
    if (faults.interruptEvery != 0 && !interrupted && ++reads % faults.interruptEvery == 0) {
      interrupted = true;
      errno = EINTR;
      return -1;
    }
    interrupted = false;
    std::size_t count = std::min(size, input.size() - readAt);
    if (faults.readLimit != 0) {
      count = std::min(count, faults.readLimit);
    }
    if (count > 0) {
      std::memcpy(data, input.data() + readAt, count);
    }
    readAt += count;
    return static_cast<long>(count);
  };
  system.write = [&](int fd, const char* data, std::size_t size) -> long {
    if (fd == OutputFd) {
      if (faults.writesBeforeFull != 0 && ++outputWrites > faults.writesBeforeFull) {
        run.outputFull = true;
        errno = ENOSPC;
        return -1;
      }
      run.output.append(data, size);
    } else if (fd == ErrorFd) {
      run.errors.append(data, size);
    } else {
      errno = EBADF;
      return -1;
    }
    return static_cast<long>(size);
  };
  system.inputWouldWait = [&](int) { return faults.inputWaits; };
  system.isTerminal = [](int) { return false; };
  system.usableProcessors = [&] { return faults.processors; };
  system.startThread = [&](std::function<void()> work) {
    if (faults.threadsThatStart != 3 && threadsStarted++ >= faults.threadsThatStart) {
      throw std::system_error(EAGAIN, std::generic_category(), "thread");
    }
    return std::thread(std::move(work));
  };
  system.beforeAllocation = [](std::size_t) {};
  run.status = RunConvertProgram(arguments, {InputFd, OutputFd, ErrorFd}, system);
  return run;
}

[[noreturn]] void Violation(const char* property, const Run& run) {
  std::fprintf(stderr,
               "\n*** Property violated: %s\n    status %d, %zu output bytes, errors:\n%s\n",
               property, run.status, run.output.size(), run.errors.c_str());
  std::abort();
}

// Lines of "valcorin-convert: ...", usage errors followed by their hint,
// with no control character but their line ends.
void CheckMessages(const Run& run) {
  std::string_view errors = run.errors;
  while (!errors.empty()) {
    const std::size_t end = errors.find('\n');
    if (end == std::string_view::npos) {
      Violation("a message does not end its line", run);
    }
    const std::string_view line = errors.substr(0, end);
    if (!line.starts_with("valcorin-convert: ") && !line.starts_with("Try 'valcorin-convert")) {
      Violation("a message does not name the program", run);
    }
    for (const char c : line) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F) {
        Violation("a message holds a control character", run);
      }
    }
    errors.remove_prefix(end + 1);
  }
}

// The output with a full disk: the first lines of the output without faults.
void CheckFullDisk(const Run& faulty, const Run& clean) {
  if (!clean.output.starts_with(faulty.output) ||
      (!faulty.output.empty() && faulty.output.back() != '\n' && faulty.output != clean.output)) {
    Violation("with a full disk, the output is not the first lines of the output", faulty);
  }
  if (faulty.outputFull) {
    if (faulty.status != ExitSomeNotConverted ||
        faulty.errors.find("cannot write the output: No space left on device") ==
            std::string::npos) {
      Violation("a full disk is not reported with status 1", faulty);
    }
  } else if (faulty.status != clean.status || faulty.output != clean.output) {
    Violation("a run without a failed write differs from the run without faults", faulty);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < FaultBytes) {
    return 0;
  }
  const Faults faults = ReadFaults(data);
  const std::string_view rest(reinterpret_cast<const char*>(data) + FaultBytes, size - FaultBytes);
  const std::size_t nul = rest.find('\0');
  const std::string_view argumentText = rest.substr(0, nul);
  const std::string_view input =
      nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
  std::vector<std::string_view> arguments;
  for (std::string_view left = argumentText; !left.empty();) {
    const std::size_t end = left.find('\n');
    arguments.push_back(left.substr(0, end));
    left.remove_prefix(end == std::string_view::npos ? left.size() : end + 1);
  }

  const Run clean = RunProgram(arguments, input, Faults{});
  if (clean.status < 0 || clean.status > 2) {
    Violation("the exit status is not 0, 1 or 2", clean);
  }
  CheckMessages(clean);
  const Run faulty = RunProgram(arguments, input, faults);
  CheckMessages(faulty);
  if (faults.writesBeforeFull != 0) {
    CheckFullDisk(faulty, clean);
  } else if (faulty.status != clean.status || faulty.output != clean.output ||
             faulty.errors != clean.errors) {
    Violation("short or interrupted reads, threads or cores changed the run", faulty);
  }
  return 0;
}
