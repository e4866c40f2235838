#include "convert/ConvertProgram.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#ifndef _WIN32
#include <poll.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "convert/CommandLine.h"
#include "convert/LineReader.h"
#include "convert/TextSubstitution.h"
#include "core/Conversion.h"
#include "tests/EnvironmentVariableGuard.h"
#include "tests/SeparatorsGuard.h"
#include "tests/convert/TemporaryFile.h"

namespace {

struct ProgramRun {
  int status;
  std::string output;
  std::string errors;
};

// The program on `arguments` with `input` as its standard input, in the C
// locale (thousands separator ','); separators and locale restored afterwards.
// `outputPath`: a file to write to instead ("/dev/full").
ProgramRun RunProgram(const std::vector<std::string_view>& arguments, const std::string& input,
                      const SystemCalls& system, const char* outputPath = nullptr) {
  const SeparatorsGuard separators('.', ',');
  const EnvironmentVariableGuard locale("LC_ALL", "C");
  const TemporaryFile in(input);
  const TemporaryFile out;
  const TemporaryFile err;
  const int outFd =
      open(outputPath != nullptr ? outputPath : out.Path().c_str(), O_WRONLY | O_BINARY);
  const int errFd = open(err.Path().c_str(), O_WRONLY | O_BINARY);
  const int status = RunConvertProgram(arguments, {in.Fd(), outFd, errFd}, system);
  close(outFd);
  close(errFd);
  return {status, out.Contents(), err.Contents()};
}

ProgramRun RunProgram(const std::vector<std::string_view>& arguments,
                      const std::string& input = {}) {
  return RunProgram(arguments, input, PlatformSystemCalls());
}

const std::string NotAnAmount = " n'est pas une valeur en virgule flottante correcte.";

TEST(ConvertProgramTest, OneResultLinePerAmount) {
  const struct {
    const char* name;
    std::vector<std::string_view> arguments;
    std::string input;
    int status;
    std::string output;
    std::string errors;
  } cases[] = {
      {"arguments", {"-f", "100", "1000", "0.004"}, "", 0, "655.96\n6,559.57\n0.03\n", ""},
      {"input", {"-f"}, "100\n1000\n0.004\n", 0, "655.96\n6,559.57\n0.03\n", ""},
      {"CR LF input", {"-f"}, "100\r\n1000\r\n", 0, "655.96\n6,559.57\n", ""},
      {"last line without LF", {"-e"}, "6.55957\n100", 0, "1.00\n15.24\n", ""},
      {"empty input", {"-e"}, "", 0, "", ""},
      {"empty lines stay", {"-e"}, "\n6.55957\n\n", 0, "\n1.00\n\n", ""},
      {"spaces only", {"-e"}, "  \n", 1, "\n", "valcorin-convert: line 1: ''" + NotAnAmount + "\n"},
      {"byte order mark",
       {"-e"},
       "\xEF\xBB\xBF"
       "6.55957\n\xEF\xBB\xBF"
       "1\n",
       1,
       "1.00\n\n",
       "valcorin-convert: line 2: '?1'" + NotAnAmount + "\n"},
      {"each failure named",
       {"-f"},
       "abc\n100\n152449.0151\n-1.82E4931\n",
       1,
       "\n655.96\n\n\n",
       "valcorin-convert: line 1: 'abc'" + NotAnAmount +
           "\n"
           "valcorin-convert: line 3: Houla ! Tu es trop riche pour moi !\n"
           "valcorin-convert: line 4: D\xC3\xA9"
           "bordement en virgule flottante.\n"},
      {"arguments named",
       {"-e", "1", "x"},
       "ignored\n",
       1,
       "0.15\n\n",
       "valcorin-convert: argument 2: 'x'" + NotAnAmount + "\n"},
      {"strict stops",
       {"-f", "--strict"},
       "100\nabc\n200\n",
       1,
       "655.96\n",
       "valcorin-convert: line 2: 'abc'" + NotAnAmount + "\n"},
      {"strict, all good", {"-f", "--strict"}, "100\n\n200\n", 0, "655.96\n\n1,311.91\n", ""},
      {"no grouping", {"-f", "--no-grouping", "152449.015"}, "", 0, "999999.99\n", ""},
      {"own separators",
       {"-f", "--decimal-separator=,", "--thousands-separator= ", "1 000,5"},
       "",
       0,
       "6 562,85\n",
       ""},
      {"control characters escaped in messages only",
       {"-f"},
       "\x1B]0;x\a\x1B[2J\n1\r5\n2\n",
       1,
       "\n\n13.12\n",
       "valcorin-convert: line 1: '\\x1B]0;x\\x07\\x1B[2J'" + NotAnAmount +
           "\n"
           "valcorin-convert: line 2: '1\\r5'" +
           NotAnAmount + "\n"},
      {"control characters of arguments escaped",
       {"-e",
        "\x9B"
        "1\t"},
       "",
       1,
       "\n",
       "valcorin-convert: argument 1: '?1\\t'" + NotAnAmount + "\n"},
      {"last line without LF after a too long one",
       {"-f"},
       std::string(70000, '0') + "\n2",
       1,
       "\n13.12\n",
       "valcorin-convert: line 1: longer than 65536 bytes, not read\n"},
      {"too long a line",
       {"-f"},
       "1\n" + std::string(70000, '0') + "\n2\n",
       1,
       "6.56\n\n13.12\n",
       "valcorin-convert: line 2: longer than 65536 bytes, not read\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunProgram(c.arguments, c.input);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.output, c.output);
    EXPECT_EQ(run.errors, c.errors);
  }
}

TEST(ConvertProgramTest, UsageErrorsHelpAndVersion) {
  const struct {
    std::vector<std::string_view> arguments;
    int status;
    const char* outputStart;
    const char* errors;
  } cases[] = {
      {{},
       2,
       "",
       "valcorin-convert: say which way: --to-francs (-f) or --to-euros (-e)\n"
       "Try 'valcorin-convert --help'.\n"},
      {{"-f", "--bogus\x1B[2J"},
       2,
       "",
       "valcorin-convert: unknown option '--bogus\\x1B[2J'\n"
       "Try 'valcorin-convert --help'.\n"},
      {{"-f", "--bogus"},
       2,
       "",
       "valcorin-convert: unknown option '--bogus'\n"
       "Try 'valcorin-convert --help'.\n"},
      {{"-f", "--thousands-separator=."},
       2,
       "",
       "valcorin-convert: the decimal and the thousands separator would both be '.'; choose "
       "another "
       "with --thousands-separator, or --no-grouping\nTry 'valcorin-convert --help'.\n"},
      {{"--help"}, 0, "Usage: valcorin-convert --to-francs|--to-euros", ""},
      {{"--version"}, 0, "valcorin-convert 1.0\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errors);
    const ProgramRun run = RunProgram(c.arguments, "100\n");
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.output.substr(0, std::string(c.outputStart).size()), c.outputStart);
    EXPECT_EQ(run.errors, c.errors);
  }
}

// Enough lines to fill the read buffer many times over, of every kind: each
// result line is what ConvertAmountText gives for that line alone, without
// the one CR that ends it before its LF. Lines reach the batches both whole,
// from the read buffer, and one by one, across reads; one is too long.
TEST(ConvertProgramTest, LongInputGivesEachLineItsOwnResult) {
  const char* const texts[] = {"100",         "12.50",     "",        "-0.005", "abc",
                               "152449.0151", " 1 234.5 ", "1E-4940", "7\r"};
  std::string input;
  std::string expected;
  const SeparatorsGuard separators('.', ',');
  for (int i = 0; i < 60000; ++i) {
    std::string text = std::string(texts[i % 9]) + (i % 5 == 0 ? std::to_string(i) : "");
    if (i == 30000) {
      text = std::string(LineReader::DefaultMaxLineLength + 1, '1');
    }
    const bool crLf = i % 2 != 0;
    input += text + (crLf ? "\r\n" : "\n");
    if (!crLf && text.ends_with('\r')) {
      text.pop_back();  // that CR and the LF are the line end
    }
    const ConvertedAmount converted = ConvertAmountText(text, ConversionDirection::FrancsToEuros);
    expected += (converted.outcome == ConversionOutcome::Converted ? converted.text : "") + "\n";
  }
  const ProgramRun run = RunProgram({"-e"}, input);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.output == expected);  // too long to print when it differs
  EXPECT_EQ(run.output.size(), expected.size());
}

// Results of later batches are under way when a line fails under --strict:
// none of them may come out, and neither may a later message.
TEST(ConvertProgramTest, StrictStopsInTheMiddleOfALongInput) {
  const struct {
    const char* name;
    std::string failingLine;
    std::string message;
  } cases[] = {
      {"no amount", "abc", "valcorin-convert: line 30001: 'abc'" + NotAnAmount + "\n"},
      {"too long", std::string(70000, '1'),
       "valcorin-convert: line 30001: longer than 65536 bytes, not read\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string input;
    std::string expected;
    for (int i = 0; i < 30000; ++i) {
      input += "100\n";
      expected += "655.96\n";
    }
    input += c.failingLine + "\n";
    for (int i = 0; i < 30000; ++i) {
      input += i % 2 == 0 ? "200\n" : "x\n";
    }
    const ProgramRun run = RunProgram({"-f", "--strict"}, input);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.output == expected);
    EXPECT_EQ(run.output.size(), expected.size());
    EXPECT_EQ(run.errors, c.message);
  }
}

#ifndef _WIN32
// A program at the other end of two pipes writes one amount and waits for
// its result before it writes the next: each result must come out before the
// converter waits for more input, or both would wait for ever.
TEST(ConvertProgramTest, WritesWhatItHasBeforeWaitingForInput) {
  const SeparatorsGuard separators('.', ',');
  const EnvironmentVariableGuard locale("LC_ALL", "C");
  int toProgram[2];
  int fromProgram[2];
  ASSERT_EQ(pipe(toProgram), 0);
  ASSERT_EQ(pipe(fromProgram), 0);
  const TemporaryFile errors;
  const int errorFd = open(errors.Path().c_str(), O_WRONLY);
  int status = -1;
  std::thread program([&] {
    status = RunConvertProgram({"-f"}, {toProgram[0], fromProgram[1], errorFd});
    close(fromProgram[1]);
  });
  for (const auto& [amount, result] : {std::pair{"100\n", "655.96\n"}, {"1000\n", "6,559.57\n"}}) {
    SCOPED_TRACE(amount);
    EXPECT_EQ(write(toProgram[1], amount, std::strlen(amount)),
              static_cast<ssize_t>(std::strlen(amount)));
    pollfd answer{fromProgram[0], POLLIN, 0};
    if (poll(&answer, 1, 10000) != 1) {
      ADD_FAILURE() << "no result while the input stays open";
      break;  // closing the input below ends the program
    }
    char text[64] = {};
    EXPECT_EQ(read(fromProgram[0], text, sizeof text - 1),
              static_cast<ssize_t>(std::strlen(result)));
    EXPECT_STREQ(text, result);
  }
  close(toProgram[1]);
  program.join();
  EXPECT_EQ(status, 0);
  close(toProgram[0]);
  close(fromProgram[0]);
  close(errorFd);
}

#endif  // pipes and poll: POSIX only

}  // namespace

