#include "convert/ConvertProgram.h"

#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <variant>

#include "convert/BatchPipeline.h"
#include "convert/CommandLine.h"
#include "convert/LineBatch.h"
#include "convert/LineConverter.h"
#include "convert/LineReader.h"
#include "convert/OutputWriter.h"

namespace {

std::string CannotWriteMessage(int error) {
  return MessageLine(std::string("cannot write the output: ") + std::strerror(error));
}

int ReportUsageError(const UsageError& error, const SystemCalls& system, int fd) {
  WriteAll(system, fd, MessageLine(error.message) + "Try 'valcorin-convert --help'.\n");
  return ExitUsageError;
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
        eachBlockAtOnce_(system.isTerminal(streams.output)) {}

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

  // What was converted before a failure is written before it is reported.
  int ConvertInput() {
    try {
      return ConvertInputInBatches();
    } catch (...) {
      output_.Flush();
      throw;
    }
  }

 private:
  // Before the reader waits for input, everything read so far is converted
  // and written: nothing is held back while the program waits. Someone
  // watching a terminal gets the results of each block as it comes in.
  int ConvertInputInBatches() {
    BatchPipeline pipeline(settings_, system_, system_.usableProcessors(),
                           LineReader::DefaultMaxLineLength,
                           [this](const ConvertedLines& converted) { return Deliver(converted); });
    const auto writeEverything = [this, &pipeline] {
      pipeline.Drain();
      output_.Flush();
    };
    LineReader reader(streams_.input, system_, [this, &writeEverything] {
      if (system_.inputWouldWait(streams_.input)) {
        writeEverything();
      }
    });
    std::string_view lines;
    while (!pipeline.Stopped()) {
      switch (reader.Next(lines)) {
        case LineReader::Status::Lines:
          pipeline.Add(lines);
          if (eachBlockAtOnce_) {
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
    const bool written = output_.Write(converted.output);
    // No flush before a message: on a terminal every line is out already, and
    // elsewhere the two streams go their own ways, as every buffered filter's do.
    WriteAll(system_, streams_.error, converted.messages);
    return written && !converted.stopped;
  }

  int FailReading(int error) {
    output_.Flush();
    WriteAll(system_, streams_.error,
             MessageLine(std::string("cannot read the input: ") + std::strerror(error)));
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
  bool eachBlockAtOnce_;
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
  return options.amounts.empty() ? run.ConvertInput() : run.ConvertArguments(options.amounts);
}

}  // namespace

int RunConvertProgram(const std::vector<std::string_view>& arguments,
                      const ProgramStreams& streams) {
  return RunConvertProgram(arguments, streams, PlatformSystemCalls());
}

// Out of memory, the message is written as it stands, without building it.
int RunConvertProgram(const std::vector<std::string_view>& arguments, const ProgramStreams& streams,
                      const SystemCalls& system) {
  try {
    return Run(arguments, streams, system);
  } catch (const std::bad_alloc&) {
    WriteAll(system, streams.error, "valcorin-convert: out of memory\n");
  } catch (const std::exception& failure) {
    try {
      WriteAll(system, streams.error, MessageLine(failure.what()));
    } catch (...) {
      WriteAll(system, streams.error, "valcorin-convert: failed\n");
    }
  } catch (...) {
    WriteAll(system, streams.error, "valcorin-convert: failed\n");
  }
  return ExitRunFailed;
}
