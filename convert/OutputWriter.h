#pragma once
// Output gathered into large writes. Where someone waits for each result (a
// terminal), the caller flushes after each block of input.

#include <cstddef>
#include <string>
#include <string_view>

#include "convert/SystemCalls.h"

class OutputWriter {
 public:
  // Gathered text is written once it reaches this size.
  static constexpr std::size_t BlockSize = 64 * 1024;

  OutputWriter(const SystemCalls& system, int fd);
  OutputWriter(const OutputWriter&) = delete;
  OutputWriter& operator=(const OutputWriter&) = delete;

  // Gathers `text`, writing what is gathered once the block is full. False
  // once writing has failed.
  bool Write(std::string_view text);
  // Writes everything gathered. False once writing has failed.
  bool Flush();
  // Whether writing has failed.
  bool HasFailed() const { return failed_; }
  // The errno of the first failed write.
  int Error() const { return error_; }

 private:
  void WriteNow(std::string_view text);

  const SystemCalls& system_;
  int fd_;
  bool failed_ = false;
  int error_ = 0;
  std::string pending_;
};

// Writes all of `text` to `fd`, resuming after partial writes and signals;
// false, with errno set, when writing fails.
bool WriteAll(const SystemCalls& system, int fd, std::string_view text);
