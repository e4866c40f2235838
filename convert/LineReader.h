#pragma once
// Lines from a file descriptor, read in large blocks into one buffer of fixed
// size, so that memory stays the same whatever the size of the input.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

class LineReader {
 public:
  // The longest line handed out, line end aside. An amount the window takes
  // has at most 11 characters; a line this long is no amount anyone types.
  static constexpr std::size_t DefaultMaxLineLength = 64 * 1024;

  enum class Status {
    Line,     // `line` holds the next line
    TooLong,  // the next line was longer than the maximum and was skipped
    End,      // no more input
    Error,    // reading failed; errno tells why
  };

  // `beforeRead` runs before each read from `fd`, which may block: the
  // caller writes out what it holds, so nothing waits in a buffer while the
  // program waits for input.
  LineReader(int fd, std::function<void()> beforeRead,
             std::size_t maxLineLength = DefaultMaxLineLength);

  // The next line without its line end: LF, or CR LF; a CR that ends the
  // input is a line end as well. A last line without a line end is a line.
  // `line` stays valid until the next call.
  //   "1\n2\r\n3"    -> "1", "2", "3", End
  //   "1\n\n"        -> "1", "", End
  //   ""             -> End
  Status Next(std::string_view& line);

  // Every complete line already in the buffer at once, each with its line
  // end as read (LF, or CR LF), so that a caller who splits them itself
  // need not take them one by one; false when no complete line is there.
  // `lines` stays valid until the next call.
  //   input "1\n2\r\n3": Next -> "1" (reading it all), TakeCompleteLines ->
  //   "2\r\n", TakeCompleteLines -> false, Next -> "3"
  bool TakeCompleteLines(std::string_view& lines);

 private:
  bool FindLine(std::string_view& line);
  bool SkipRestOfLongLine();
  bool Fill();
  void Compact();

  int fd_;
  std::function<void()> beforeRead_;
  std::size_t maxLineLength_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;    // start of the unread data
  std::size_t end_ = 0;      // end of the data read
  std::size_t scanned_ = 0;  // no LF in [begin_, scanned_)
  bool skipping_ = false;    // inside a line that was too long
  bool atEnd_ = false;
};
