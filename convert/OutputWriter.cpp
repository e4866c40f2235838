#include "convert/OutputWriter.h"

#include <unistd.h>

#include <cerrno>

OutputWriter::OutputWriter(int fd) : fd_(fd) { pending_.reserve(BlockSize); }

bool OutputWriter::Write(std::string_view text) {
  if (pending_.size() + text.size() > BlockSize) {
    Flush();
  }
  if (text.size() >= BlockSize) {  // a batch's results: no need to copy them first
    WriteNow(text);
  } else {
    pending_ += text;
  }
  return !failed_;
}

bool OutputWriter::Flush() {
  WriteNow(pending_);
  pending_.clear();
  return !failed_;
}

// After a failure nothing more is written: the run is ending.
void OutputWriter::WriteNow(std::string_view text) {
  if (!failed_ && !WriteAll(fd_, text)) {
    failed_ = true;
    error_ = errno;
  }
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}