namespace {

// Lines of every kind, and the output a run with every thread started gives.
struct LongInput {
  std::string input;
  ProgramRun expected;
};

const LongInput& MixedLines() {
  static const LongInput lines = [] {
    const char* const texts[] = {"100", "12.50", "", "abc", "152449.0151", "7\r"};
    LongInput made;
    for (int i = 0; i < 80000; ++i) {
      made.input += std::string(texts[i % 6]) + std::to_string(i % 7) + (i % 3 ? "\n" : "\r\n");
    }
    made.expected = RunProgram({"-f"}, made.input);
    return made;
  }();
  return lines;
}

// Whole result lines, the first ones of `all`.
bool IsLeadingLines(const std::string& part, const std::string& all) {
  return all.starts_with(part) && (part.empty() || part.back() == '\n');
}

// The platform's calls on `processors` cores, where only the first
// `threadsThatStart` threads start.
SystemCalls WithThreads(unsigned processors, int threadsThatStart) {
  SystemCalls system = PlatformSystemCalls();
  system.usableProcessors = [processors] { return processors; };
  system.startThread = [started = 0, threadsThatStart](std::function<void()> work) mutable {
    if (started++ >= threadsThatStart) {
      throw std::system_error(EAGAIN, std::generic_category(), "thread");
    }
    return std::thread(std::move(work));
  };
  return system;
}

// Makes every allocation of `system` fail from the first read of the input
// on, once the run is under way; gives the count of those that failed.
std::shared_ptr<std::atomic<int>> FailAllocationsOnceReading(SystemCalls& system) {
  const auto reading = std::make_shared<std::atomic<bool>>(false);
  const auto failed = std::make_shared<std::atomic<int>>(0);
  system.read = [reading, platformRead = system.read](int fd, char* data, std::size_t size) {
    *reading = true;
    return platformRead(fd, data, size);
  };
  system.beforeAllocation = [reading, failed](std::size_t) {
    if (*reading) {
      ++*failed;
      throw std::bad_alloc();
    }
  };
  return failed;
}

// Someone at a terminal sees the results of what was read before the
// program reads on, even where the input would not wait (a file).
TEST(ConvertProgramTest, OnATerminalEachBlockIsWrittenBeforeTheNextRead) {
  SystemCalls system = PlatformSystemCalls();
  system.isTerminal = [](int) { return true; };
  system.inputWouldWait = [](int) { return false; };
  std::string written;
  system.write = [&written](int, const char* data, std::size_t size) {
    written.append(data, size);
    return static_cast<long>(size);
  };
  const char* const blocks[] = {"100\n", "1000\n", ""};
  std::vector<std::string> writtenBeforeEachRead;
  system.read = [&](int, char* data, std::size_t size) {
    const std::string_view block = blocks[std::min<std::size_t>(writtenBeforeEachRead.size(), 2)];
    writtenBeforeEachRead.push_back(written);
    const std::size_t count = std::min(size, block.size());
    std::copy_n(block.data(), count, data);
    return static_cast<long>(count);
  };
  const ProgramRun run = RunProgram({"-f"}, "", system);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(writtenBeforeEachRead,
            (std::vector<std::string>{"", "655.96\n", "655.96\n6,559.57\n"}));
}

// On a terminal both streams show together: each message right after its
// line's result, whether lines come from the input or the arguments.
TEST(ConvertProgramTest, OnATerminalEachMessageFollowsItsLine) {
  SystemCalls system = PlatformSystemCalls();
  system.isTerminal = [](int) { return true; };
  std::string shown;
  system.write = [&shown](int, const char* data, std::size_t size) {
    shown.append(data, size);
    return static_cast<long>(size);
  };
  const std::string message = "valcorin-convert: %1 2: 'x'" + NotAnAmount + "\n";
  const std::string expected = "0.15\n\n" + message + "0.30\n";
  for (const bool fromArguments : {false, true}) {
    SCOPED_TRACE(fromArguments ? "arguments" : "input");
    shown.clear();
    const ProgramRun run = fromArguments ? RunProgram({"-e", "1", "x", "2"}, "", system)
                                         : RunProgram({"-e"}, "1\nx\n2\n", system);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(shown, Substituted(expected, {fromArguments ? "argument" : "line"}));
  }
}

// Where threads cannot start (a process limit, memory for their stacks),
// the calling thread converts every batch itself: no line is lost.
TEST(ConvertProgramTest, EveryLineComesOutWhateverThreadsStart) {
  const LongInput& lines = MixedLines();
  ASSERT_EQ(lines.expected.status, 1);
  for (const unsigned processors : {1U, 2U, 4U}) {
    for (const int threadsThatStart : {0, 1, 8}) {
      SCOPED_TRACE(std::to_string(processors) + " cores, " + std::to_string(threadsThatStart) +
                   " threads start");
      SystemCalls system = WithThreads(processors, threadsThatStart);
      const ProgramRun run = RunProgram({"-f"}, lines.input, system);
      EXPECT_EQ(run.status, lines.expected.status);
      EXPECT_TRUE(run.output == lines.expected.output);
      EXPECT_EQ(run.output.size(), lines.expected.output.size());
      EXPECT_TRUE(run.errors == lines.expected.errors);
    }
  }
}

// The platform's calls on `processors` cores, where the workers take up no
// batch before the input has been read to its end (or failed): the reader
// runs ahead of them as far as the run lets it.
SystemCalls WithWorkersHeldUntilTheInputEnds(unsigned processors) {
  SystemCalls system = PlatformSystemCalls();
  system.usableProcessors = [processors] { return processors; };
  const auto inputEnded = std::make_shared<std::atomic<bool>>(false);
  system.read = [inputEnded, platformRead = system.read](int fd, char* data, std::size_t size) {
    const long count = platformRead(fd, data, size);
    if (count <= 0) {
      *inputEnded = true;
      inputEnded->notify_all();
    }
    return count;
  };
  system.startThread = [inputEnded](std::function<void()> work) {
    return std::thread([inputEnded, work = std::move(work)] {
      inputEnded->wait(false);
      work();
    });
  };
  return system;
}

// However many cores, and however far the workers lag behind the reader,
// every line comes out once and in its place, as on one core. On 300 cores
// the run keeps up to 600 batches under way: with the workers held back,
// every batch of the input waits in their queue at once, and then 300
// workers take them up together with the reader.
TEST(ConvertProgramTest, EveryLineComesOutOnceWhenWorkersLagBehindTheReader) {
  // Some 20 MB, over 300 batches of some 6000 lines each, and an amount of
  // its own on each line, so that a line lost or repeated shows; some are
  // refused, some are no amount.
  std::string input;
  for (int i = 0; i < 2000000; ++i) {
    input += std::to_string(i) + (i % 7 == 0 ? "x" : i % 11 == 0 ? "000000" : "") + ".25\n";
  }
  const ProgramRun oneCore = RunProgram({"-f"}, input, WithThreads(1, 0));
  ASSERT_EQ(oneCore.status, 1);
  // clang-format off
  const struct {
    unsigned processors;
    bool workersHeldBack;
  } cases[] = {
      {300, true},
      {300, false},
      {3,   true},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.processors) + " cores" +
                 (c.workersHeldBack ? ", workers held back" : ""));
    const SystemCalls system = c.workersHeldBack ? WithWorkersHeldUntilTheInputEnds(c.processors)
                                                 : WithThreads(c.processors, 1000);
    const ProgramRun run = RunProgram({"-f"}, input, system);
    EXPECT_EQ(run.status, oneCore.status);
    EXPECT_TRUE(run.output == oneCore.output);
    EXPECT_EQ(run.output.size(), oneCore.output.size());
    EXPECT_TRUE(run.errors == oneCore.errors);
    EXPECT_EQ(run.errors.size(), oneCore.errors.size());
  }
}

