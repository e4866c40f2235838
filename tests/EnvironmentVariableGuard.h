#pragma once
// Sets or removes one environment variable for one test and puts back what
// was there before (its value, or no variable at all), so that no test
// depends on another's leftovers or on the environment the run started in.
//   const EnvironmentVariableGuard locale("LC_ALL", "fr_FR.UTF-8");
//   const EnvironmentVariableGuard noLocale("LC_ALL", nullptr);  // removed

#include <cstdlib>
#include <optional>
#include <string>

class EnvironmentVariableGuard {
 public:
  // A null `value` removes the variable while the guard lives.
  EnvironmentVariableGuard(const char* name, const char* value) : name_(name), saved_(Read(name)) {
    Write(value);
  }
  ~EnvironmentVariableGuard() { Write(saved_ ? saved_->c_str() : nullptr); }
  EnvironmentVariableGuard(const EnvironmentVariableGuard&) = delete;
  EnvironmentVariableGuard& operator=(const EnvironmentVariableGuard&) = delete;

 private:
  static std::optional<std::string> Read(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  }

  void Write(const char* value) const {
#ifdef _WIN32
    // Windows knows no empty variable: setting one to "" removes it.
    _putenv_s(name_.c_str(), value != nullptr ? value : "");
#else
    if (value != nullptr) {
      setenv(name_.c_str(), value, 1);
    } else {
      unsetenv(name_.c_str());
    }
#endif
  }

  std::string name_;
  std::optional<std::string> saved_;
};
