/*
 * Checks how an exception raised in a handler becomes the text of an error box. One function runs
 * the handler and returns the message, or nothing when it succeeds; the other settles the closing
 * full stop.
 */
#include "form/HandlerFailure.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Errors.h"

namespace {

// The last byte is compared as an unsigned value: 0xE9 counts as 233, above the full stop's 46,
// even where char is signed.
TEST(ErrorBoxTextTest, AppendsAFullStopAfterACharacterAboveTheFullStop) {
  // clang-format off
  const struct {
    std::string message;
    std::string text;
  } cases[] = {
    {"'abc' n'est pas une valeur en virgule flottante correcte",
     "'abc' n'est pas une valeur en virgule flottante correcte."},
    {"D\xE9" "bordement en virgule flottante", "D\xE9" "bordement en virgule flottante."},
    // an accented last letter is above 46 too
    {"fini \xE9",   "fini \xE9."},
    {"2",           "2."},
    {"a:",          "a:."},
    {"ok?",         "ok?."},
    // '.' itself and everything below it get none
    {"fin.",        "fin."},
    {"Houla !",     "Houla !"},
    {"'x'",         "'x'"},
    {"a-",          "a-"},
    {"a,",          "a,"},
    {"a)",          "a)"},
    {"a ",          "a "},
    {"",            ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(ErrorBoxText(c.message), c.text);
  }
}

TEST(FailureOfTest, GivesTheMessageOfWhatTheHandlerRaised) {
  EXPECT_EQ(FailureOf([] {}), std::nullopt);
  EXPECT_EQ(FailureOf([] { throw EConvertError("abc"); }),
            "'abc' n'est pas une valeur en virgule flottante correcte");
  // The literal is split because "b" is a hex digit and would be read into the \xE9 escape.
  EXPECT_EQ(FailureOf([] { throw EOverflow(); }),
            "D\xE9"
            "bordement en virgule flottante");
  EXPECT_EQ(FailureOf([] { throw std::runtime_error("other"); }), "other");
  // A thrown int carries no message, so a fixed one stands in.
  EXPECT_EQ(FailureOf([] { throw 42; }), UnknownFailureMessage);
}

TEST(FailureOfTest, QuotesAnUnreadableTextWholePastANulByte) {
  // The length of 3 keeps the NUL, and the split stops "\0" and "2" from joining into one octal
  // escape.
  const std::string text(
      "1\0"
      "2",
      3);
  const std::optional<std::string> failure = FailureOf([&text] { throw EConvertError(text); });
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find(text), std::string::npos);
}

}  // namespace