// Lines that nearly all fail give messages many times their size, more than
// a batch's room for messages holds: the lines left wait for the room to be
// written out, and every result and message still comes in its place, on a
// terminal too, whatever threads start.
TEST(ConvertProgramTest, MessagesBeyondABatchsRoomComeOutInTheirPlaces) {
  std::string input;
  std::string output;
  std::string errors;
  std::string terminal;  // both streams as a terminal shows them
  for (int i = 1; i <= 40000; ++i) {
    const bool converts = i % 50 == 0;
    input += converts ? "100\n" : i % 2 == 0 ? "200000\n" : "x\n";
    const std::string result = converts ? "655.96\n" : "\n";
    const std::string message =
        converts     ? ""
        : i % 2 == 0 ? "valcorin-convert: line " + std::to_string(i) +
                           ": Houla ! Tu es trop riche pour moi !\n"
                     : "valcorin-convert: line " + std::to_string(i) + ": 'x'" + NotAnAmount + "\n";
    output += result;
    errors += message;
    terminal += result + message;
  }
  for (const unsigned processors : {1U, 2U}) {
    for (const int threadsThatStart : {0, 8}) {
      for (const bool onATerminal : {false, true}) {
        SCOPED_TRACE(std::to_string(processors) + " cores, " + std::to_string(threadsThatStart) +
                     " threads start" + (onATerminal ? ", on a terminal" : ""));
        SystemCalls system = WithThreads(processors, threadsThatStart);
        std::string shown;
        if (onATerminal) {
          system.isTerminal = [](int) { return true; };
          system.write = [&shown](int, const char* data, std::size_t size) {
            shown.append(data, size);
            return static_cast<long>(size);
          };
        }
        const ProgramRun run = RunProgram({"-f"}, input, system);
        EXPECT_EQ(run.status, 1);
        if (onATerminal) {
          EXPECT_TRUE(shown == terminal);
          EXPECT_EQ(shown.size(), terminal.size());
        } else {
          EXPECT_TRUE(run.output == output);
          EXPECT_TRUE(run.errors == errors);
          EXPECT_EQ(run.errors.size(), errors.size());
        }
      }
    }
  }
}

