# valcorin_export_folder(<target> <folder>) lets the target and its users
# include the headers of <folder>, a folder of the source tree, by their path
# from the tree's root ("ui/layout/FormLayout.h") without opening the rest of
# the tree to them: the folder is linked into an include root of the
# target's own in the build tree, and that root is what the target exports.
function(valcorin_export_folder target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
