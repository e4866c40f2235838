#include "convert/ConvertProgram.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <future>
#include <string>
#include <thread>
#include <variant>

#include "convert/CommandLine.h"
#include "convert/LineBatch.h"
#include "convert/LineConverter.h"
#include "convert/LineReader.h"
#include "convert/OutputWriter.h"

namespace {

// Lines are gathered into batches of about this many bytes, each converted
// on a thread of its own: a few thousand typical amounts, a few milliseconds
// of work against some ten microseconds to start the thread.
constexpr std::size_t BatchBytes = 64 * 1024;

int ReportUsageError(const UsageError& error, int fd) {
  WriteAll(fd, MessageLine(error.message + "\nTry 'valcorin-convert --help'."));
  return ExitUsageError;
}

int WriteText(const std::string& text, int fd) {
  return WriteAll(fd, text) ? ExitAllConverted : ExitSomeNotConverted;
}

// Whether reading `fd` now would wait: a pipe or a terminal with nothing in
// it yet. A file never waits.
bool InputWouldWait(int fd) {
  pollfd input{fd, POLLIN, 0};
  return poll(&input, 1, 0) == 0;
}

// One run over the amounts: their results in order, the messages, and
// whether every amount converted.
class ConversionRun {
 public:
  ConversionRun(const ConvertOptions& options, const ProgramStreams& streams)
      : settings_{options.direction, options.grouping, options.strict},
        streams_(streams),
        output_(streams.output),
        eachLineAtOnce_(isatty(streams.output) == 1),
        batchesAtOnce_(std::max(1U, std::thread::hardware_concurrency())) {}

  int ConvertArguments(const std::vector<std::string_view>& amounts) {
    LineConverter converter(settings_.direction, settings_.grouping);
    std::size_t number = 0;
    for (const std::string_view amount : amounts) {
      ConvertedLines converted;
      ConvertText(converter, WithoutByteOrderMark(amount), "argument", ++number, settings_.strict,
                  converted);
      if (!Deliver(converted)) {
        break;
      }
    }
    return Finish();
  }

  // Someone watching a terminal gets each result as its line comes in;
  // otherwise lines are converted in batches, several at once.
  int ConvertInput() {
    return eachLineAtOnce_ ? ConvertInputLineByLine() : ConvertInputInBatches();
  }

 private:
  int ConvertInputLineByLine() {
    LineConverter converter(settings_.direction, settings_.grouping);
    LineReader reader(streams_.input, [] {});
    std::string_view line;
    for (std::size_t number = 1;; ++number) {
      const LineReader::Status status = reader.Next(line);
      if (status == LineReader::Status::End) {
        break;
      }
      if (status == LineReader::Status::Error) {
        return FailReading();
      }
      ConvertedLines converted;
      if (status == LineReader::Status::TooLong) {
        ReportTooLongLine(number, LineReader::DefaultMaxLineLength, settings_.strict, converted);
      } else {
        ConvertText(converter, number == 1 ? WithoutByteOrderMark(line) : line, "line", number,
                    settings_.strict, converted);
      }
      if (!Deliver(converted)) {
        break;
      }
    }
    return Finish();
  }

  // Before the reader waits for input, everything read so far is converted
  // and written: nothing is held back while the program waits.
  int ConvertInputInBatches() {
    LineReader reader(streams_.input, [this] {
      if (InputWouldWait(streams_.input)) {
        WriteAllBatches();
        output_.Flush();
      }
    });
    std::string_view line;
    for (std::size_t number = 1; !stopped_; ++number) {
      // What the buffer holds of complete lines goes to the batch whole;
      // the reader reads on one line at a time.
      std::string_view lines;
      if (reader.TakeCompleteLines(lines)) {
        AddLinesToBatch(lines, number);
        number += static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n')) - 1;
        continue;
      }
      const LineReader::Status status = reader.Next(line);
      if (status == LineReader::Status::End) {
        break;
      }
      if (status == LineReader::Status::Error) {
        WriteAllBatches();
        return FailReading();
      }
      if (status == LineReader::Status::TooLong) {
        WriteAllBatches();
        ConvertedLines converted;
        ReportTooLongLine(number, LineReader::DefaultMaxLineLength, settings_.strict, converted);
        stopped_ = stopped_ || !Deliver(converted);
        continue;
      }
      AddToBatch(line, number);
    }
    WriteAllBatches();
    return Finish();
  }

