# WebAssembly with Debian's emscripten: the page's module (web/) and the
# core's tests, which run on this machine under Node.
#   cmake -S . -B build-wasm32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/wasm32-emscripten.cmake
# Debian's emscripten finds its JavaScript parser (acorn) through NODE_PATH;
# scripts/cross-test.sh sets it.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The core reports unreadable amounts and overflows as C++ exceptions. They
# take emscripten's exception handling through JavaScript, which every
# engine runs alike: with WebAssembly's own exception instructions
# (-fwasm-exceptions, from this emscripten), WebKit let an exception thrown
# through a std::function pass a catch with several clauses, so Safari
# showed no error box at all.
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
