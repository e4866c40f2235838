#pragma once
// Output lines gathered into large writes. Only when the output is a
// terminal, where someone waits for each result, is every line written at
// once.

#include <cstddef>
#include <string>

class OutputWriter {
 public:
  // Gathered text is written once it reaches this size.
  static constexpr std::size_t BlockSize = 64 * 1024;

  OutputWriter(int fd, bool writeEachLine);
  OutputWriter(const OutputWriter&) = delete;
  OutputWriter& operator=(const OutputWriter&) = delete;

  // The text of the current line: append to it, then end the line.
  std::string& Line() { return pending_; }
  // Ends the current line with LF and writes what is gathered when the block
  // is full or each line is to be written. False once writing has failed.
  bool EndLine();
  // Writes everything gathered. False once writing has failed.
  bool Flush();
  // The errno of the first failed write.
  int Error() const { return error_; }

 private:
  int fd_;
  bool writeEachLine_;
  bool failed_ = false;
  int error_ = 0;
  std::string pending_;
};

// Writes all of `text` to `fd`, resuming after partial writes and signals.
bool WriteAll(int fd, const char* text, std::size_t size);
