#!/usr/bin/env bash
# Measures the Windows window's start and memory under Wine beside a minimal
# Win32 window with one label (bench/windows/ReferenceWindow.cpp), on Xvfb
# with openbox. Not a test: it prints the figures and their ratios.
#
#   scripts/bench-windows-start.sh [ROUNDS]     (default 20)
#
# Both programs are cross-built in Release (build-bench-windows/) and run in
# that build's own Wine prefix. The Wine session (wineserver and the
# services a Windows desktop would already be running) is started once and
# kept for the whole run, and each program is started once before measuring,
# so that every measured start is a warm one, as a second start on Windows
# is; one reference window stays open all along. Before each start the
# script pauses 0.3 s for the last program's exit to settle. Then the
# rounds run, each starting both programs one after the other,
# the order alternating from round to round (A B, B A, ...), so that load
# elsewhere on the machine falls on both alike.
#
# Start: from just before Wine is started to the moment the program's window
# is first shown, that is when the window manager takes it in and adds it to
# the root window's _NET_CLIENT_LIST (an xprop -spy on that property reports
# the change at once; nothing polls). The window is the one with the
# program's caption: Valcorin's application window, of no size, comes
# before it and is passed over. This includes Wine's own start of a
# process, the same for both programs.
# Memory: the program's process's peak resident set (VmHWM in
# /proc/PID/status, PID from the window's _NET_WM_PID) half a second after
# the window showed, and of it the anonymous part (RssAnon: the heap, the
# stacks, what the program and Wine allocate for it; the rest are mapped
# files such as Wine's DLLs, shared with every other Wine program).
# Each window is then closed with Alt+F4, as a user would, or stopped by its
# process id if it has not ended within five seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-20}
build=build-bench-windows
cmake --no-warn-unused-cli -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVALCORIN_BUILD_WINDOW=ON -DVALCORIN_BUILD_CONVERTER=OFF \
  -DVALCORIN_BUILD_INSTALLER=OFF -DVALCORIN_BUILD_BENCHMARKS=ON -DVALCORIN_BUILD_FUZZER=OFF \
  -DVALCORIN_SANITIZED_CORE_TESTS=OFF >/dev/null
cmake --build "$build" --parallel 2 --target Valcorin ReferenceWindow >/dev/null

export WINEPREFIX=$PWD/$build/wine-prefix
valcorin=$PWD/$build/win32/Valcorin.exe
reference=$PWD/$build/bench/windows/ReferenceWindow.exe
echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores; $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Load:    $(uptime)"
echo "Wine:    $(/usr/lib/wine/wine64 --version 2>/dev/null || wine64 --version)"
exec scripts/with-x-server.sh bash bench/windows/MeasureWindowStart.sh "$rounds" "$valcorin" "$reference"
