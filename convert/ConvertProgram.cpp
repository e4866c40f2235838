#include "convert/ConvertProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <variant>

#include "convert/CommandLine.h"
#include "convert/LineConverter.h"
#include "convert/LineReader.h"
#include "convert/OutputWriter.h"

namespace {

constexpr std::string_view ProgramName = "valcorin-convert";

void WriteMessage(int fd, std::string_view message) {
  std::string line;
  line.reserve(ProgramName.size() + message.size() + 3);
  line.append(ProgramName).append(": ").append(message).append("\n");
  WriteAll(fd, line.data(), line.size());
}

int ReportUsageError(const UsageError& error, int fd) {
  WriteMessage(fd, error.message + "\nTry 'valcorin-convert --help'.");
  return ExitUsageError;
}

int WriteText(const std::string& text, int fd) {
  return WriteAll(fd, text.data(), text.size()) ? ExitAllConverted : ExitSomeNotConverted;
}

bool IsFailure(ConversionOutcome outcome) {
  return outcome != ConversionOutcome::Converted && outcome != ConversionOutcome::Empty;
}

// One run over the amounts: their results in order, the messages, and
// whether every amount converted.
class ConversionRun {
 public:
  ConversionRun(const ConvertOptions& options, const ProgramStreams& streams)
      : converter_(options.direction, options.grouping),
        strict_(options.strict),
        streams_(streams),
        output_(streams.output, isatty(streams.output) == 1) {}

  int ConvertArguments(const std::vector<std::string_view>& amounts) {
    std::size_t number = 0;
    for (const std::string_view amount : amounts) {
      if (!ConvertText(WithoutByteOrderMark(amount), "argument", ++number)) {
        break;
      }
    }
    return Finish();
  }

  int ConvertInput() {
    LineReader reader(streams_.input, [this] { output_.Flush(); });
    std::string_view line;
    for (std::size_t number = 1;; ++number) {
      const LineReader::Status status = reader.Next(line);
      if (status == LineReader::Status::End) {
        break;
      }
      if (status == LineReader::Status::Error) {
        return FailReading();
      }
      const bool goOn = status == LineReader::Status::TooLong
                            ? SkipLongLine(number)
                            : ConvertText(number == 1 ? WithoutByteOrderMark(line) : line, "line", number);
      if (!goOn) {
        break;
      }
    }
    return Finish();
  }

 private:
  // Converts one text into one output line; false when the run stops here.
  bool ConvertText(std::string_view text, std::string_view place, std::size_t number) {
    const ConversionOutcome outcome = converter_.Convert(text, output_.Line());
    if (IsFailure(outcome) && !Fail(place, number, converter_.Message())) {
      return false;
    }
    return output_.EndLine();
  }

  bool SkipLongLine(std::size_t number) {
    const std::string tooLong =
        "longer than " + std::to_string(LineReader::DefaultMaxLineLength) + " bytes, not read";
    return Fail("line", number, tooLong) && output_.EndLine();
  }

  // Reports a text that did not convert; false when the run stops here.
  bool Fail(std::string_view place, std::size_t number, std::string_view message) {
    failed_ = true;
    // No flush here: on a terminal every line is out already, and elsewhere
    // the two streams go their own ways, as every buffered filter's do.
    WriteMessage(streams_.error,
                 std::string(place) + " " + std::to_string(number) + ": " + std::string(message));
    return !strict_;
  }

  int FailReading() {
    const int error = errno;
    output_.Flush();
    WriteMessage(streams_.error, std::string("cannot read the input: ") + std::strerror(error));
    return ExitSomeNotConverted;
  }

  int Finish() {
    if (!output_.Flush()) {
      WriteMessage(streams_.error,
                   std::string("cannot write the output: ") + std::strerror(output_.Error()));
      return ExitSomeNotConverted;
    }
    return failed_ ? ExitSomeNotConverted : ExitAllConverted;
  }

  LineConverter converter_;
  bool strict_;
  ProgramStreams streams_;
  OutputWriter output_;
  bool failed_ = false;
};

}  // namespace

int RunConvertProgram(const std::vector<std::string_view>& arguments, const ProgramStreams& streams) {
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
