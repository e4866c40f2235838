#pragma once
// A file of its own for one test: created with the given contents, open for
// reading from the start, removed afterwards.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

// Files are opened in binary mode: on Windows, text mode would turn each LF
// written into CR LF.
#ifndef O_BINARY
#define O_BINARY 0
#endif

// A byte count for read() and write(), which take an unsigned int on Windows;
// the tests move far less at a time.
inline unsigned IoCount(std::size_t size) {
  return static_cast<unsigned>(size < (1U << 20) ? size : (1U << 20));
}

class TemporaryFile {
 public:
  explicit TemporaryFile(std::string_view contents = {}) {
    std::string pattern = TemporaryFolder() + "/valcorin-convert-test-XXXXXX";
    const int writer = mkstemp(pattern.data());
#ifdef _WIN32
    _setmode(writer, O_BINARY);
#endif
    path_ = pattern;
    std::size_t written = 0;
    while (written < contents.size()) {
      const ssize_t count =
          write(writer, contents.data() + written, IoCount(contents.size() - written));
      if (count <= 0) {
        break;
      }
      written += static_cast<std::size_t>(count);
    }
    close(writer);
    fd_ = open(path_.c_str(), O_RDONLY | O_BINARY);
  }
  ~TemporaryFile() {
    close(fd_);
    unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Open for reading, from the start.
  int Fd() const { return fd_; }
  const std::string& Path() const { return path_; }

  // The whole file as it is now.
  std::string Contents() const {
    std::string contents;
    const int reader = open(path_.c_str(), O_RDONLY | O_BINARY);
    char block[4096];
    ssize_t count = 0;
    while ((count = read(reader, block, sizeof block)) > 0) {
      contents.append(block, static_cast<std::size_t>(count));
    }
    close(reader);
    return contents;
  }

 private:
  static std::string TemporaryFolder() {
#ifdef _WIN32
    const char* folder = std::getenv("TEMP");
    return folder != nullptr ? folder : ".";
#else
    return "/tmp";
#endif
  }

  std::string path_;
  int fd_ = -1;
};
