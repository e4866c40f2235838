#include "convert/LineReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// A line without its CR, when the CR ends it.
std::string_view WithoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  return line;
}

}  // namespace

// Room for two longest lines with their CR LF: after moving a partial line to
// the front, every read still has at least a longest line's worth of room.
LineReader::LineReader(int fd, std::function<void()> beforeRead, std::size_t maxLineLength)
    : fd_(fd),
      beforeRead_(std::move(beforeRead)),
      maxLineLength_(maxLineLength),
      buffer_(2 * (maxLineLength + 2)) {}

LineReader::Status LineReader::Next(std::string_view& line) {
  while (true) {
    if (skipping_) {
      if (SkipRestOfLongLine()) {
        return Status::TooLong;
      }
    } else if (FindLine(line)) {
      return line.size() > maxLineLength_ ? Status::TooLong : Status::Line;
    } else if (end_ - begin_ > maxLineLength_ + 1) {  // no LF even after a CR's room
      skipping_ = true;
      continue;
    } else if (atEnd_) {
      if (begin_ == end_) {
        return Status::End;
      }
      line = WithoutCarriageReturn(std::string_view(buffer_.data() + begin_, end_ - begin_));
      begin_ = scanned_ = end_;
      return line.size() > maxLineLength_ ? Status::TooLong : Status::Line;
    }
    if (!Fill()) {
      return Status::Error;
    }
  }
}

bool LineReader::TakeCompleteLines(std::string_view& lines) {
  if (skipping_) {
    return false;
  }
  // The last LF, searched from the end: only a partial line lies behind it.
  // Before scanned_ there is none.
  std::size_t linesEnd = end_;
  while (linesEnd > scanned_ && buffer_[linesEnd - 1] != '\n') {
    --linesEnd;
  }
  if (linesEnd == scanned_) {
    scanned_ = end_;
    return false;
  }
  lines = std::string_view(buffer_.data() + begin_, linesEnd - begin_);
  begin_ = scanned_ = linesEnd;
  return true;
}

bool LineReader::FindLine(std::string_view& line) {
  const void* found = std::memchr(buffer_.data() + scanned_, '\n', end_ - scanned_);
  if (found == nullptr) {
    scanned_ = end_;
    return false;
  }
  const auto lineEnd = static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data());
  line = WithoutCarriageReturn(std::string_view(buffer_.data() + begin_, lineEnd - begin_));
  begin_ = scanned_ = lineEnd + 1;
  return true;
}

// Drops what is read of the long line; true once its end is reached.
bool LineReader::SkipRestOfLongLine() {
  const void* found = std::memchr(buffer_.data() + begin_, '\n', end_ - begin_);
  if (found != nullptr) {
    begin_ = scanned_ =
        static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data()) + 1;
    skipping_ = false;
    return true;
  }
  begin_ = scanned_ = end_;
  if (atEnd_) {
    skipping_ = false;
    return true;
  }
  return false;
}

// Reads what fits behind the data; false when reading fails.
bool LineReader::Fill() {
  Compact();
  beforeRead_();
  while (true) {
    const ssize_t count = read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      return false;
    }
    atEnd_ = count == 0;
    end_ += static_cast<std::size_t>(count);
    return true;
  }
}

// Moves the partial line to the front when the room behind it runs short.
void LineReader::Compact() {
  if (begin_ == end_) {
    begin_ = end_ = scanned_ = 0;
    return;
  }
  if (buffer_.size() - end_ >= maxLineLength_ + 2) {
    return;
  }
  std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
  end_ -= begin_;
  scanned_ -= begin_;
  begin_ = 0;
}
