#include "convert/BatchPipeline.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

namespace {

// Workers for `processors` cores: none for one core, where the calling
// thread converts every batch itself without handing it over.
std::size_t WorkerThreads(std::size_t processors) { return processors > 1 ? processors : 0; }

// Twice as many batches under way as there are cores: with only as many, the
// cores sat idle while the calling thread read the next lines after each
// wait for the oldest batch (10 million lines: 1.37 s against 1.10 s on 2
// cores). Without a worker, one batch at a time is converted and written.
std::size_t MaxInFlight(std::size_t processors) { return processors > 1 ? 2 * processors : 0; }

std::vector<std::unique_ptr<Batch>> OneBatch(std::unique_ptr<Batch> batch) {
  std::vector<std::unique_ptr<Batch>> batches;
  batches.push_back(std::move(batch));
  return batches;
}

}  // namespace

// A batch is cut after the line that reaches BatchBytes, a longest line with
// its CR LF at most. The workers' queue has room for every batch the
// pipeline may set aside: those under way, and the one submitted just before
// the oldest is delivered (Submit), whatever the count of cores.
BatchPipeline::BatchPipeline(const ConversionSettings& settings, const SystemCalls& system,
                             std::size_t processors, std::size_t maxLineLength, Delivery deliver)
    : settings_(settings),
      system_(system),
      deliver_(std::move(deliver)),
      linesBytes_(BatchBytes + maxLineLength + 2),
      batches_(OneBatch(NewBatch())),
      workers_(WorkerThreads(processors), MaxInFlight(processors) + 1, system, settings) {
  if (workers_.Started() > 0) {
    maxInFlight_ = MaxInFlight(processors);
    batches_.reserve(maxInFlight_ + 1);
  }
}

std::unique_ptr<Batch> BatchPipeline::NewBatch() const {
  system_.beforeAllocation(linesBytes_ + ResultsBytes + MessagesBytes);
  auto batch = std::make_unique<Batch>(settings_);
  batch->lines.reserve(linesBytes_);
  batch->converted.Reserve(ResultsBytes, MessagesBytes);
  return batch;
}

// One more batch, placed after those under way, which are all of them; false
// when memory is short, and the pipeline then does with those it has.
bool BatchPipeline::AddBatch() {
  try {
    batches_.insert(batches_.begin() + static_cast<std::ptrdiff_t>(oldest_), NewBatch());
    ++oldest_;
    return true;
  } catch (const std::bad_alloc&) {
    maxInFlight_ = batches_.size() - 1;
    return false;
  }
}

void BatchPipeline::Add(std::string_view lines) {
  while (!lines.empty() && !stopped_) {
    Batch& batch = Filling();
    if (batch.lines.empty()) {
      batch.firstLine = nextLine_;
    }
    // Up to the line that fills the batch.
    std::size_t take = lines.size();
    const std::size_t room = BatchBytes - std::min(BatchBytes, batch.lines.size());
    if (lines.size() > room) {
      const void* lineFeed = std::memchr(lines.data() + room, '\n', lines.size() - room);
      if (lineFeed != nullptr) {
        take = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - lines.data()) + 1;
      }
    }
    const std::string_view taken = lines.substr(0, take);
    batch.lines += taken;
    nextLine_ += static_cast<std::size_t>(std::count(taken.begin(), taken.end(), '\n'));
    if (!taken.ends_with('\n')) {
      ++nextLine_;  // the input's last line
    }
    lines.remove_prefix(take);
    if (batch.lines.size() >= BatchBytes) {
      Submit();
    }
  }
}

// Its report comes after every line before it, and the lines after it wait
// for it: too long a line is rare enough for the wait to cost nothing. The
// report is made in the room of the batch being filled, empty then.
void BatchPipeline::AddTooLongLine(std::size_t maxLineLength) {
  Drain();
  ConvertedLines& report = Filling().converted;
  ReportTooLongLine(settings_.line, nextLine_++, maxLineLength, settings_.strict, report);
  stopped_ = stopped_ || !deliver_(report);
  report.Clear();
}

void BatchPipeline::Drain() {
  if (!Filling().lines.empty()) {
    Submit();
  }
  while (inFlight_ > 0) {
    DeliverOldest();
  }
}

// A batch to fill must be left: one more if none is left and memory allows,
// else the oldest delivered.
void BatchPipeline::Submit() {
  Batch& batch = Filling();
  batch.rest = {batch.lines, batch.firstLine};
  workers_.Submit(batch);
  ++inFlight_;
  if (inFlight_ == batches_.size() && inFlight_ <= maxInFlight_) {
    AddBatch();
  }
  if (inFlight_ > maxInFlight_) {
    DeliverOldest();
  }
}

// Lines left for want of room are converted here once the results before
// them are delivered. After a stop, later results are dropped.
void BatchPipeline::DeliverOldest() {
  Batch& batch = *batches_[oldest_];
  workers_.Complete(batch);
  oldest_ = (oldest_ + 1) % batches_.size();
  --inFlight_;
  while (true) {
    if (batch.failure) {
      stopped_ = true;
      std::rethrow_exception(std::exchange(batch.failure, nullptr));
    }
    if (!stopped_) {
      stopped_ = !deliver_(batch.converted);
    }
    batch.converted.Clear();
    if (stopped_ || batch.rest.text.empty()) {
      break;
    }
    workers_.ConvertRest(batch);
  }
  batch.lines.clear();
  batch.state = Batch::State::Filling;
}
