#include "convert/BatchWorkers.h"

#include <system_error>
#include <utility>

BatchWorkers::BatchWorkers(std::size_t threads, std::size_t queueRoom, const SystemCalls& system,
                           const ConversionSettings& settings)
    : system_(system), settings_(settings), waiting_(queueRoom) {
  threads_.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i) {
    try {
      threads_.push_back(system_.startThread([this] { Work(); }));
    } catch (const std::system_error&) {
      break;  // the calling thread converts what the workers do not
    }
  }
}

BatchWorkers::~BatchWorkers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  workToDo_.notify_all();
  for (std::thread& thread : threads_) {
    thread.join();
  }
}

void BatchWorkers::Submit(Batch& batch) {
  {
    const std::lock_guard lock(mutex_);
    batch.state = Batch::State::Waiting;
    waiting_[(firstWaiting_ + waitingCount_) % waiting_.size()] = &batch;
    ++waitingCount_;
  }
  workToDo_.notify_one();
}

void BatchWorkers::Complete(Batch& batch) {
  std::unique_lock lock(mutex_);
  if (batch.state == Batch::State::Waiting) {
    // Being the oldest, it is the first in the queue: take it up here.
    ConvertTaken(lock, TakeOldestWaiting());
    return;
  }
  workDone_.wait(lock, [&batch] { return batch.state == Batch::State::Converted; });
}

void BatchWorkers::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    workToDo_.wait(lock, [this] { return stopping_ || waitingCount_ > 0; });
    if (stopping_) {
      return;
    }
    ConvertTaken(lock, TakeOldestWaiting());
    workDone_.notify_all();
  }
}

// The first batch of the queue, taken off it. The lock is held.
Batch& BatchWorkers::TakeOldestWaiting() {
  Batch& batch = *waiting_[firstWaiting_];
  firstWaiting_ = (firstWaiting_ + 1) % waiting_.size();
  --waitingCount_;
  return batch;
}

// Converts a batch taken off the queue with the lock let go meanwhile, so
// that other batches can be queued and taken up.
void BatchWorkers::ConvertTaken(std::unique_lock<std::mutex>& lock, Batch& batch) {
  batch.state = Batch::State::Converting;
  lock.unlock();
  Convert(batch);
  lock.lock();
  batch.state = Batch::State::Converted;
}

// Whatever goes wrong stays with the batch, for the caller to report.
void BatchWorkers::Convert(Batch& batch) noexcept {
  try {
    ConvertLines(batch.rest, settings_, batch.converter, batch.converted, system_.beforeAllocation);
  } catch (...) {
    batch.failure = std::current_exception();
  }
}
