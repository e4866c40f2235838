#pragma once
// Output gathered into large writes. Where someone waits for each result (a
// terminal), the caller flushes after each line.

#include <cstddef>
#include <string>
#include <string_view>

class OutputWriter {
 public:
  // Gathered text is written once it reaches this size.
  static constexpr std::size_t BlockSize = 64 * 1024;

  explicit OutputWriter(int fd);
  OutputWriter(const OutputWriter&) = delete;
  OutputWriter& operator=(const OutputWriter&) = delete;

  // Gathers `text`, writing what is gathered once the block is full. False
  // once writing has failed.
  bool Write(std::string_view text);
  // Writes everything gathered. False once writing has failed.
  bool Flush();
  // The errno of the first failed write.
  int Error() const { return error_; }

 private:
  void WriteNow(std::string_view text);

  int fd_;
  bool failed_ = false;
  int error_ = 0;
  std::string pending_;
};

// Writes all of `text` to `fd`, resuming after partial writes and signals.
bool WriteAll(int fd, std::string_view text);
