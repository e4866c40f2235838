// Fuzzing the amount texts and both conversions.
//
// libFuzzer passes arbitrary bytes. Each input is read as an amount text
// under two decimal separators, its first ten bytes are taken as an extended
// value, every value found is written and read back, and the input is typed
// into a stand-alone row of each currency and converted. The properties that
// must hold for every input:
//   - ParseAmount returns a finite value or raises EConvertError with exactly
//     the message quoting the text as passed;
//   - FormatAmount writes every finite value, denormals and pseudo-denormals
//     included, in number or exponent form in at most 23 characters, and
//     any other encoding (infinities, NaNs, unnormals) as "INF", "-INF" or
//     "NAN";
//   - with a space or a no-break space as thousands separator, a written
//     value cleaned with Transforme reads back as a value that writes the
//     same text;
//   - the caller's floating-point environment (x87 control word and
//     exception flags, MXCSR) is the same after every call, whether it
//     returns or raises, and the results do not depend on it;
//   - a conversion raises only EConvertError, or EOverflow on the euros row;
//     it leaves the row's caption as it was, "?" with the refusal shown and
//     the entry selected, or a written amount; it refuses exactly the amounts
//     above its row's limit.
// A violation prints the property and what broke it and aborts; libFuzzer
// then reports a crash and saves the input.

#include <algorithm>
#include <array>
#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/AmountText.h"
#include "core/Conversion.h"
#include "core/ConversionRow.h"
#include "core/Errors.h"
#include "core/Extended.h"
#include "tests/SeparatorsGuard.h"
#include "tests/StandaloneRow.h"

namespace {

constexpr std::size_t LongestWrittenAmount = 23;
constexpr int Precision = 15;
constexpr char Space = ' ';
constexpr char NoBreakSpace = '\xA0';
// A caption no conversion ever writes, so that any change of it shows.
constexpr std::string_view PreviousCaption = "(previous)";
constexpr std::string_view UnknownResult = "?";
constexpr std::string_view OverflowMessage =
    "D\xE9"
    "bordement en virgule flottante";

// ---------------------------------------------------------------------------
// Reporting

// Printable ASCII as is, every other byte as \xNN.
std::string Escaped(std::string_view bytes) {
  std::string escaped;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '\\') {
      escaped += c;
    } else {
      std::array<char, 5> hex{};
      std::snprintf(hex.data(), hex.size(), "\\x%02X", byte);
      escaped += hex.data();
    }
  }
  return escaped;
}

// The ten bytes of an extended value, most significant first.
std::string Described(Extended value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%04X %016llX",
                static_cast<unsigned>(value.IsNegative() ? 0x8000 : 0) |
                    static_cast<unsigned>(value.BiasedExponent()),
                static_cast<unsigned long long>(value.Significand()));
  return text.data();
}

[[noreturn]] void Violation(std::string_view property, std::string_view detail) {
  std::fprintf(stderr, "\n*** Property violated: %.*s\n    %.*s\n\n",
               static_cast<int>(property.size()), property.data(), static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

std::string Quoted(std::string_view text) { return "'" + Escaped(text) + "'"; }

// ---------------------------------------------------------------------------
// Extended values

// Finite and an encoding the x87 takes as an operand: no infinity, NaN,
// pseudo-infinity, pseudo-NaN or unnormal (a non-zero exponent field without
// the integer bit), read off the bits independently of the type's own test.
bool IsFiniteExtended(Extended value) {
  return value.BiasedExponent() != 0x7FFF &&
         (value.BiasedExponent() == 0 || (value.Significand() >> 63) != 0);
}

bool SameBits(Extended a, Extended b) { return a.StoredBytes() == b.StoredBytes(); }

// The input's first ten bytes as an extended value, whatever they encode.
std::optional<Extended> ExtendedFromBytes(const std::uint8_t* data, std::size_t size) {
  std::array<unsigned char, 10> bytes{};
  if (size < bytes.size()) {
    return std::nullopt;
  }
  std::memcpy(bytes.data(), data, bytes.size());
  return Extended::FromStoredBytes(bytes);
}

// ---------------------------------------------------------------------------
// The caller's floating-point environment

// What the core must leave as it found it.
struct EnvironmentImage {
  std::uint16_t x87ControlWord;
  std::uint16_t x87ExceptionFlags;
  std::uint32_t mxcsr;

  bool operator==(const EnvironmentImage&) const = default;
};

constexpr std::uint16_t X87ExceptionFlagBits = 0x003F;

EnvironmentImage CurrentEnvironment() {
  fenv_t environment;
  fegetenv(&environment);
  return {environment.__control_word,
          static_cast<std::uint16_t>(environment.__status_word & X87ExceptionFlagBits),
          environment.__mxcsr};
}

std::string Described(const EnvironmentImage& image) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "x87 control %04X, x87 flags %02X, MXCSR %08X",
                image.x87ControlWord, image.x87ExceptionFlags, image.mxcsr);
  return text.data();
}

