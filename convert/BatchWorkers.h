#pragma once
// Threads that convert batches of lines while the calling thread reads and
// writes. A batch no worker has taken up when the caller needs it is
// converted on the calling thread, so lines are converted whether or not any
// worker could start; a failure while converting (memory that runs out) is
// handed back with the batch, never lost in a thread.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "convert/LineBatch.h"
#include "convert/LineConverter.h"
#include "convert/SystemCalls.h"

// Lines to convert and, once converted, their results. Its texts keep their
// memory from one batch to the next. Where the results' room runs short,
// some lines are left for after these results are written.
struct Batch {
  enum class State { Filling, Waiting, Converting, Converted };

  explicit Batch(const ConversionSettings& settings)
      : converter(settings.direction, settings.grouping) {}

  std::string lines;  // complete lines with their line ends; the last may lack its LF
  std::size_t firstLine = 1;
  LinesToConvert rest;  // the part of `lines` not converted yet
  ConvertedLines converted;
  std::exception_ptr failure;  // why the batch could not be converted
  LineConverter converter;
  State state = State::Filling;
};

class BatchWorkers {
 public:
  // Starts `threads` workers, or as many as will start, with room in the
  // queue for `queueRoom` batches: the caller never has more submitted and
  // not yet completed at once.
  BatchWorkers(std::size_t threads, std::size_t queueRoom, const SystemCalls& system,
               const ConversionSettings& settings);
  // Stops the workers once they have finished the batch in hand.
  ~BatchWorkers();
  BatchWorkers(const BatchWorkers&) = delete;
  BatchWorkers& operator=(const BatchWorkers&) = delete;

  std::size_t Started() const { return threads_.size(); }

  // Queues `batch` for a worker. Batches are taken up in the order given.
  // At most `queueRoom` batches are under way (submitted and not completed),
  // this one included.
  void Submit(Batch& batch);
  // Returns once `batch`, the oldest batch submitted and not yet completed,
  // is converted (its failure, if any, in batch.failure).
  void Complete(Batch& batch);
  // Converts more of a completed `batch`, whose lines were not all
  // converted for want of room, here on the calling thread.
  void ConvertRest(Batch& batch) noexcept { Convert(batch); }

 private:
  void Work();
  Batch& TakeOldestWaiting();
  void ConvertTaken(std::unique_lock<std::mutex>& lock, Batch& batch);
  void Convert(Batch& batch) noexcept;

  const SystemCalls& system_;
  ConversionSettings settings_;
  std::mutex mutex_;
  std::condition_variable workToDo_;
  std::condition_variable workDone_;
  // The submitted batches no worker has taken up, oldest first: a ring, so
  // that queueing allocates nothing, with room for every batch under way.
  std::vector<Batch*> waiting_;
  std::size_t firstWaiting_ = 0;
  std::size_t waitingCount_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};
