#pragma once
// What valcorin-convert asks of the operating system, gathered in one table:
// each platform fills it in its own file, and the tests and the fuzzer swap
// entries to make reads short or interrupted, writes fail, threads refuse to
// start or memory run out.

#include <cstddef>
#include <functional>
#include <thread>

struct SystemCalls {
  // Like read(2) and write(2) on a file descriptor: the bytes moved, 0 at the
  // end of the input, or -1 with errno set (EINTR: try again).
  std::function<long(int fd, char* data, std::size_t size)> read;
  std::function<long(int fd, const char* data, std::size_t size)> write;
  // Whether reading `fd` now would wait: a pipe or a terminal with nothing
  // in it yet. A file never waits.
  std::function<bool(int fd)> inputWouldWait;
  // Whether `fd` is a terminal, where someone reads each result as it comes.
  std::function<bool(int fd)> isTerminal;
  // The processor cores this process may run on.
  std::function<unsigned()> usableProcessors;
  // Starts a thread running `work`, or throws std::system_error.
  std::function<std::thread(std::function<void()> work)> startThread;
  // Called before the run sets aside a buffer of `bytes`; throws
  // std::bad_alloc where memory is to run out.
  std::function<void(std::size_t bytes)> beforeAllocation;
};

// The platform's own calls.
SystemCalls PlatformSystemCalls();