struct CallerEnvironment {
  const char* name;
  fenv_t environment;
};

// x87 control word of a caller that traps on invalid operation, division by
// zero and overflow (bits 0, 2, 3 clear) and keeps 64-bit precision and
// rounding to nearest; bit 12 is the old infinity control.
constexpr unsigned short TrappingControlWord = 0x1332;
// The flags such a caller's own arithmetic leaves raised: precision,
// underflow and denormal operand, all masked.
constexpr unsigned short SilentFlags = 0x0032;
// Every exception masked, 53-bit precision (bits 8-9 = 10), rounding towards
// zero (bits 10-11 = 11).
constexpr unsigned short CarelessControlWord = 0x0E7F;
constexpr unsigned int MxcsrInexactFlag = 0x0020;
// Every SSE flag raised and every exception masked, denormals read as zero
// and results flushed to zero, rounding towards zero.
constexpr unsigned int CarelessMxcsr = 0xFFFF;

// Three callers the core must serve alike: the C library's default; a caller
// whose arithmetic traps and has left silent flags raised; and a careless
// caller that left everything odd. glibc's fesetenv keeps bit 12 of the
// control word to itself; the comparisons start from what it did load.
std::array<CallerEnvironment, 3> MakeCallerEnvironments() {
  fenv_t standard;
  fegetenv(&standard);
  fenv_t trapping = standard;
  trapping.__control_word = TrappingControlWord;
  trapping.__status_word = static_cast<unsigned short>(standard.__status_word | SilentFlags);
  trapping.__mxcsr = standard.__mxcsr | MxcsrInexactFlag;
  fenv_t careless = standard;
  careless.__control_word = CarelessControlWord;
  careless.__status_word =
      static_cast<unsigned short>(standard.__status_word | X87ExceptionFlagBits);
  careless.__mxcsr = CarelessMxcsr;
  return {{{"default", standard}, {"trapping", trapping}, {"careless", careless}}};
}

const std::array<CallerEnvironment, 3>& CallerEnvironments() {
  static const std::array<CallerEnvironment, 3> environments = MakeCallerEnvironments();
  return environments;
}

// How a call ended. The message is the whole Message() of an EConvertError,
// what() of any other exception.
struct Outcome {
  enum class Kind { Returned, ConvertError, Overflow, OtherException };
  Kind kind = Kind::Returned;
  std::string message;
};

// Runs `call` in `caller`'s environment and checks that the environment comes
// back unchanged, whether the call returns or raises. The exception is caught
// here, before the check, rather than rethrown: under AddressSanitizer every
// throw costs a system call. The default environment is back afterwards, so
// the checks themselves run in it. `describeArgument` names the argument in a
// report; it only runs then.
template <typename Describe, typename Call>
Outcome RunIn(const CallerEnvironment& caller, std::string_view routine, Describe describeArgument,
              Call call) {
  Outcome outcome;
  fesetenv(&caller.environment);
  const EnvironmentImage before = CurrentEnvironment();
  try {
    call();
  } catch (const EConvertError& error) {
    outcome = {Outcome::Kind::ConvertError, error.Message()};
  } catch (const EOverflow& error) {
    outcome = {Outcome::Kind::Overflow, error.what()};
  } catch (const std::exception& error) {
    outcome = {Outcome::Kind::OtherException, error.what()};
  } catch (...) {
    outcome = {Outcome::Kind::OtherException, "(no std::exception)"};
  }
  const EnvironmentImage after = CurrentEnvironment();
  fesetenv(FE_DFL_ENV);
  if (!(after == before)) {
    Violation(std::string(routine) + " changed the caller's floating-point environment",
              "caller " + std::string(caller.name) + ", argument " + describeArgument() +
                  ": before " + Described(before) + ", after " + Described(after));
  }
  return outcome;
}

// ---------------------------------------------------------------------------
// Separators

struct Separators {
  char decimal;
  char thousands;
};

// The program's usual pair, and the decimal comma a settings change can bring.
constexpr std::array<Separators, 2> ReadingSeparators = {{{'.', ','}, {',', NoBreakSpace}}};
// Thousands separators that Transforme removes, so written texts read back.
constexpr std::array<Separators, 2> RoundTripSeparators = {{{'.', Space}, {',', NoBreakSpace}}};
constexpr std::array<Separators, 2> ConversionSeparators = {{{'.', ','}, {'.', Space}}};

