# The manifest that every Windows program of Valcorin links in
# (cmake/windows/Valcorin.manifest: system-aware DPI, the supported Windows
# versions, asInvoker), as an object library of one resource: a program
# takes it with target_link_libraries(<program> PRIVATE
# valcorin_windows_manifest). Its own target, since the resource compiler
# takes none of the C++ warning options the programs are built with.
set(manifest_dir ${CMAKE_CURRENT_LIST_DIR}/windows)
add_library(valcorin_windows_manifest OBJECT ${manifest_dir}/Manifest.rc)
# The resource compiler finds the manifest beside the script, and the
# programs are linked again when the manifest changes.
target_include_directories(valcorin_windows_manifest PRIVATE ${manifest_dir})
set_source_files_properties(${manifest_dir}/Manifest.rc PROPERTIES
  OBJECT_DEPENDS ${manifest_dir}/Valcorin.manifest)
unset(manifest_dir)
