# WebAssembly with Debian's emscripten: the page's module (web/) and the
# core's tests, which run on this machine under Node.
#   cmake -S . -B build-wasm32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/wasm32-emscripten.cmake
# Debian's emscripten finds its JavaScript parser (acorn) through NODE_PATH;
# scripts/cross-test.sh sets it.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The core reports unreadable amounts and overflows as C++ exceptions: they
# take WebAssembly's own exception handling, which every current browser and
# Node run natively, rather than emscripten's emulation in JavaScript.
set(CMAKE_C_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")