// ---------------------------------------------------------------------------
// Written amounts

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// No text shows more than 15 significant digits: past the fifteenth, only
// zeros (the decimals of a large amount).
bool WithinPrecision(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) {
    return true;
  }
  const std::string_view significant = digits.substr(first);
  return significant.size() <= Precision ||
         significant.find_first_not_of('0', Precision) == std::string_view::npos;
}

// "1.5244901723741E19": one digit, optionally the decimal separator and more
// digits without a trailing zero, "E" and an exponent of 15 or more.
bool IsExponentForm(std::string_view body, char decimal) {
  const std::size_t e = body.find('E');
  if (e == std::string_view::npos) {
    return false;
  }
  const std::string_view mantissa = body.substr(0, e);
  const std::string_view exponent = body.substr(e + 1);
  if (!AllDigits(exponent) || exponent.front() == '0' ||
      (exponent.size() < 2 || (exponent.size() == 2 && exponent < "15"))) {
    return false;
  }
  if (mantissa.empty() || mantissa.front() < '1' || mantissa.front() > '9') {
    return false;
  }
  if (mantissa.size() == 1) {
    return true;
  }
  const std::string_view more = mantissa.substr(2);
  return mantissa[1] == decimal && AllDigits(more) && more.back() != '0' &&
         1 + more.size() <= Precision;
}

// "12,345.60": the integer part in groups of three (the leftmost of one to
// three digits, no leading zero but for "0" alone), the decimal separator,
// two decimals.
bool IsNumberForm(std::string_view body, char thousands, char decimal, std::string& digits) {
  if (body.size() < 4 || body[body.size() - 3] != decimal ||
      !AllDigits(body.substr(body.size() - 2))) {
    return false;
  }
  const std::string_view decimals = body.substr(body.size() - 2);
  std::string_view integer = body.substr(0, body.size() - 3);
  std::string groups;
  while (integer.size() > 3) {
    const std::string_view group = integer.substr(integer.size() - 3);
    if (integer[integer.size() - 4] != thousands || !AllDigits(group)) {
      return false;
    }
    groups.insert(0, group);
    integer.remove_suffix(4);
  }
  if (!AllDigits(integer) || (integer.front() == '0' && (integer.size() > 1 || !groups.empty()))) {
    return false;
  }
  digits = std::string(integer) + groups + std::string(decimals);
  return integer.size() + groups.size() <= Precision && WithinPrecision(digits);
}

// True for a text FormatAmount can write under these separators. A zero
// carries no sign.
bool IsWrittenAmount(std::string_view text, char thousands, char decimal) {
  if (text.size() > LongestWrittenAmount) {
    return false;
  }
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view body = negative ? text.substr(1) : text;
  if (IsExponentForm(body, decimal)) {
    return true;
  }
  std::string digits;
  if (!IsNumberForm(body, thousands, decimal, digits)) {
    return false;
  }
  return !negative || digits.find_first_not_of('0') != std::string::npos;
}

// ---------------------------------------------------------------------------
// Reading and writing, checked

std::string ConvertErrorMessage(std::string_view text) {
  return "'" + std::string(text) + "' n'est pas une valeur en virgule flottante correcte";
}

// The whole message, NUL bytes of the text included.
void CheckConvertErrorMessage(const Outcome& outcome, std::string_view text,
                              std::string_view routine) {
  if (outcome.message != ConvertErrorMessage(text)) {
    Violation(std::string(routine) + " raised EConvertError with another message",
              "text " + Quoted(text) + ": message " + Quoted(outcome.message));
  }
}

[[noreturn]] void UnexpectedException(std::string_view routine, const Outcome& outcome,
                                      std::string_view detail) {
  Violation(std::string(routine) + " raised an unexpected exception",
            std::string(detail) + ": " + Quoted(outcome.message));
}

// ParseAmount's value for `text` in one caller's environment, or nothing when
// it raised EConvertError with the message quoting `text`.
std::optional<Extended> ParseIn(const CallerEnvironment& caller, std::string_view text) {
  Extended value;
  const Outcome outcome = RunIn(
      caller, "ParseAmount", [text] { return Quoted(text); }, [&] { value = ParseAmount(text); });
  if (outcome.kind == Outcome::Kind::ConvertError) {
    CheckConvertErrorMessage(outcome, text, "ParseAmount");
    return std::nullopt;
  }
  if (outcome.kind != Outcome::Kind::Returned) {
    UnexpectedException("ParseAmount", outcome, "text " + Quoted(text));
  }
  if (!IsFiniteExtended(value)) {
    Violation("ParseAmount returned a value that is not finite",
              "text " + Quoted(text) + ": " + Described(value));
  }
  return value;
}

