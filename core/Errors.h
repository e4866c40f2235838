#pragma once
// The two failures an amount can meet. Messages are Windows-1252 bytes, like
// every amount text, and are built in one place each so that their wording
// cannot drift between the places that raise them.

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

// A text that is no amount. The message quotes the whole text exactly as it
// was passed to ParseAmount, spaces and all:
//   "'abc' n'est pas une valeur en virgule flottante correcte"
// Makes the text at the end of `out`, from `textStart` on, into the message
// EConvertError gives for it, in place: reading many texts, a program can
// report the unreadable ones without allocating while `out` has room.
//   out "x: abc", QuoteAsConvertError(out, 3)
//     -> "x: 'abc' n'est pas une valeur en virgule flottante correcte"
void QuoteAsConvertError(std::string& out, std::size_t textStart);

class EConvertError : public std::exception {
 public:
  explicit EConvertError(std::string_view text);
  const char* what() const noexcept override { return message_.c_str(); }
  // The whole message, also when the text held a NUL byte that what() stops at.
  const std::string& Message() const noexcept { return message_; }

 private:
  std::string message_;
};

// A euros amount so far below zero that its value in francs is beyond the
// extended range: "Débordement en virgule flottante" (é is byte 0xE9).
class EOverflow : public std::exception {
 public:
  EOverflow() noexcept = default;
  const char* what() const noexcept override;
};