// Whether `run` ended loudly for want of memory: status 2, one message at
// the end, and before it the results and messages of the first lines only.
::testing::AssertionResult EndedOutOfMemory(const ProgramRun& run, const ProgramRun& whole) {
  const std::string outOfMemory = "valcorin-convert: out of memory\n";
  if (run.status != ExitRunFailed || !run.errors.ends_with(outOfMemory)) {
    return ::testing::AssertionFailure() << "status " << run.status << ", " << run.errors;
  }
  const std::string errorsBefore = run.errors.substr(0, run.errors.size() - outOfMemory.size());
  if (!IsLeadingLines(run.output, whole.output) || run.output.size() >= whole.output.size() ||
      !whole.errors.starts_with(errorsBefore)) {
    return ::testing::AssertionFailure() << "not the first lines' results and messages";
  }
  return ::testing::AssertionSuccess();
}

// Memory that runs out before the run holds what it cannot do without (the
// output's buffer, the input's, one batch): the run fails as a whole with
// one message and writes nothing.
TEST(ConvertProgramTest, MemoryShortAtTheStartEndsTheRunLoudly) {
  const LongInput& lines = MixedLines();
  for (const unsigned processors : {1U, 2U}) {
    for (const int failingAllocation : {1, 2, 3}) {
      SCOPED_TRACE(std::to_string(processors) + " cores, allocation " +
                   std::to_string(failingAllocation) + " fails");
      SystemCalls system = WithThreads(processors, 8);
      std::atomic<int> allocations = 0;
      system.beforeAllocation = [&allocations, failingAllocation](std::size_t) {
        if (++allocations == failingAllocation) {
          throw std::bad_alloc();
        }
      };
      const ProgramRun run = RunProgram({"-f"}, lines.input, system);
      EXPECT_EQ(run.status, ExitRunFailed);
      EXPECT_EQ(run.output, "");
      EXPECT_EQ(run.errors, "valcorin-convert: out of memory\n");
    }
  }
}

