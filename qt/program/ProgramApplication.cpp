#include "qt/program/ProgramApplication.h"

#include <QByteArray>

#include <array>
#include <optional>

namespace {

// The variables through which Qt scales a whole window, and the value each
// takes while the application object is made: scaling by the screen's
// density off, no factor of the user's on top.
struct ScalingVariable {
  const char* name;
  const char* value;  // nullptr: unset
};

constexpr std::array<ScalingVariable, 3> ScalingVariables{{
    {"QT_ENABLE_HIGHDPI_SCALING", "0"},
    {"QT_SCALE_FACTOR", nullptr},
    {"QT_SCREEN_SCALE_FACTORS", nullptr},
}};

// Sets the scaling variables for its lifetime and restores them after.
class ScalingOff {
 public:
  ScalingOff() {
    for (std::size_t index = 0; index < ScalingVariables.size(); ++index) {
      const ScalingVariable& variable = ScalingVariables[index];
      if (qEnvironmentVariableIsSet(variable.name)) saved_[index] = qgetenv(variable.name);
      Set(variable.name,
          variable.value != nullptr ? std::optional<QByteArray>(variable.value) : std::nullopt);
    }
  }
  ~ScalingOff() {
    for (std::size_t index = 0; index < ScalingVariables.size(); ++index)
      Set(ScalingVariables[index].name, saved_[index]);
  }
  ScalingOff(const ScalingOff&) = delete;
  ScalingOff& operator=(const ScalingOff&) = delete;

 private:
  static void Set(const char* name, const std::optional<QByteArray>& value) {
    if (value.has_value())
      qputenv(name, *value);
    else
      qunsetenv(name);
  }

  std::array<std::optional<QByteArray>, ScalingVariables.size()> saved_;
};

}  // namespace

std::unique_ptr<QApplication> MakeProgramApplication(char* programName) {
  // Qt keeps references to both for the application's whole life.
  static int argumentCount = programName != nullptr ? 1 : 0;
  static char* arguments[] = {programName, nullptr};
  const ScalingOff scalingOff;
  return std::make_unique<QApplication>(argumentCount, arguments);
}
