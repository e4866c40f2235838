# valcorin_windows_version(<program> FRENCH_DESCRIPTION <text>
#                          [ENGLISH_DESCRIPTION <text>])
# links a version resource into a Windows program, configured from
# cmake/windows/Version.rc.in: the product "Valcorin", the project's version,
# the copyright line of LICENSE, the program's file name and its description
# in French, and in English too where the program speaks English. As an
# object library of one resource, like the manifest (cmake/WindowsManifest.cmake):
# the resource compiler takes none of the C++ warning options.
set(VALCORIN_VERSION_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/windows/Version.rc.in)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE VALCORIN_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT VALCORIN_COPYRIGHT)
  message(FATAL_ERROR "LICENSE has no line starting with \"Copyright \" for the version resource")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)

function(valcorin_windows_version program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FRENCH_DESCRIPTION;ENGLISH_DESCRIPTION" "")
  # The four numbers Windows compares: 1.0 -> 1,0,0,0.
  set(numbers "")
  foreach(part MAJOR MINOR PATCH TWEAK)
    if(PROJECT_VERSION_${part} STREQUAL "")
      list(APPEND numbers 0)
    else()
      list(APPEND numbers ${PROJECT_VERSION_${part}})
    endif()
  endforeach()
  list(JOIN numbers "," VERSION_NUMBERS)
  # Each program's file is named after its target.
  set(INTERNAL_NAME ${program})
  set(ORIGINAL_FILENAME ${program}.exe)
  set(COPYRIGHT ${VALCORIN_COPYRIGHT})
  set(FRENCH_DESCRIPTION ${arg_FRENCH_DESCRIPTION})
  set(ENGLISH_DESCRIPTION ${arg_ENGLISH_DESCRIPTION})
  if(arg_ENGLISH_DESCRIPTION)
    set(HAS_ENGLISH 1)
  else()
    set(HAS_ENGLISH 0)
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${program}-version.rc)
  configure_file(${VALCORIN_VERSION_TEMPLATE} ${script} @ONLY)
  add_library(${program}_version OBJECT ${script})
  target_link_libraries(${program} PRIVATE ${program}_version)
endfunction()
