#include "convert/BatchPipeline.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

namespace {

// Workers for `processors` cores: none for one core, where the calling
// thread converts every batch itself without handing it over.
std::size_t WorkerThreads(std::size_t processors) { return processors > 1 ? processors : 0; }

}  // namespace

// Twice as many batches under way as there are cores: with only as many, the
// cores sat idle while the calling thread read the next lines after each
// wait for the oldest batch (10 million lines: 1.37 s against 1.10 s on 2
// cores).
BatchPipeline::BatchPipeline(const ConversionSettings& settings, const SystemCalls& system,
                             std::size_t processors, std::size_t maxLineLength, Delivery deliver)
    : settings_(settings),
      deliver_(std::move(deliver)),
      maxInFlight_(2 * std::max<std::size_t>(processors, 1)),
      workers_(WorkerThreads(processors), system, settings) {
  // A batch is cut after the line that reaches BatchBytes, a longest line
  // with its CR LF at most.
  const std::size_t batchRoom = BatchBytes + maxLineLength + 2;
  batches_.reserve(maxInFlight_ + 1);
  for (std::size_t i = 0; i <= maxInFlight_; ++i) {
    system.beforeAllocation(batchRoom);
    batches_.push_back(std::make_unique<Batch>(settings));
    batches_.back()->lines.reserve(batchRoom);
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
// for it: too long a line is rare enough for the wait to cost nothing.
void BatchPipeline::AddTooLongLine(std::size_t maxLineLength) {
  Drain();
  ConvertedLines report;
  ReportTooLongLine(nextLine_++, maxLineLength, settings_.strict, report);
  stopped_ = stopped_ || !deliver_(report);
}

void BatchPipeline::Drain() {
  if (!Filling().lines.empty()) {
    Submit();
  }
  while (inFlight_ > 0) {
    DeliverOldest();
  }
}

void BatchPipeline::Submit() {
  workers_.Submit(Filling());
  ++inFlight_;
  while (inFlight_ > maxInFlight_) {
    DeliverOldest();
  }
}

// After a stop, later results are dropped.
void BatchPipeline::DeliverOldest() {
  Batch& batch = *batches_[oldest_];
  workers_.Complete(batch);
  oldest_ = (oldest_ + 1) % batches_.size();
  --inFlight_;
  if (batch.failure) {
    stopped_ = true;
    std::rethrow_exception(std::exchange(batch.failure, nullptr));
  }
  if (!stopped_) {
    stopped_ = !deliver_(batch.converted);
  }
  batch.lines.clear();
  batch.converted.Clear();
  batch.state = Batch::State::Filling;
}
