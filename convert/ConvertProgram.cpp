#include "convert/ConvertProgram.h"

#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <string>
#include <variant>

#include "convert/BatchPipeline.h"
#include "convert/CommandLine.h"
#include "convert/LineBatch.h"
#include "convert/LineConverter.h"
#include "convert/LineReader.h"
#include "convert/OutputWriter.h"
#include "convert/TextSubstitution.h"
#include "convert/Translation.h"

namespace {

std::string CannotWriteMessage(int error) {
  return MessageLine(
      Substituted(Translated("cannot write the output: %1"), {std::strerror(error)}));
}

int ReportUsageError(const UsageError& error, const SystemCalls& system, int fd) {
  WriteAll(system, fd,
           MessageLine(error.message) + Translated("Try 'valcorin-convert --help'.") + "\n");
  return ExitUsageError;
}

// Out of memory, the message is written in pieces, without building it.
void ReportFailure(const SystemCalls& system, int fd, const char* message) {
  WriteAll(system, fd, "valcorin-convert: ");
  WriteAll(system, fd, message);
  WriteAll(system, fd, "\n");
}

// --help and --version: a failed write is reported as any output's.
int WriteText(const std::string& text, const SystemCalls& system, const ProgramStreams& streams) {
  if (WriteAll(system, streams.output, text)) {
    return ExitAllConverted;
  }
  WriteAll(system, streams.error, CannotWriteMessage(errno));
  return ExitSomeNotConverted;
}

// One run over the amounts: their results in order, the messages, and
// whether every amount converted.
class ConversionRun {
 public:
  ConversionRun(const ConvertOptions& options, const ProgramStreams& streams,
                const SystemCalls& system)
      : settings_{options.direction, options.grouping, options.strict},
        streams_(streams),
        system_(system),
        output_(system, streams.output),
        outputIsTerminal_(system.isTerminal(streams.output)) {}

  // The amounts given, or else the input's lines. What was converted
  // before a failure is written before the failure is reported.
  int Convert(const std::vector<std::string_view>& amounts) {
    try {
      return amounts.empty() ? ConvertInput() : ConvertArguments(amounts);
    } catch (...) {
      output_.Flush();
      throw;
    }
  }

 private:
  int ConvertArguments(const std::vector<std::string_view>& amounts) {
    LineConverter converter(settings_.direction, settings_.grouping);
    const PlaceName argument("argument");
    ConvertedLines converted;
    std::size_t number = 0;
    for (const std::string_view amount : amounts) {
      converted.Clear();
      ConvertText(converter, WithoutByteOrderMark(amount), argument, ++number, settings_.strict,
                  converted);
      if (!Deliver(converted)) {
        break;
      }
    }
    return Finish();
  }

  // Before the reader waits for input, everything read so far is converted
  // and written: nothing is held back while the program waits. Someone
  // watching a terminal gets the results of each block as it comes in. The
  // reader has its buffer before the pipeline sets aside its batches and
  // starts its threads, which then do with the memory left.
  int ConvertInput() {
    std::function<void()> writeEverything;
    LineReader reader(streams_.input, system_, [this, &writeEverything] {
      if (system_.inputWouldWait(streams_.input)) {
        writeEverything();
      }
    });
    BatchPipeline pipeline(settings_, system_, system_.usableProcessors(),
                           LineReader::DefaultMaxLineLength,
                           [this](const ConvertedLines& converted) { return Deliver(converted); });
    writeEverything = [this, &pipeline] {
      pipeline.Drain();
      output_.Flush();
    };
    std::string_view lines;
    while (!pipeline.Stopped()) {
      switch (reader.Next(lines)) {
        case LineReader::Status::Lines:
          pipeline.Add(lines);
          if (outputIsTerminal_) {
            writeEverything();
          }
          break;
        case LineReader::Status::TooLong:
          pipeline.AddTooLongLine(LineReader::DefaultMaxLineLength);
          break;
        case LineReader::Status::End:
          pipeline.Drain();
          return Finish();
        case LineReader::Status::Error:
          pipeline.Drain();
          return FailReading(reader.Error());
      }
    }
    return Finish();
  }