// Memory that runs out once the input is being read, whatever threads
// start: the run holds fewer batches, down to the one it started with, and
// every line still comes out, as without the shortage.
TEST(ConvertProgramTest, MemoryShortOnceRunningCostsBatchesNotLines) {
  const LongInput& lines = MixedLines();
  for (const unsigned processors : {1U, 2U, 4U}) {
    for (const int threadsThatStart : {0, 1, 8}) {
      SCOPED_TRACE(std::to_string(processors) + " cores, " + std::to_string(threadsThatStart) +
                   " threads start");
      SystemCalls system = WithThreads(processors, threadsThatStart);
      const auto refused = FailAllocationsOnceReading(system);
      const ProgramRun run = RunProgram({"-f"}, lines.input, system);
      EXPECT_EQ(run.status, lines.expected.status);
      EXPECT_TRUE(run.output == lines.expected.output);
      EXPECT_EQ(run.output.size(), lines.expected.output.size());
      EXPECT_TRUE(run.errors == lines.expected.errors);
      if (processors > 1 && threadsThatStart > 0) {
        EXPECT_GT(*refused, 0) << "no batch beyond the first was asked for";
      }
    }
  }
}

// A line whose message outgrows a batch's whole room (a long line of
// control characters, each escaped) gets room of its own while it is
// converted. Where memory is short then, the run ends loudly after every
// line before it.
TEST(ConvertProgramTest, MemoryShortForAnOutsizedMessageEndsTheRunLoudly) {
  const LongInput& lines = MixedLines();
  const std::string input = lines.input + std::string(60000, '\x01') + "\n100\n";
  std::string escaped;
  for (int i = 0; i < 60000; ++i) {
    escaped += "\\x01";
  }
  const std::string message =
      "valcorin-convert: line 80001: '" + escaped + "'" + NotAnAmount + "\n";
  for (const unsigned processors : {1U, 2U}) {
    SCOPED_TRACE(std::to_string(processors) + " cores");
    SystemCalls system = WithThreads(processors, 8);
    const ProgramRun whole = RunProgram({"-f"}, input, system);
    EXPECT_EQ(whole.status, 1);
    EXPECT_TRUE(whole.output == lines.expected.output + "\n655.96\n");
    EXPECT_TRUE(whole.errors == lines.expected.errors + message);

    FailAllocationsOnceReading(system);
    const ProgramRun run = RunProgram({"-f"}, input, system);
    EXPECT_TRUE(EndedOutOfMemory(run, whole));
    EXPECT_TRUE(run.output == lines.expected.output);
    EXPECT_TRUE(run.errors == lines.expected.errors + "valcorin-convert: out of memory\n");
  }
}

