#include "core/Windows1252.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>
#include <string>

namespace {

// The C library's own Windows-1252 decoder into UTF-8, an independent source
// for the code page: nothing when it holds the byte undefined.
std::optional<std::string> LibraryUtf8(unsigned char byte) {
  const iconv_t converter = iconv_open("UTF-8", "WINDOWS-1252");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    return std::nullopt;
  }
  char input[1] = {static_cast<char>(byte)};
  char output[8] = {};
  char* in = input;
  char* out = output;
  std::size_t inLeft = 1;
  std::size_t outLeft = sizeof output;
  const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1)) {
    return std::nullopt;
  }
  return std::string(output, sizeof output - outLeft);
}

std::string EveryByte() {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) {
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

bool IsUndefinedByte(int byte) {
  return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

TEST(Windows1252Test, WritesEveryByteInUtf8AsTheCodePageSays) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const std::string utf8 = Windows1252ToUtf8(std::string(1, static_cast<char>(byte)));
    const std::optional<std::string> expected = LibraryUtf8(static_cast<unsigned char>(byte));
    if (expected) {
      EXPECT_EQ(utf8, *expected);
    } else {
      // Undefined in the code page: the control character of the same value.
      EXPECT_TRUE(IsUndefinedByte(byte));
      EXPECT_EQ(utf8, std::string("\xC2") + static_cast<char>(byte));
    }
  }
}

TEST(Windows1252Test, EveryByteSurvivesTheRoundTripThroughUtf8) {
  const std::string bytes = EveryByte();
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(bytes)), bytes);
}

// Exactly 256 characters have a byte, each the one its byte decodes to;
// every other code point, surrogates included, has none.
TEST(Windows1252Test, HoldsExactlyTheCharactersOfItsBytes) {
  int held = 0;
  for (char32_t character = 0; character <= 0x10FFFF; ++character) {
    const std::optional<char> byte = Windows1252Byte(character);
    if (byte) {
      ++held;
      ASSERT_EQ(Windows1252Character(static_cast<unsigned char>(*byte)), character)
          << "U+" << std::hex << static_cast<unsigned>(character);
    }
  }
  EXPECT_EQ(held, 256);
}

// The expected bytes are what the window's own path gives for the same
// input: Qt's UTF-8 decoder, one replacement character per byte that begins
// no well-formed sequence, then one '?' per character the code page lacks.
TEST(Windows1252Test, ReadsUtf8TheWayTheWindowDoes) {
  // clang-format off
  const struct {
    const char* name;
    std::string utf8;
    std::string bytes;
  } cases[] = {
      {"ASCII",                    "-1,234.5E+3",            "-1,234.5E+3"},
      {"no-break space",           "1\xC2\xA0" "234",        "1\xA0" "234"},
      {"euro sign",                "5 \xE2\x82\xAC",         "5 \x80"},
      {"e acute",                  "\xC3\xA9",               "\xE9"},
      {"undefined byte's control", "\xC2\x81",               "\x81"},
      {"C1 control not in page",   "\xC2\x80",               "?"},
      {"narrow no-break space",    "1\xE2\x80\xAF" "000",    "1?000"},
      {"full-width digit",         "\xEF\xBC\x91",           "?"},
      {"emoji is one character",   "1\xF0\x9F\x92\xB6",      "1?"},
      {"noncharacter U+FFFE",      "\xEF\xBF\xBE",           "?"},
      {"byte order mark",          "\xEF\xBB\xBF" "1",       "?1"},
      {"NUL and line breaks kept", std::string("\0\r\n", 3), std::string("\0\r\n", 3)},
      {"stray continuation byte",  "a\x80" "b",              "a?b"},
      {"lead byte at the end",     "a\xC3",                  "a?"},
      {"cut short before ASCII",   "a\xE2\x82" "b",          "a??b"},
      {"four-byte cut short",      "a\xF0\x9F\x92" "b",      "a???b"},
      {"cut short by a lead byte", "\xE2\xC3\xA9",           "?\xE9"},
      {"ASCII inside a sequence",  "a\xE2\x28\xA1" "b",      "a?(?b"},
      {"overlong slash",           "a\xC0\xAF" "b",          "a??b"},
      {"overlong three bytes",     "\xE0\x80\x80",           "???"},
      {"overlong four bytes",      "\xF0\x80\x80\x80",       "????"},
      {"surrogate half",           "\xED\xA0\x80",           "???"},
      {"above U+10FFFF",           "\xF4\x90\x80\x80",       "????"},
      {"five-byte form",           "\xF8\x88\x80\x80\x80",   "?????"},
      {"bytes FF FE",              "\xFF\xFE",               "??"},
      // U+D7FF, just below the surrogates
      {"last valid three-byte",    "\xED\x9F\xBF",           "?"},
      // U+10FFFF
      {"last code point",          "\xF4\x8F\xBF\xBF",       "?"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes);
  }
}

TEST(Windows1252Test, AppendsToWhatIsThere) {
  std::string text = "x";
  AppendUtf8AsWindows1252("\xE2\x82\xAC", text);
  AppendWindows1252AsUtf8("\xE9", text);
  EXPECT_EQ(text, "x\x80\xC3\xA9");
}

}  // namespace
