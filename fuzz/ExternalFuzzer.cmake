# The bounded fuzzing runs of the conversion core and of valcorin-convert,
# for ctest. Included by
# tests/CMakeLists.txt when VALCORIN_BUILD_FUZZER is on.
#
# libFuzzer comes with clang while the rest of the tree builds with g++, so
# fuzz/ is built as a project of its own with clang++ (ExternalProject). The
# run lasts about a minute and starts from the seeds in fuzz/corpus, which it
# only reads: what it finds is written to a corpus folder in the build tree,
# the first folder named on its command line, which later runs start from as
# well.
find_program(VALCORIN_CLANGXX NAMES clang++ clang++-14)
if(NOT VALCORIN_CLANGXX)
  message(STATUS "clang++ not found: the fuzzing run is left out")
  return()
endif()

include(ExternalProject)

set(fuzz_source_dir ${PROJECT_SOURCE_DIR}/fuzz)
set(fuzz_build_dir ${CMAKE_CURRENT_BINARY_DIR}/fuzz-build)
set(fuzz_run_dir ${CMAKE_CURRENT_BINARY_DIR}/fuzz-run)
set(fuzzer ${fuzz_build_dir}/FuzzAmountTexts)
set(convert_fuzzer ${fuzz_build_dir}/FuzzConvertProgram)

# Built always, so that a change in core/ reaches the fuzzer; its own build
# tree decides what to recompile. One job: the step already takes one of the
# main build's.
ExternalProject_Add(ValcorinFuzzer
  SOURCE_DIR ${fuzz_source_dir}
  BINARY_DIR ${fuzz_build_dir}
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${VALCORIN_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --parallel 1
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${fuzzer} ${convert_fuzzer})

add_test(NAME FuzzAmountTextsSetup
         COMMAND ${CMAKE_COMMAND} -E make_directory ${fuzz_run_dir}/corpus ${fuzz_run_dir}/crashes
                 ${fuzz_run_dir}/convert-corpus)
set_tests_properties(FuzzAmountTextsSetup PROPERTIES FIXTURES_SETUP FuzzRunFolders LABELS fuzz)

add_test(NAME FuzzAmountTexts
         COMMAND ${fuzzer} -max_total_time=60 -timeout=10 -print_final_stats=1
                 -dict=${fuzz_source_dir}/AmountTexts.dict
                 -artifact_prefix=${fuzz_run_dir}/crashes/
                 ${fuzz_run_dir}/corpus ${fuzz_source_dir}/corpus
         WORKING_DIRECTORY ${fuzz_run_dir})
set_tests_properties(FuzzAmountTexts PROPERTIES FIXTURES_REQUIRED FuzzRunFolders TIMEOUT 240
                                                LABELS fuzz)

# valcorin-convert in-process, with faults in its system calls; the same
# length of run. Its own corpus: its inputs have a layout of their own.
add_test(NAME FuzzConvertProgram
         COMMAND ${convert_fuzzer} -max_total_time=60 -timeout=10 -print_final_stats=1
                 -dict=${fuzz_source_dir}/ConvertArguments.dict
                 -artifact_prefix=${fuzz_run_dir}/crashes/convert-
                 ${fuzz_run_dir}/convert-corpus ${fuzz_source_dir}/convert-corpus
         WORKING_DIRECTORY ${fuzz_run_dir})
set_tests_properties(FuzzConvertProgram PROPERTIES FIXTURES_REQUIRED FuzzRunFolders TIMEOUT 240
                                                   LABELS fuzz)