// Output that cannot be written is reported alike for the help, the
// version and the results; a failed read with the read's own error, not
// that of the writes made before the report.
TEST(ConvertProgramTest, ReportsFailedReadsAndWritesWithTheirOwnError) {
  const SystemCalls fullOutput = PlatformSystemCalls();
  SystemCalls failingInput = PlatformSystemCalls();
  int reads = 0;
  failingInput.read = [&reads](int fd, char* data, std::size_t size) -> long {
    if (++reads == 1) {
      return read(fd, data, IoCount(std::min<std::size_t>(size, 4)));
    }
    errno = EIO;
    return -1;
  };
  failingInput.write = [](int fd, const char* data, std::size_t size) {
    const long written = write(fd, data, IoCount(size));
    errno = EAGAIN;  // what a write may leave behind
    return written;
  };
  const struct {
    const char* name;
    std::vector<std::string_view> arguments;
    const SystemCalls& system;
    const char* outputPath;
    int status;
    std::string output;
    std::string errors;
  } cases[] = {
      {"help",
       {"--help"},
       fullOutput,
       "/dev/full",
       1,
       "",
       "valcorin-convert: cannot write the output: No space left on device\n"},
      {"version",
       {"--version"},
       fullOutput,
       "/dev/full",
       1,
       "",
       "valcorin-convert: cannot write the output: No space left on device\n"},
      {"results",
       {"-f", "1"},
       fullOutput,
       "/dev/full",
       1,
       "",
       "valcorin-convert: cannot write the output: No space left on device\n"},
      {"read",
       {"-f"},
       failingInput,
       nullptr,
       1,
       "655.96\n",
       "valcorin-convert: cannot read the input: Input/output error\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
#ifdef _WIN32
    if (c.outputPath != nullptr) {
      continue;  // no /dev/full
    }
#endif
    const ProgramRun run = RunProgram(c.arguments, "100\n200\n", c.system, c.outputPath);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.output, c.output);
    EXPECT_EQ(run.errors, c.errors);
  }
}

}  // namespace

