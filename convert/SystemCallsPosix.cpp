// The system calls on POSIX systems.

#include <poll.h>
#include <sched.h>
#include <unistd.h>

#include "convert/SystemCalls.h"

namespace {

long ReadFile(int fd, char* data, std::size_t size) { return ::read(fd, data, size); }

long WriteFile(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }

bool InputWouldWait(int fd) {
  pollfd input{fd, POLLIN, 0};
  return poll(&input, 1, 0) == 0;
}

bool IsTerminal(int fd) { return isatty(fd) == 1; }

// The cores of the affinity mask (taskset, a container's cpuset), which may
// be fewer than the machine has.
unsigned UsableProcessors() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) {
    return static_cast<unsigned>(CPU_COUNT(&cores));
  }
  return std::thread::hardware_concurrency();
}

}  // namespace

SystemCalls PlatformSystemCalls() {
  return {
      ReadFile,          WriteFile,
      InputWouldWait,    IsTerminal,
      UsableProcessors,  [](std::function<void()> work) { return std::thread(std::move(work)); },
      [](std::size_t) {}};
}
