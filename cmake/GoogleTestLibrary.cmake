# GoogleTest for the core tests: the installed package where the build's own
# target has one (libgtest-dev on the host), otherwise built here from
# Debian's source package, which is how the cross builds get a GoogleTest for
# their target. Either way the tests link GTest::gtest and GTest::gtest_main.
set(VALCORIN_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest sources, built when no GoogleTest for the target is installed")

find_package(GTest QUIET)
# Built once however many folders include this.
if(NOT GTest_FOUND AND NOT TARGET gtest)
  if(NOT EXISTS ${VALCORIN_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest for this target and no sources in "
                        "${VALCORIN_GOOGLETEST_SOURCE} (Debian package googletest)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # WebAssembly runs the tests on one thread, without pthreads.
  if(EMSCRIPTEN)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  endif()
  add_subdirectory(${VALCORIN_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