#if defined(VALCORIN_TEST_CATALOGUES) || defined(_WIN32)
#include <clocale>

#include "convert/Translation.h"

namespace {

// The program's own texts in French while it lives, then in English again.
// On Linux through gettext under the fr_FR.UTF-8 locale, with the build
// tree's catalogue; on Windows through the language chosen at the start
// from LC_ALL, with the catalogue built into the program.
#ifdef _WIN32
class FrenchTexts {
 public:
  FrenchTexts() { Choose("fr_FR.UTF-8"); }
  ~FrenchTexts() { Choose("C"); }
  FrenchTexts(const FrenchTexts&) = delete;
  FrenchTexts& operator=(const FrenchTexts&) = delete;
  bool Available() const { return true; }

 private:
  static void Choose(const char* locale) {
    const EnvironmentVariableGuard variable("LC_ALL", locale);
    SetUpTranslation();
  }
};
#else
class FrenchTexts {
 public:
  FrenchTexts() : before_(std::setlocale(LC_MESSAGES, nullptr)) {
    UseCatalogues(VALCORIN_TEST_CATALOGUES);
    available_ = std::setlocale(LC_MESSAGES, "fr_FR.UTF-8") != nullptr;
  }
  ~FrenchTexts() { std::setlocale(LC_MESSAGES, before_.c_str()); }
  FrenchTexts(const FrenchTexts&) = delete;
  FrenchTexts& operator=(const FrenchTexts&) = delete;
  bool Available() const { return available_; }

