#pragma once
// Lines in, results out in input order: the lines are gathered into batches,
// converted several at once by BatchWorkers, and handed to `deliver` oldest
// first. Each batch's memory is set aside once and reused from batch to
// batch, so converting allocates nothing per line. Short of memory or of
// threads, it holds fewer batches: one is enough to convert every line.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "convert/BatchWorkers.h"
#include "convert/LineBatch.h"
#include "convert/SystemCalls.h"

class BatchPipeline {
 public:
  // Lines are gathered into batches of about this many bytes: a few
  // thousand typical amounts, a few milliseconds of work against a few
  // microseconds to hand the batch over.
  static constexpr std::size_t BatchBytes = 64 * 1024;
  // Room for a batch's results and for its messages. Typical amounts give
  // results about as long as their lines; a refused line's message takes
  // some 70 bytes. Lines that do not fit wait until the results before
  // them are written.
  static constexpr std::size_t ResultsBytes = 2 * BatchBytes;
  static constexpr std::size_t MessagesBytes = 2 * BatchBytes;

  // Writes results and messages in order; false when the run stops there
  // (--strict, or output that failed).
  using Delivery = std::function<bool(const ConvertedLines& converted)>;

  // `processors`: the cores to convert on; one alone converts on the
  // calling thread. `maxLineLength`: the longest line Add is given. Sets
  // aside one batch, then starts the workers; the other batches are set
  // aside as they are needed, as far as memory allows. Throws
  // std::bad_alloc when even the first batch cannot be had.
  BatchPipeline(const ConversionSettings& settings, const SystemCalls& system,
                std::size_t processors, std::size_t maxLineLength, Delivery deliver);
  BatchPipeline(const BatchPipeline&) = delete;
  BatchPipeline& operator=(const BatchPipeline&) = delete;

  // The next lines of the input, each ended by LF but the input's last.
  // A batch that could not be converted has its failure thrown again here
  // or from Drain, once every batch before it was delivered; the pipeline
  // stops then.
  void Add(std::string_view lines);
  // The next line of the input was too long to be read.
  void AddTooLongLine(std::size_t maxLineLength);
  // Converts and delivers everything added so far.
  void Drain();
  // Whether delivery has stopped: what is added from now on is dropped.
  bool Stopped() const { return stopped_; }

 private:
  Batch& Filling() { return *batches_[(oldest_ + inFlight_) % batches_.size()]; }
  std::unique_ptr<Batch> NewBatch() const;
  bool AddBatch();
  void Submit();
  void DeliverOldest();

  ConversionSettings settings_;
  const SystemCalls& system_;
  Delivery deliver_;
  std::size_t linesBytes_;
  std::size_t maxInFlight_ = 0;
  // The batches in a ring: from oldest_, inFlight_ submitted ones, then the
  // one being filled. Declared before the workers, which use them until
  // they stop.
  std::vector<std::unique_ptr<Batch>> batches_;
  std::size_t oldest_ = 0;
  std::size_t inFlight_ = 0;
  std::size_t nextLine_ = 1;
  bool stopped_ = false;
  BatchWorkers workers_;
};
