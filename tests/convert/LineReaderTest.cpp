#include "convert/LineReader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/convert/TemporaryFile.h"

namespace {

// Every line the reader hands out, split out of its blocks as the converter
// splits them: "<too long>" for a line skipped, "<error>" when reading fails,
// and "<no LF>" after a line without LF that is not the input's last.
std::vector<std::string> ReadAll(int fd, std::size_t maxLineLength, const SystemCalls& system,
                                 int* reads = nullptr) {
  LineReader reader(
      fd, system,
      [reads] {
        if (reads != nullptr) ++*reads;
      },
      maxLineLength);
  std::vector<std::string> lines;
  std::string_view block;
  bool lastLineGiven = false;
  while (true) {
    const LineReader::Status status = reader.Next(block);
    if (status == LineReader::Status::End) {
      return lines;
    }
    if (lastLineGiven) {
      lines.emplace_back("<no LF>");
    }
    if (status == LineReader::Status::Error) {
      lines.emplace_back("<error>");
      return lines;
    }
    if (status == LineReader::Status::TooLong) {
      lines.emplace_back("<too long>");
      continue;
    }
    EXPECT_FALSE(block.empty());
    while (!block.empty()) {
      const std::size_t lineFeed = block.find('\n');
      std::string_view line = block.substr(0, lineFeed);
      lastLineGiven = lineFeed == std::string_view::npos;
      block.remove_prefix(lastLineGiven ? block.size() : lineFeed + 1);
      if (line.ends_with('\r')) {
        line.remove_suffix(1);
      }
      lines.emplace_back(line);
    }
  }
}

std::vector<std::string> ReadAll(int fd, std::size_t maxLineLength, int* reads = nullptr) {
  return ReadAll(fd, maxLineLength, PlatformSystemCalls(), reads);
}

using Lines = std::vector<std::string>;

// An input and what the reader hands out for it.
struct ReadCase {
  const char* name;
  std::string input;
  Lines lines;
};

TEST(LineReaderTest, SplitsAtLfAndCrLf) {
  const ReadCase cases[] = {
      {"nothing", "", {}},
      {"one line without line end", "100", {"100"}},
      {"one line", "100\n", {"100"}},
      {"LF and CR LF", "1\n2\r\n3", {"1", "2", "3"}},
      {"empty lines kept", "\n\r\n1\n\n", {"", "", "1", ""}},
      {"CR at the end of the input", "1\r", {"1"}},
      {"lone CR inside stays", "1\r2\n", {"1\r2"}},
      {"only one CR is a line end", "1\r\r\n", {"1\r"}},
      {"NUL is a byte like another",
       std::string("1\0"
                   "2\n",
                   4),
       {std::string("1\0"
                    "2",
                    3)}},
  };
  for (const auto& c : cases) {
    for (const std::size_t maxLineLength : {std::size_t{4}, LineReader::DefaultMaxLineLength}) {
      SCOPED_TRACE(std::string(c.name) + ", longest line " + std::to_string(maxLineLength));
      const TemporaryFile file(c.input);
      EXPECT_EQ(ReadAll(file.Fd(), maxLineLength), c.lines);
    }
  }
}

TEST(LineReaderTest, SkipsLinesAboveTheLongestAndGoesOn) {
  const ReadCase cases[] = {
      {"longest line fits", "12345678\n1\n", {"12345678", "1"}},
      {"longest line with CR LF", "12345678\r\n1\n", {"12345678", "1"}},
      {"longest line at the end", "12345678", {"12345678"}},
      {"one byte more", "123456789\n1\n", {"<too long>", "1"}},
      {"much longer", std::string(100, '7') + "\n2\n", {"<too long>", "2"}},
      {"too long at the end", "1\n" + std::string(100, '7'), {"1", "<too long>"}},
      {"longest line with CR at the end", "1\n12345678\r", {"1", "12345678"}},
      {"one byte more with CR LF", "123456789\r\n1\n", {"<too long>", "1"}},
      {"too long between short lines",
       "1\n2\n123456789\n3\n12345678\r\n4\n",
       {"1", "2", "<too long>", "3", "12345678", "4"}},
      {"CR inside a line one byte too long", "1234567\r9\n1\n", {"<too long>", "1"}},
      {"too long twice",
       std::string(30, '7') + "\n" + std::string(30, '8') + "\n",
       {"<too long>", "<too long>"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TemporaryFile file(c.input);
    EXPECT_EQ(ReadAll(file.Fd(), 8), c.lines);
  }
}

// Many lines of every length up to the longest, so that lines are cut by
// every read and moved to the front of the buffer at every offset.
TEST(LineReaderTest, LinesAcrossReadsComeOutWhole) {
  std::vector<std::string> expected;
  std::string input;
  for (int i = 0; i < 5000; ++i) {
    std::string line(static_cast<std::size_t>(i * 7 % 12), static_cast<char>('a' + i % 26));
    input += line + (i % 3 == 0 ? "\r\n" : "\n");
    expected.push_back(std::move(line));
  }
  for (const std::size_t maxLineLength : {std::size_t{11}, std::size_t{13}, std::size_t{64}}) {
    SCOPED_TRACE(maxLineLength);
    const TemporaryFile file(input);
    EXPECT_EQ(ReadAll(file.Fd(), maxLineLength), expected);
  }
}

// Complete lines come out in blocks, with their line ends as read; the
// input's last line, without LF, on its own at the end.
TEST(LineReaderTest, HandsOutBlocksOfCompleteLines) {
  const TemporaryFile file("1\n2\r\n\n34\r\r\n5");
  const SystemCalls system = PlatformSystemCalls();
  LineReader reader(file.Fd(), system, [] {});
  std::string_view block;
  ASSERT_EQ(reader.Next(block), LineReader::Status::Lines);
  EXPECT_EQ(block, "1\n2\r\n\n34\r\r\n");
  ASSERT_EQ(reader.Next(block), LineReader::Status::Lines);
  EXPECT_EQ(block, "5");
  EXPECT_EQ(reader.Next(block), LineReader::Status::End);
}

// Reads that give a few bytes at a time, or are interrupted by a signal
// before they give anything, change nothing in the lines.
TEST(LineReaderTest, ShortAndInterruptedReadsGiveTheSameLines) {
  std::vector<std::string> expected;
  std::string input;
  for (int i = 0; i < 300; ++i) {
    std::string line(static_cast<std::size_t>(i % 11), static_cast<char>('a' + i % 26));
    input += line + (i % 4 == 0 ? "\r\n" : "\n");
    expected.push_back(i % 11 > 8 ? "<too long>" : line);
  }
  for (const long chunk : {1L, 2L, 3L, 7L}) {
    SCOPED_TRACE(chunk);
    SystemCalls system = PlatformSystemCalls();
    int calls = 0;
    system.read = [&calls, chunk](int fd, char* data, std::size_t size) -> long {
      if (++calls % 3 == 0) {
        errno = EINTR;
        return -1;
      }
      return read(fd, data, IoCount(std::min(size, static_cast<std::size_t>(chunk))));
    };
    const TemporaryFile file(input);
    EXPECT_EQ(ReadAll(file.Fd(), 8, system), expected);
  }
}

TEST(LineReaderTest, CallsBackBeforeEveryRead) {
  const TemporaryFile file("1\n2\n");
  int reads = 0;
  ReadAll(file.Fd(), 4, &reads);
  EXPECT_EQ(reads, 2);  // the data, then the end
}

// The error is the read's own, whatever changes errno afterwards (the
// caller writes out what it holds before it reports the failure).
TEST(LineReaderTest, ReportsAFailedReadWithItsOwnError) {
#ifdef _WIN32
  const int writeOnly = open("NUL", O_WRONLY);
#else
  const int writeOnly = open("/dev/null", O_WRONLY);
#endif
  ASSERT_GE(writeOnly, 0);
  const SystemCalls system = PlatformSystemCalls();
  LineReader reader(writeOnly, system, [] {});
  std::string_view block;
  EXPECT_EQ(reader.Next(block), LineReader::Status::Error);
  errno = ENOSPC;
  EXPECT_EQ(reader.Error(), EBADF);
  EXPECT_EQ(reader.Next(block), LineReader::Status::Error);  // and it stays failed
  close(writeOnly);
}

}  // namespace