  // One line without its line end. A CR that the reader took as part of
  // the line end goes back, so that the batch strips exactly one again.
  void AddToBatch(std::string_view line, std::size_t number) {
    StartBatchAt(number);
    batch_ += line;
    batch_ += line.ends_with('\r') ? "\r\n" : "\n";
    SubmitBatchWhenFull();
  }

  // Lines with their line ends, the first numbered `number`.
  void AddLinesToBatch(std::string_view lines, std::size_t number) {
    StartBatchAt(number);
    batch_ += lines;
    SubmitBatchWhenFull();
  }

  void StartBatchAt(std::size_t number) {
    if (batch_.empty()) {
      batchFirstLine_ = number;
    }
  }

  void SubmitBatchWhenFull() {
    if (batch_.size() >= BatchBytes) {
      SubmitBatch();
    }
  }

  // Hands the batch to a thread of its own (or converts it when it is
  // waited for, should no thread start); writes the oldest results once
  // twice as many batches are under way as there are processor cores. With
  // only as many, the cores sat idle while this thread read the next lines
  // after each wait for the oldest batch (10 million lines: 1.37 s against
  // 1.10 s on 2 cores).
  void SubmitBatch() {
    if (batch_.empty()) {
      return;
    }
    inFlight_.push_back(
        std::async(std::launch::async | std::launch::deferred,
                   [lines = std::move(batch_), first = batchFirstLine_, settings = settings_] {
                     return ConvertLines(lines, first, settings);
                   }));
    batch_ = std::string();
    batch_.reserve(BatchBytes + 1024);
    while (inFlight_.size() > 2 * batchesAtOnce_) {
      WriteOldestBatch();
    }
  }

  // After a stop (--strict, or output that failed) later results are dropped.
  void WriteOldestBatch() {
    const ConvertedLines converted = inFlight_.front().get();
    inFlight_.pop_front();
    if (!stopped_) {
      stopped_ = !Deliver(converted);
    }
  }

  void WriteAllBatches() {
    SubmitBatch();
    while (!inFlight_.empty()) {
      WriteOldestBatch();
    }
  }

  // Writes results and messages in order; false when the run stops here.
  bool Deliver(const ConvertedLines& converted) {
    failed_ = failed_ || converted.failed;
    bool written = output_.Write(converted.output);
    if (eachLineAtOnce_) {
      written = output_.Flush();
    }
    // No flush before a message: on a terminal every line is out already, and
    // elsewhere the two streams go their own ways, as every buffered filter's do.
    WriteAll(streams_.error, converted.messages);
    return written && !converted.stopped;
  }

  int FailReading() {
    const int error = errno;
    output_.Flush();
    WriteAll(streams_.error,
             MessageLine(std::string("cannot read the input: ") + std::strerror(error)));
    return ExitSomeNotConverted;
  }

  int Finish() {
    if (!output_.Flush()) {
      WriteAll(streams_.error, MessageLine(std::string("cannot write the output: ") +
                                           std::strerror(output_.Error())));
      return ExitSomeNotConverted;
    }
    return failed_ ? ExitSomeNotConverted : ExitAllConverted;
  }

  ConversionSettings settings_;
  ProgramStreams streams_;
  OutputWriter output_;
  bool eachLineAtOnce_;
  std::size_t batchesAtOnce_;
  std::string batch_;
  std::size_t batchFirstLine_ = 1;
  std::deque<std::future<ConvertedLines>> inFlight_;
  bool failed_ = false;
  bool stopped_ = false;
};

}  // namespace

int RunConvertProgram(const std::vector<std::string_view>& arguments,
                      const ProgramStreams& streams) {
  const std::variant<ConvertOptions, UsageError> parsed = ParseCommandLine(arguments);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    return ReportUsageError(*error, streams.error);
  }
  const auto& options = std::get<ConvertOptions>(parsed);
  if (options.action == ProgramAction::ShowHelp) {
    return WriteText(HelpText(), streams.output);
  }
  if (options.action == ProgramAction::ShowVersion) {
    return WriteText(VersionText(), streams.output);
  }
  if (const std::optional<UsageError> error = ApplySeparators(options)) {
    return ReportUsageError(*error, streams.error);
  }
  ConversionRun run(options, streams);
  return options.amounts.empty() ? run.ConvertInput() : run.ConvertArguments(options.amounts);
}