// ParseAmount in every caller's environment: all must agree to the bit.
std::optional<Extended> Read(std::string_view text) {
  const std::optional<Extended> value = ParseIn(CallerEnvironments().front(), text);
  for (const CallerEnvironment& caller : std::span(CallerEnvironments()).subspan(1)) {
    const std::optional<Extended> again = ParseIn(caller, text);
    if (again.has_value() != value.has_value() || (value && !SameBits(*value, *again))) {
      Violation("ParseAmount depends on the caller's floating-point environment",
                "text " + Quoted(text) + ", caller " + caller.name);
    }
  }
  return value;
}

std::string FormatIn(const CallerEnvironment& caller, Extended value) {
  std::string written;
  const Outcome outcome = RunIn(
      caller, "FormatAmount", [value] { return Described(value); },
      [&] { written = FormatAmount(value); });
  if (outcome.kind != Outcome::Kind::Returned) {
    UnexpectedException("FormatAmount", outcome, Described(value));
  }
  return written;
}

// FormatAmount in every caller's environment: all must agree, and the text
// must be a written amount of at most 23 characters, or for what is no
// amount one of the texts that say so.
std::string Write(Extended value) {
  const std::string written = FormatIn(CallerEnvironments().front(), value);
  for (const CallerEnvironment& caller : std::span(CallerEnvironments()).subspan(1)) {
    if (FormatIn(caller, value) != written) {
      Violation("FormatAmount depends on the caller's floating-point environment",
                Described(value) + ", caller " + caller.name);
    }
  }
  if (written.size() > LongestWrittenAmount) {
    Violation("FormatAmount wrote more than 23 characters",
              Described(value) + ": " + Quoted(written));
  }
  if (!IsFiniteExtended(value)) {
    if (written != "INF" && written != "-INF" && written != "NAN") {
      Violation("FormatAmount wrote what is no amount otherwise than INF, -INF or NAN",
                Described(value) + ": " + Quoted(written));
    }
  } else if (!IsWrittenAmount(written, ThousandSeparator, DecimalSeparator)) {
    Violation("FormatAmount wrote a text in neither number nor exponent form",
              Described(value) + ": " + Quoted(written));
  }
  return written;
}

// With a thousands separator that Transforme removes, writing, cleaning and
// reading again must come back to the same text.
void CheckRoundTrip(Extended value) {
  for (const Separators separators : RoundTripSeparators) {
    const SeparatorsGuard setting(separators.decimal, separators.thousands);
    const std::string written = Write(value);
    const std::string cleaned = Transforme(written);
    const std::optional<Extended> reread = Read(cleaned);
    if (!reread) {
      Violation("a written amount, cleaned, does not read back",
                Described(value) + ": written " + Quoted(written));
    }
    const std::string rewritten = Write(*reread);
    if (rewritten != written) {
      Violation("a written amount, cleaned and read back, writes another text",
                Described(value) + ": written " + Quoted(written) + ", read back as " +
                    Described(*reread) + ", written again " + Quoted(rewritten));
    }
  }
}

// ---------------------------------------------------------------------------
// Conversions on a stand-alone row

struct ConversionUnderTest {
  const char* name;
  void (*convert)(ConversionRow& row, const PlainMessageSink& showPlainMessage);
  Extended limit;
  bool mayOverflow;
};

constexpr std::array<ConversionUnderTest, 2> Conversions = {{
    {"ConversionEurosFrancs", ConversionEurosFrancs, EurosInputLimit, true},
    {"ConversionFrancsEuros", ConversionFrancsEuros, FrancsInputLimit, false},
}};

std::string RowState(const StandaloneRow& row, const std::vector<std::string>& shown) {
  std::string state = "entry " + Quoted(row.entry) + (row.selected ? " (selected)" : "") +
                      ", caption " + Quoted(row.caption) + ", messages:";
  for (const std::string& message : shown) {
    state += " " + Quoted(message);
  }
  return state;
}

// After an exception the row holds the cleaned text, its previous caption, no
// selection, and nothing was shown.
void CheckLeftAsCleaned(const ConversionUnderTest& conversion, const StandaloneRow& row,
                        const std::vector<std::string>& shown, std::string_view cleaned) {
  if (row.entry != cleaned || row.caption != PreviousCaption || row.selected || !shown.empty()) {
    Violation(std::string(conversion.name) + " raised but left the row otherwise than cleaned",
              "cleaned " + Quoted(cleaned) + ", " + RowState(row, shown));
  }
}