 private:
  std::string before_;
  bool available_;
};
#endif

// The program's own texts in French under a French locale, a no-break space
// before the colon and inside the quotes; the window's messages as they
// are, in French whatever the locale.
TEST(ConvertProgramTest, SpeaksFrenchUnderAFrenchLocale) {
  const struct {
    std::vector<std::string_view> arguments;
    std::string input;
    int status;
    std::string errors;
  } cases[] = {
      {{"-f", "--bogus"},
       "",
       2,
       "valcorin-convert: option inconnue «\u00A0--bogus\u00A0»\n"
       "Essayez «\u00A0valcorin-convert --help\u00A0».\n"},
      {{"-f", "1", "abc"}, "", 1, "valcorin-convert: argument 2\u00A0: 'abc'" + NotAnAmount + "\n"},
      {{"-e"},
       "1\n" + std::string(70000, '1') + "\n",
       1,
       "valcorin-convert: ligne 2\u00A0: plus longue que 65536 octets, non lue\n"},
  };
  {
    const FrenchTexts french;
    ASSERT_TRUE(french.Available()) << "no fr_FR.UTF-8 locale";
    for (const auto& c : cases) {
      SCOPED_TRACE(c.errors);
      const ProgramRun run = RunProgram(c.arguments, c.input);
      EXPECT_EQ(run.status, c.status);
      EXPECT_EQ(run.errors, c.errors);
    }
    EXPECT_TRUE(RunProgram({"--help"}).output.starts_with("Utilisation\u00A0: valcorin-convert"));
    // A text the catalogue does not hold stays as it is.
    EXPECT_STREQ(Translated("no such text"), "no such text");
  }
  EXPECT_TRUE(RunProgram({"--help"}).output.starts_with("Usage: valcorin-convert"));
}

}  // namespace
#endif
