#pragma once
// A stand-in for the part of Google Benchmark that bench/AmountBenchmarks.cpp
// uses, for the cross builds: Debian has no Google Benchmark for aarch64 or
// MinGW. It times by the wall clock (under qemu or Wine the process's CPU
// time is the emulator's), runs each benchmark for at least a quarter of a
// second per repetition, interleaves the repetitions, and reports the median
// time per iteration. Options: --benchmark_filter=REGEX,
// --benchmark_repetitions=N, --benchmark_out=FILE (the medians as CSV, in the
// columns of Google Benchmark's CSV: name, iterations, real and CPU time,
// unit; both times are the wall clock's).

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace benchmark {

class State {
 public:
  struct [[maybe_unused]] Value {};

  class Iterator {
   public:
    Iterator(State* state, std::int64_t left) : state_(state), left_(left) {}
    bool operator!=(const Iterator&) {
      if (left_ != 0) return true;
      state_->stop_ = std::chrono::steady_clock::now();
      return false;
    }
    Iterator& operator++() {
      --left_;
      return *this;
    }
    Value operator*() const { return {}; }

   private:
    State* state_;
    std::int64_t left_;
  };

  explicit State(std::int64_t iterations) : iterations_(iterations) {}
  Iterator begin() {
    start_ = std::chrono::steady_clock::now();
    return {this, iterations_};
  }
  Iterator end() { return {this, 0}; }
  double Seconds() const { return std::chrono::duration<double>(stop_ - start_).count(); }

 private:
  std::int64_t iterations_;
  std::chrono::steady_clock::time_point start_, stop_;
};

template <typename T>
inline void DoNotOptimize(const T& value) {
  asm volatile("" : : "r,m"(value) : "memory");
}
template <typename T>
inline void DoNotOptimize(T& value) {
  asm volatile("" : "+r,m"(value) : : "memory");
}
inline void ClobberMemory() { asm volatile("" : : : "memory"); }

namespace standin {

struct Benchmark {
  std::string name;
  std::function<void(State&)> run;
  std::int64_t iterations = 0;  // chosen by the first repetition
  std::vector<double> nanoseconds;
};

inline std::vector<Benchmark>& Registry() {
  static std::vector<Benchmark> benchmarks;
  return benchmarks;
}

struct Options {
  std::string filter = ".";
  int repetitions = 5;
  std::string out;
};

inline Options& Settings() {
  static Options options;
  return options;
}

inline bool Register(std::string name, std::function<void(State&)> run) {
  Registry().push_back({std::move(name), std::move(run)});
  return true;
}

// Doubles the iterations until one run lasts a quarter of a second.
inline std::int64_t Calibrate(Benchmark& benchmark) {
  for (std::int64_t iterations = 1;; iterations *= 2) {
    State state(iterations);
    benchmark.run(state);
    if (state.Seconds() >= 0.25) return iterations;
  }
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace standin

inline void Initialize(int* argc, char** argv) {
  standin::Options& options = standin::Settings();
  int kept = 1;
  for (int i = 1; i < *argc; ++i) {
    const std::string_view argument = argv[i];
    const auto value = [&](std::string_view flag) {
      return std::string(argument.substr(flag.size()));
    };
    if (argument.starts_with("--benchmark_filter=")) {
      options.filter = value("--benchmark_filter=");
    } else if (argument.starts_with("--benchmark_repetitions=")) {
      options.repetitions = std::max(1, std::stoi(value("--benchmark_repetitions=")));
    } else if (argument.starts_with("--benchmark_out=")) {
      options.out = value("--benchmark_out=");
    } else {
      argv[kept++] = argv[i];
    }
  }
  *argc = kept;
}

inline bool ReportUnrecognizedArguments(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) std::fprintf(stderr, "unrecognized argument: %s\n", argv[i]);
  return argc > 1;
}

inline void RunSpecifiedBenchmarks() {
  const standin::Options& options = standin::Settings();
  const std::regex filter(options.filter);
  std::vector<standin::Benchmark*> chosen;
  for (standin::Benchmark& benchmark : standin::Registry()) {
    if (std::regex_search(benchmark.name, filter)) chosen.push_back(&benchmark);
  }
  for (int repetition = 0; repetition < options.repetitions; ++repetition) {
    for (standin::Benchmark* benchmark : chosen) {
      if (benchmark->iterations == 0) benchmark->iterations = standin::Calibrate(*benchmark);
      State state(benchmark->iterations);
      benchmark->run(state);
      benchmark->nanoseconds.push_back(state.Seconds() * 1e9 /
                                       static_cast<double>(benchmark->iterations));
    }
  }
  std::ofstream csv;
  if (!options.out.empty()) {
    csv.open(options.out);
    csv << "name,iterations,real_time,cpu_time,time_unit\n";
  }
  std::printf("%-40s %12s\n", "Benchmark (median, wall clock)", "ns/iter");
  for (const standin::Benchmark* benchmark : chosen) {
    const double median = standin::Median(benchmark->nanoseconds);
    std::printf("%-40s %12.1f\n", benchmark->name.c_str(), median);
    if (csv.is_open()) {
      csv << '"' << benchmark->name << "_median\"," << benchmark->iterations << ',' << median << ','
          << median << ",ns\n";
    }
  }
}

inline void Shutdown() {}

}  // namespace benchmark

#define BENCHMARK_STANDIN_JOIN2(a, b) a##b
#define BENCHMARK_STANDIN_JOIN(a, b) BENCHMARK_STANDIN_JOIN2(a, b)
#define BENCHMARK(function)                                                          \
  [[maybe_unused]] static const bool BENCHMARK_STANDIN_JOIN(registered_, __LINE__) = \
      ::benchmark::standin::Register(#function, [](::benchmark::State& s) { function(s); })
#define BENCHMARK_CAPTURE(function, label, ...)                                      \
  [[maybe_unused]] static const bool BENCHMARK_STANDIN_JOIN(registered_, __LINE__) = \
      ::benchmark::standin::Register(#function "/" #label,                           \
                                     [](::benchmark::State& s) { function(s, __VA_ARGS__); })
