#include "convert/LineReader.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// The last LF in [data, data + size), or null. Searched from the end, it is
// found within a line's length of it.
const char* LastLineFeed(const char* data, std::size_t size) {
  const std::size_t found = std::string_view(data, size).rfind('\n');
  return found == std::string_view::npos ? nullptr : data + found;
}

// Room for two longest lines with their CR LF: after moving a partial line to
// the front, every read still has at least a longest line's worth of room.
std::vector<char> ReadBuffer(const SystemCalls& system, std::size_t maxLineLength) {
  const std::size_t bytes = 2 * (maxLineLength + 2);
  system.beforeAllocation(bytes);
  return std::vector<char>(bytes);
}

}  // namespace

LineReader::LineReader(int fd, const SystemCalls& system, std::function<void()> beforeRead,
                       std::size_t maxLineLength)
    : fd_(fd),
      system_(system),
      beforeRead_(std::move(beforeRead)),
      maxLineLength_(maxLineLength),
      buffer_(ReadBuffer(system, maxLineLength)) {}

LineReader::Status LineReader::Next(std::string_view& lines) {
  while (error_ == 0) {
    if (skipping_) {
      if (SkipRestOfLongLine()) {
        return Status::TooLong;
      }
    } else if (TakeCompleteLines(lines)) {
      return Status::Lines;
    } else if (skipping_) {
      continue;  // the first line was too long
    } else if (IsTooLong(begin_, end_)) {
      skipping_ = true;  // no LF read yet, and none can save the line now
      continue;
    } else if (atEnd_) {
      if (begin_ == end_) {
        return Status::End;
      }
      TakeLastLine(lines);
      return Status::Lines;
    }
    if (!Fill()) {
      break;
    }
  }
  return Status::Error;
}

// The complete lines up to the last LF, or up to the first line that is too
// long; when that line comes first, it is skipped and `lines` left empty, so
// false with skipping_ set. False when no LF was read.
bool LineReader::TakeCompleteLines(std::string_view& lines) {
  const char* lastLineFeed = LastLineFeed(buffer_.data() + scanned_, end_ - scanned_);
  if (lastLineFeed == nullptr) {
    scanned_ = end_;
    return false;
  }
  const auto linesEnd = static_cast<std::size_t>(lastLineFeed - buffer_.data()) + 1;
  const std::size_t goodEnd = FirstTooLongLine(begin_, linesEnd);
  if (goodEnd == begin_) {
    skipping_ = true;
    return false;
  }
  lines = std::string_view(buffer_.data() + begin_, goodEnd - begin_);
  begin_ = scanned_ = goodEnd;
  return true;
}

// What is left at the end of the input: one line without LF.
void LineReader::TakeLastLine(std::string_view& lines) {
  lines = std::string_view(buffer_.data() + begin_, end_ - begin_);
  begin_ = scanned_ = end_;
}

// The start of the first line in [begin, end), which ends with LF, that is
// longer than the maximum, or `end`. Only a stretch of more than a longest
// line's worth of bytes without LF can hold one, so the search looks for the
// last LF of each such stretch instead of visiting every line.
std::size_t LineReader::FirstTooLongLine(std::size_t begin, std::size_t end) const {
  std::size_t line = begin;
  while (end - line >= maxLineLength_ + 2) {
    const char* lineFeed = LastLineFeed(buffer_.data() + line, maxLineLength_ + 1);
    if (lineFeed != nullptr) {
      line = static_cast<std::size_t>(lineFeed - buffer_.data()) + 1;
    } else if (!IsTooLong(line, line + maxLineLength_ + 2)) {
      line += maxLineLength_ + 2;  // a longest line and its CR LF
    } else {
      return line;
    }
  }
  return end;
}

// Whether the line that starts at `begin`, of which [begin, end) holds at
// most its LF and nothing after it, is longer than the maximum without its
// line end: a CR before the LF, or at the end of the input, is no part of it.
bool LineReader::IsTooLong(std::size_t begin, std::size_t end) const {
  std::size_t length = end - begin;
  if (length > 0 && buffer_[end - 1] == '\n') {
    --length;
  }
  if (length == maxLineLength_ + 1 && buffer_[begin + maxLineLength_] == '\r') {
    --length;
  }
  return length > maxLineLength_;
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

// Reads what fits behind the data; false when reading fails, with its errno
// kept before anything else can change it.
bool LineReader::Fill() {
  Compact();
  beforeRead_();
  while (true) {
    const long count = system_.read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      error_ = errno != 0 ? errno : EIO;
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
