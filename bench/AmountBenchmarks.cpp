// How long reading, writing and converting an amount take, each beside the C
// library's routine for the same job on the same inputs: strtold for
// ParseAmount, snprintf("%'.2Lf") under a locale that groups digits for
// FormatAmount. The target is half the C library's time or less, and under a
// microsecond for a whole conversion.
//
// The inputs are a fixed mix of what users type into an entry field (at most
// 11 characters). Each iteration takes the next text or amount of the mix in
// turn, so the time per iteration is the time of one call, averaged over the
// mix. Texts that are no amount cost an exception; they are timed apart and
// not counted in the comparison, where strtold would only stop early.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/AmountText.h"
#include "core/Conversion.h"
#include "core/ConversionRow.h"
#include "core/Errors.h"
#include "core/Extended.h"
#include "tests/StandaloneRow.h"

namespace {

// Amounts as typed: whole sums, cents, a fraction of a cent, both limits, a
// refusal (6559569.93 euros), a negative amount, an exponent, spaces around.
// clang-format off
const std::vector<std::string> TypedTexts = {
    "100",        "12.50",      "1500",    "0.004",
    "152449.015", "6559569.93", "-100",    "99.99",
    "1E3",        "   42  ",    "100000",  "655.957",
    "2500.75",    "0.5",        "19.99",   "3000000",
};
// clang-format on

// Typing slips, each raising EConvertError.
const std::vector<std::string> InvalidTexts = {"abc", "1,5", "12a", "1..5"};

// snprintf's "'" flag groups the integer part as LC_NUMERIC says; this locale
// groups by threes with ",", as FormatAmount does by default. Its name in the
// C library on Linux, then in the Windows C run-time.
constexpr const char* GroupingLocales[] = {"en_US.UTF-8", "English_United States.1252"};

// The amounts FormatAmount writes in a conversion: each typed amount, for the
// rewritten entry, and its value in francs, for the result. Computed once,
// before any timing.
const std::vector<Extended>& WrittenAmounts() {
  static const std::vector<Extended> amounts = [] {
    std::vector<Extended> written;
    for (const std::string& text : TypedTexts) {
      const Extended amount = ParseAmount(text);
      written.push_back(amount);
      written.push_back(amount * FrancsPerEuro);
    }
    return written;
  }();
  return amounts;
}

// An amount as the C library's long double holds it: the same bits where
// long double is the extended type, the same value where it is wider (the
// 128-bit quad of aarch64 holds every normal extended value exactly). The
// mix has no denormals, infinities or NaNs.
long double AsLongDouble(Extended amount) {
  const long double magnitude = std::ldexp(static_cast<long double>(amount.Significand()),
                                           amount.BiasedExponent() - Extended::ExponentBias - 63);
  return amount.IsNegative() ? -magnitude : magnitude;
}

std::vector<long double> AsLongDoubles(const std::vector<Extended>& amounts) {
  std::vector<long double> converted;
  for (const Extended amount : amounts) {
    converted.push_back(AsLongDouble(amount));
  }
  return converted;
}

// The "'" flag, grouping the integer part, is POSIX rather than ISO C++.
int WriteGrouped(char* text, std::size_t size, long double amount) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
  return std::snprintf(text, size, "%'.2Lf", amount);
#pragma GCC diagnostic pop
}

// Hands out the items of a mix one after the other, starting over at the end.
template <typename Item>
class InTurn {
 public:
  explicit InTurn(std::vector<Item> items) : items_(std::move(items)) {}

  const Item& Next() {
    const Item& item = items_[next_];
    next_ = next_ + 1 == items_.size() ? 0 : next_ + 1;
    return item;
  }

 private:
  std::vector<Item> items_;
  std::size_t next_ = 0;
};

// ---------------------------------------------------------------------------
// Reading

void ParseAmountTyped(benchmark::State& state) {
  InTurn<std::string> texts(TypedTexts);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseAmount(texts.Next()));
  }
}
BENCHMARK(ParseAmountTyped);

