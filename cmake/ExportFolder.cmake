# valcorin_export_folder(<target> <folder> [OWN_FOLDER_ONLY]) lets the target
# and its users include the headers of <folder>, a folder of the source tree,
# by their path from the tree's root ("layout/FormLayout.h") without opening
# the rest of the tree to them: the folder is linked into an include root of
# the target's own in the build tree, and that root is what the target
# exports. With OWN_FOLDER_ONLY, a subfolder that is the folder of a target of
# its own (it has a CMakeLists.txt) stays out: qt/'s users reach qt/program/
# only by linking qt/program/'s target.
function(valcorin_export_folder target folder)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "OWN_FOLDER_ONLY" "" "")
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  # The folder is named from the repository's root, which the fuzz project,
  # a project of its own in fuzz/, shares with the main build.
  get_filename_component(source_root "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.." ABSOLUTE)
  if(ARG_OWN_FOLDER_ONLY)
    valcorin_link_folder_entries(${source_root}/${folder} ${root}/${folder})
  else()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source_root}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# valcorin_link_folder_entries(<source> <copy>) makes <copy> a folder of links
# to the entries of <source>, leaving out the subfolders that hold a
# CMakeLists.txt. The entries are read again whenever one comes or goes.
function(valcorin_link_folder_entries source copy)
  # A build folder configured before linked the whole folder here: that link
  # goes (file(REMOVE) takes the link, not what it points to), or the links
  # below would be made inside the source tree.
  if(IS_SYMLINK ${copy})
    file(REMOVE ${copy})
  endif()
  file(MAKE_DIRECTORY ${copy})
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${source}/*)
  foreach(entry IN LISTS entries)
    if(NOT EXISTS ${entry}/CMakeLists.txt)
      get_filename_component(name ${entry} NAME)
      file(CREATE_LINK ${entry} ${copy}/${name} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# valcorin_folder_library(<target> <folder> <source>...) makes the STATIC
# library of one folder of the tree from its sources: C++20, the warnings,
# and the folder exported as above, its subfolders that are targets of their
# own left out, so that the target's users include its headers by their path
# from the root.
function(valcorin_folder_library target folder)
  add_library(${target} STATIC ${ARGN})
  valcorin_export_folder(${target} ${folder} OWN_FOLDER_ONLY)
  target_compile_features(${target} PUBLIC cxx_std_20)
  valcorin_warnings(${target})
endfunction()
