# valcorin_manual_page(<page> <section> <target> [LANGUAGE <code>]) compresses
# the manual page <page> (a path from the current source folder) as Debian
# installs them: best compression, no name or time stamp, so the same source
# always gives the same bytes. <target> builds it with everything else; the
# page installs under man<section>, or <code>/man<section> for a translation.
function(valcorin_manual_page page section target)
  cmake_parse_arguments(PARSE_ARGV 3 ARG "" "LANGUAGE" "")
  set(output_dir ${CMAKE_CURRENT_BINARY_DIR})
  set(install_dir ${CMAKE_INSTALL_MANDIR})
  if(ARG_LANGUAGE)
    string(APPEND output_dir /${ARG_LANGUAGE})
    string(APPEND install_dir /${ARG_LANGUAGE})
  endif()
  get_filename_component(name ${page} NAME)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${page})
  set(compressed ${output_dir}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
    COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${source} ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${install_dir}/man${section})
endfunction()
