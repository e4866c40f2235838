# The functions that register the window's tests and the program's, for
# tests/qt/ and tests/qt/program/.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test Widgets)

# valcorin_window_test(<name> LINK <library>... SOURCES <source>...) builds
# one Qt Test executable from the sources, links it with the libraries it
# tests and registers it with ctest.
function(valcorin_window_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LINK;SOURCES")
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_LINK} valcorin_test_support Qt6::Test)
  valcorin_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# valcorin_program_test(<name> <timeout> [ON_X_SERVER]) registers the shell
# test <name>.sh, which gets the built program; ON_X_SERVER runs it on a
# fresh Xvfb with openbox (scripts/with-x-server.sh).
function(valcorin_program_test name timeout)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "ON_X_SERVER" "" "")
  set(command bash ${CMAKE_CURRENT_SOURCE_DIR}/${name}.sh $<TARGET_FILE:Valcorin>)
  if(ARG_ON_X_SERVER)
    list(PREPEND command bash ${PROJECT_SOURCE_DIR}/scripts/with-x-server.sh)
  endif()
  add_test(NAME ${name} COMMAND ${command})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
endfunction()