void StrtoldTyped(benchmark::State& state) {
  InTurn<std::string> texts(TypedTexts);
  for (auto _ : state) {
    char* end = nullptr;
    benchmark::DoNotOptimize(std::strtold(texts.Next().c_str(), &end));
    benchmark::DoNotOptimize(end);
  }
}
BENCHMARK(StrtoldTyped);

void ParseAmountInvalid(benchmark::State& state) {
  InTurn<std::string> texts(InvalidTexts);
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(ParseAmount(texts.Next()));
    } catch (const EConvertError& error) {
      benchmark::DoNotOptimize(error.what());
    }
  }
}
BENCHMARK(ParseAmountInvalid);

void StrtoldInvalid(benchmark::State& state) {
  InTurn<std::string> texts(InvalidTexts);
  for (auto _ : state) {
    char* end = nullptr;
    benchmark::DoNotOptimize(std::strtold(texts.Next().c_str(), &end));
    benchmark::DoNotOptimize(end);
  }
}
BENCHMARK(StrtoldInvalid);

// ---------------------------------------------------------------------------
// Writing

void FormatAmountTyped(benchmark::State& state) {
  InTurn<Extended> amounts(WrittenAmounts());
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatAmount(amounts.Next()));
  }
}
BENCHMARK(FormatAmountTyped);

void SnprintfGroupedTyped(benchmark::State& state) {
  InTurn<long double> amounts(AsLongDoubles(WrittenAmounts()));
  char text[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteGrouped(text, sizeof text, amounts.Next()));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(SnprintfGroupedTyped);

// ---------------------------------------------------------------------------
// Converting: the text is typed into the row, then converted with all its
// reads, parses and writes.

void ConversionTyped(benchmark::State& state,
                     void (*convert)(ConversionRow&, const PlainMessageSink&)) {
  InTurn<std::string> texts(TypedTexts);
  StandaloneRow row;
  const PlainMessageSink dismissAtOnce = [](const std::string&) {};
  for (auto _ : state) {
    row.entry = texts.Next();
    convert(row, dismissAtOnce);
  }
  benchmark::DoNotOptimize(row.caption);
}
BENCHMARK_CAPTURE(ConversionTyped, EurosFrancs, ConversionEurosFrancs);
BENCHMARK_CAPTURE(ConversionTyped, FrancsEuros, ConversionFrancsEuros);

// ---------------------------------------------------------------------------
// Both sides of each comparison must do the same work: the same values read,
// the same texts written. Returns false, saying where, when they do not.

bool SidesAgree() {
  bool agree = true;
  // A wider long double reads the texts more precisely: the values agree
  // only where it is the extended type.
  for (const std::string& text : TypedTexts) {
    if (VALCORIN_LONG_DOUBLE_IS_EXTENDED &&
        AsLongDouble(ParseAmount(text)) != std::strtold(text.c_str(), nullptr)) {
      std::fprintf(stderr, "ParseAmount and strtold read '%s' differently\n", text.c_str());
      agree = false;
    }
  }
  for (const Extended amount : WrittenAmounts()) {
    char text[64];
    WriteGrouped(text, sizeof text, AsLongDouble(amount));
    if (FormatAmount(amount) != text) {
      std::fprintf(stderr, "FormatAmount writes '%s' where snprintf writes '%s'\n",
                   FormatAmount(amount).c_str(), text);
      agree = false;
    }
  }
  return agree;
}

}  // namespace

int main(int argc, char** argv) {
  const auto grouping =
      std::find_if(std::begin(GroupingLocales), std::end(GroupingLocales),
                   [](const char* name) { return std::setlocale(LC_NUMERIC, name) != nullptr; });
  if (grouping == std::end(GroupingLocales)) {
    std::fprintf(stderr, "The locale %s is missing (scripts/install-deps.sh generates it)\n",
                 GroupingLocales[0]);
    return 1;
  }
  if (!SidesAgree()) {
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
