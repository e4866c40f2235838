#include "convert/OutputWriter.h"

#include <unistd.h>

#include <cerrno>

OutputWriter::OutputWriter(int fd, bool writeEachLine) : fd_(fd), writeEachLine_(writeEachLine) {
  pending_.reserve(BlockSize + 256);
}

bool OutputWriter::EndLine() {
  pending_ += '\n';
  if (writeEachLine_ || pending_.size() >= BlockSize) {
    return Flush();
  }
  return !failed_;
}

bool OutputWriter::Flush() {
  if (!failed_ && !pending_.empty()) {
    failed_ = !WriteAll(fd_, pending_.data(), pending_.size());
    error_ = failed_ ? errno : 0;
  }
  pending_.clear();
  return !failed_;
}

bool WriteAll(int fd, const char* text, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, text, size);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    text += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}
