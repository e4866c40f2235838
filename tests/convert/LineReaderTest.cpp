#include "convert/LineReader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/convert/TemporaryFile.h"

namespace {

// Everything the reader hands out, one entry per call: the line, or
// "<too long>"; "<error>" when reading fails.
std::vector<std::string> ReadAll(int fd, std::size_t maxLineLength, int* reads = nullptr) {
  LineReader reader(
      fd,
      [reads] {
        if (reads != nullptr) ++*reads;
      },
      maxLineLength);
  std::vector<std::string> lines;
  std::string_view line;
  while (true) {
    const LineReader::Status status = reader.Next(line);
    if (status == LineReader::Status::End) {
      return lines;
    }
    if (status == LineReader::Status::Error) {
      lines.emplace_back("<error>");
      return lines;
    }
    lines.emplace_back(status == LineReader::Status::TooLong ? "<too long>" : std::string(line));
  }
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

// The batches take what the buffer holds of complete lines in one piece, line
// ends as read; the partial line behind them comes from Next.
TEST(LineReaderTest, HandsOverCompleteLinesWhole) {
  const TemporaryFile file("1\n2\r\n\n34\r\r\n5");
  LineReader reader(file.Fd(), [] {});
  std::string_view text;
  EXPECT_FALSE(reader.TakeCompleteLines(text));  // nothing read yet
  ASSERT_EQ(reader.Next(text), LineReader::Status::Line);
  EXPECT_EQ(text, "1");
  ASSERT_TRUE(reader.TakeCompleteLines(text));
  EXPECT_EQ(text, "2\r\n\n34\r\r\n");
  EXPECT_FALSE(reader.TakeCompleteLines(text));  // only the partial "5" is left
  ASSERT_EQ(reader.Next(text), LineReader::Status::Line);
  EXPECT_EQ(text, "5");
  EXPECT_EQ(reader.Next(text), LineReader::Status::End);
}

TEST(LineReaderTest, CallsBackBeforeEveryRead) {
  const TemporaryFile file("1\n2\n");
  int reads = 0;
  ReadAll(file.Fd(), 4, &reads);
  EXPECT_EQ(reads, 2);  // the data, then the end
}

TEST(LineReaderTest, ReportsAFailedRead) {
  const int writeOnly = open("/dev/null", O_WRONLY);
  ASSERT_GE(writeOnly, 0);
  EXPECT_EQ(ReadAll(writeOnly, 4), std::vector<std::string>{"<error>"});
  close(writeOnly);
}

}  // namespace