  // Writes results and messages in order; false when the run stops here.
  bool Deliver(const ConvertedLines& converted) {
    failed_ = failed_ || converted.failed;
    if (outputIsTerminal_) {
      WriteEachMessageInItsPlace(converted);
    } else {
      // Elsewhere the two streams go their own ways, as every buffered
      // filter's do.
      output_.Write(converted.output);
      WriteAll(system_, streams_.error, converted.messages);
    }
    return !output_.HasFailed() && !converted.stopped;
  }

  // On a terminal, where both streams show together, a message comes right
  // after its line's result, as the user reads them.
  void WriteEachMessageInItsPlace(const ConvertedLines& converted) {
    const std::string_view output = converted.output;
    const std::string_view messages = converted.messages;
    std::size_t outputWritten = 0;
    std::size_t messagesWritten = 0;
    for (const ConvertedLines::MessagePlace& place : converted.messagePlaces) {
      output_.Write(output.substr(outputWritten, place.outputBefore - outputWritten));
      output_.Flush();
      WriteAll(system_, streams_.error,
               messages.substr(messagesWritten, place.messagesEnd - messagesWritten));
      outputWritten = place.outputBefore;
      messagesWritten = place.messagesEnd;
    }
    output_.Write(output.substr(outputWritten));
  }

  int FailReading(int error) {
    output_.Flush();
    WriteAll(
        system_, streams_.error,
        MessageLine(Substituted(Translated("cannot read the input: %1"), {std::strerror(error)})));
    return ExitSomeNotConverted;
  }

  int Finish() {
    if (!output_.Flush()) {
      WriteAll(system_, streams_.error, CannotWriteMessage(output_.Error()));
      return ExitSomeNotConverted;
    }
    return failed_ ? ExitSomeNotConverted : ExitAllConverted;
  }

  ConversionSettings settings_;
  ProgramStreams streams_;
  const SystemCalls& system_;
  OutputWriter output_;
  bool outputIsTerminal_;
  bool failed_ = false;
};

int Run(const std::vector<std::string_view>& arguments, const ProgramStreams& streams,
        const SystemCalls& system) {
  const std::variant<ConvertOptions, UsageError> parsed = ParseCommandLine(arguments);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    return ReportUsageError(*error, system, streams.error);
  }
  const auto& options = std::get<ConvertOptions>(parsed);
  if (options.action == ProgramAction::ShowHelp) {
    return WriteText(HelpText(), system, streams);
  }
  if (options.action == ProgramAction::ShowVersion) {
    return WriteText(VersionText(), system, streams);
  }
  if (const std::optional<UsageError> error = ApplySeparators(options)) {
    return ReportUsageError(*error, system, streams.error);
  }
  ConversionRun run(options, streams, system);
  return run.Convert(options.amounts);
}

}  // namespace

int RunConvertProgram(const std::vector<std::string_view>& arguments,
                      const ProgramStreams& streams) {
  return RunConvertProgram(arguments, streams, PlatformSystemCalls());
}

int RunConvertProgram(const std::vector<std::string_view>& arguments, const ProgramStreams& streams,
                      const SystemCalls& system) {
  try {
    return Run(arguments, streams, system);
  } catch (const std::bad_alloc&) {
    ReportFailure(system, streams.error, Translated("out of memory"));
  } catch (const std::exception& failure) {
    try {
      WriteAll(system, streams.error, MessageLine(failure.what()));
    } catch (...) {
      ReportFailure(system, streams.error, Translated("failed"));
    }
  } catch (...) {
    ReportFailure(system, streams.error, Translated("failed"));
  }
  return ExitRunFailed;
}
