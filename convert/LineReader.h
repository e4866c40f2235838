#pragma once
// Lines from a file descriptor, handed out in blocks of complete lines from
// one buffer of fixed size, so that memory stays the same whatever the size
// of the input.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "convert/SystemCalls.h"

class LineReader {
 public:
  // The longest line handed out, line end aside. An amount the window takes
  // has at most 11 characters; a line this long is no amount anyone types.
  static constexpr std::size_t DefaultMaxLineLength = 64 * 1024;

  enum class Status {
    Lines,    // `lines` holds the next lines
    TooLong,  // the next line was longer than the maximum and was skipped
    End,      // no more input
    Error,    // reading failed; Error() tells why
  };

  // `beforeRead` runs before each read from `fd`, which may block: the
  // caller writes out what it holds, so nothing waits in a buffer while the
  // program waits for input.
  LineReader(int fd, const SystemCalls& system, std::function<void()> beforeRead,
             std::size_t maxLineLength = DefaultMaxLineLength);

  // The next lines: one or more complete lines, each with its line end as
  // read (LF, or CR LF), none longer than the maximum; or, at the end of the
  // input, the last line, which has no LF (a CR that ends it is its line
  // end). `lines` stays valid until the next call.
  //   "1\n2\r\n3"  -> Lines "1\n2\r\n", Lines "3", End (when read at once)
  //   "1\n" + a line too long + "\n2\n" -> Lines "1\n", TooLong, Lines "2\n", End
  Status Next(std::string_view& lines);

  // The errno of the failed read.
  int Error() const { return error_; }

 private:
  bool TakeCompleteLines(std::string_view& lines);
  void TakeLastLine(std::string_view& lines);
  std::size_t FirstTooLongLine(std::size_t begin, std::size_t end) const;
  bool IsTooLong(std::size_t begin, std::size_t end) const;
  bool SkipRestOfLongLine();
  bool Fill();
  void Compact();

  int fd_;
  const SystemCalls& system_;
  std::function<void()> beforeRead_;
  std::size_t maxLineLength_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;    // start of the unread data
  std::size_t end_ = 0;      // end of the data read
  std::size_t scanned_ = 0;  // no LF in [begin_, scanned_)
  bool skipping_ = false;    // inside a line that was too long
  bool atEnd_ = false;
  int error_ = 0;
};
