# The Windows installer, built from this build tree with CPack into
# installer-test/ and tried in the build's Wine prefix: silent install, the
# installed files, the shortcut, the installed programs started from there,
# silent uninstall. Included by tests/package/CMakeLists.txt on Windows.
set(installer_dir ${CMAKE_CURRENT_BINARY_DIR}/installer-test)

add_test(NAME WindowsInstallerBuild
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/BuildPackage.sh ${PROJECT_BINARY_DIR} ${installer_dir} NSIS)
set_tests_properties(WindowsInstallerBuild PROPERTIES FIXTURES_SETUP WindowsInstaller TIMEOUT 120)

# The programs the installer is to hold: whichever this build makes.
set(installed_programs)
foreach(program Valcorin valcorin-convert)
  if(TARGET ${program})
    list(APPEND installed_programs ${program}.exe)
  endif()
endforeach()
# The window is started on an X server, in a Wine session of that display:
# nothing else may use the prefix meanwhile.
set(x_server)
if(TARGET Valcorin)
  set(x_server ${PROJECT_SOURCE_DIR}/scripts/with-x-server.sh)
endif()
add_test(NAME WindowsInstallerTest
         COMMAND /usr/bin/env WINEPREFIX=${PROJECT_BINARY_DIR}/wine-prefix ${x_server}
                 bash ${CMAKE_CURRENT_SOURCE_DIR}/WindowsInstallerTest.sh ${installer_dir} ${installed_programs})
set_tests_properties(WindowsInstallerTest PROPERTIES FIXTURES_REQUIRED WindowsInstaller RUN_SERIAL TRUE TIMEOUT 180)
