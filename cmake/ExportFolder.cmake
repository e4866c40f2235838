# valcorin_export_folder(<target> <folder>) lets the target and its users
# include the headers of <folder>, a folder of the source tree, by their path
# from the tree's root ("layout/FormLayout.h") without opening the rest of
# the tree to them: the folder is linked into an include root of the
# target's own in the build tree, and that root is what the target exports.
function(valcorin_export_folder target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  # The folder is named from the repository's root, which the fuzz project,
  # a project of its own in fuzz/, shares with the main build.
  get_filename_component(source_root "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.." ABSOLUTE)
  file(CREATE_LINK ${source_root}/${folder} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# valcorin_folder_library(<target> <folder> <source>...) makes the STATIC
# library of one folder of the tree from its sources: C++20, the warnings,
# and the folder exported as above, so that the target's users include its
# headers by their path from the root.
function(valcorin_folder_library target folder)
  add_library(${target} STATIC ${ARGN})
  valcorin_export_folder(${target} ${folder})
  target_compile_features(${target} PUBLIC cxx_std_20)
  valcorin_warnings(${target})
endfunction()