// The row after a conversion that returned: nothing at all for an empty entry;
// otherwise the amount read from the cleaned text decides between a refusal
// and a result, and the entry is rewritten as a written amount.
void CheckReturned(const ConversionUnderTest& conversion, const StandaloneRow& row,
                   const std::vector<std::string>& shown, std::string_view text,
                   const std::optional<Extended>& amount) {
  const std::string state = "text " + Quoted(text) + ", " + RowState(row, shown);
  if (text.empty()) {
    if (!row.entry.empty() || row.caption != PreviousCaption || row.selected || !shown.empty()) {
      Violation(std::string(conversion.name) + " changed a row with an empty entry", state);
    }
    return;
  }
  if (!amount) {
    Violation(std::string(conversion.name) + " converted a text ParseAmount rejects", state);
  }
  const bool refused = *amount > conversion.limit;
  const bool showsRefusal = row.caption == UnknownResult && row.selected && shown.size() == 1 &&
                            shown.front() == TooRichMessage;
  const bool showsResult = IsWrittenAmount(row.caption, ThousandSeparator, DecimalSeparator) &&
                           !row.selected && shown.empty();
  if (refused ? !showsRefusal : !showsResult) {
    Violation(
        std::string(conversion.name) + (refused ? " did not refuse an amount above its limit"
                                                : " did not convert an amount within its limit"),
        "amount " + Described(*amount) + ", " + state);
  }
  if (!IsWrittenAmount(row.entry, ThousandSeparator, DecimalSeparator)) {
    Violation(std::string(conversion.name) + " left an entry that is no written amount", state);
  }
}

// Types `text` into a new row and converts it. `amount` is what ParseAmount
// reads from the cleaned text under the current separators.
void CheckConversion(const ConversionUnderTest& conversion, const CallerEnvironment& caller,
                     std::string_view text, std::string_view cleaned,
                     const std::optional<Extended>& amount) {
  StandaloneRow row{std::string(text), std::string(PreviousCaption)};
  std::vector<std::string> shown;
  const PlainMessageSink showPlainMessage = [&shown](const std::string& message) {
    shown.push_back(message);
  };
  const Outcome outcome = RunIn(
      caller, conversion.name, [text] { return Quoted(text); },
      [&] { conversion.convert(row, showPlainMessage); });
  switch (outcome.kind) {
    case Outcome::Kind::Returned:
      CheckReturned(conversion, row, shown, text, amount);
      return;
    case Outcome::Kind::ConvertError:
      CheckConvertErrorMessage(outcome, cleaned, conversion.name);
      CheckLeftAsCleaned(conversion, row, shown, cleaned);
      if (amount) {
        Violation(std::string(conversion.name) + " raised EConvertError for a text that reads",
                  "cleaned " + Quoted(cleaned));
      }
      return;
    case Outcome::Kind::Overflow:
      if (!conversion.mayOverflow || outcome.message != OverflowMessage || !amount) {
        UnexpectedException(conversion.name, outcome, "text " + Quoted(text));
      }
      CheckLeftAsCleaned(conversion, row, shown, cleaned);
      return;
    case Outcome::Kind::OtherException:
      UnexpectedException(conversion.name, outcome, "text " + Quoted(text));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string cleaned = Transforme(text);

  std::vector<Extended> values;
  for (const Separators separators : ReadingSeparators) {
    const SeparatorsGuard setting(separators.decimal, separators.thousands);
    if (const std::optional<Extended> value = Read(text)) {
      values.push_back(*value);
    }
    if (cleaned != text) {
      if (const std::optional<Extended> value = Read(cleaned)) {
        values.push_back(*value);
      }
    }
  }
  if (const std::optional<Extended> raw = ExtendedFromBytes(data, size)) {
    Write(*raw);
    if (IsFiniteExtended(*raw)) {
      values.push_back(*raw);
    }
  }
  for (const Extended value : values) {
    Write(value);
    CheckRoundTrip(value);
  }

  for (const Separators separators : ConversionSeparators) {
    const SeparatorsGuard setting(separators.decimal, separators.thousands);
    const std::optional<Extended> amount = Read(cleaned);
    for (const ConversionUnderTest& conversion : Conversions) {
      for (const CallerEnvironment& caller : CallerEnvironments()) {
        CheckConversion(conversion, caller, text, cleaned, amount);
      }
    }
  }
  return 0;
}
