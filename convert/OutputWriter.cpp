#include "convert/OutputWriter.h"

#include <cerrno>

OutputWriter::OutputWriter(const SystemCalls& system, int fd) : system_(system), fd_(fd) {
  system_.beforeAllocation(BlockSize);
  pending_.reserve(BlockSize);
}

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
  if (!failed_ && !WriteAll(system_, fd_, text)) {
    failed_ = true;
    error_ = errno;
  }
}

bool WriteAll(const SystemCalls& system, int fd, std::string_view text) {
  while (!text.empty()) {
    const long written = system.write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      if (written == 0) {
        errno = EIO;  // nothing written and no error: the write cannot go on
      }
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}
