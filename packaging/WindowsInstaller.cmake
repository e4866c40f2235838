# The Windows installer, Valcorin-<version>-win64.exe, made by CPack's NSIS
# generator from everything the Windows build installs into one folder: the
# window Valcorin.exe and valcorin-convert.exe (each installed by its own
# folder, whichever are built), the help text and the licence (installed
# here). The installer puts them into a folder under Program Files, adds a
# Start-menu shortcut to the window that starts it in that folder, where F1
# looks for Valcorin.txt, and registers an uninstaller. /S installs and
# uninstalls silently. scripts/package-windows.sh builds it from a clean tree.
#
# Included by packaging/CMakeLists.txt when the build targets Windows, after
# the programs' folders, so that it sees which programs there are.
#
# CPack copies the NSIS lines below into its configuration file as they are,
# inside a quoted CMake string, which CMake reads once more: a backslash
# there is written \\ and a quote is NSIS's single one.

# The help text and the licence as Notepad shows them: the help text holds
# accented letters and arrows (→, not in Windows-1252), so it stays UTF-8,
# marked as such, with Windows' line ends; the licence gets .txt so that a
# double-click opens it.
set(windows_texts)
foreach(text_file "data/Valcorin.txt:Valcorin.txt" "LICENSE:LICENSE.txt")
  string(REPLACE ":" ";" text_file ${text_file})
  list(GET text_file 0 source)
  list(GET text_file 1 installed_name)
  set(windows_text ${CMAKE_CURRENT_BINARY_DIR}/windows/${installed_name})
  add_custom_command(OUTPUT ${windows_text}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/${source} -DOUTPUT=${windows_text}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/WindowsText.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/${source} WindowsText.cmake
    COMMENT "Writing ${installed_name} with a byte-order mark and CR LF line ends"
    VERBATIM)
  install(FILES ${windows_text} DESTINATION .)
  list(APPEND windows_texts ${windows_text})
endforeach()
add_custom_target(WindowsTexts ALL DEPENDS ${windows_texts})

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME Valcorin)
set(CPACK_PACKAGE_VENDOR Valcorin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Valcorin-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Converter between euros and French francs")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

# One folder, one uninstall entry and one Start-menu folder, all named
# Valcorin whatever the version, so that a newer installer replaces an older
# one: it runs the uninstaller it finds registered first (silently under /S).
set(CPACK_PACKAGE_INSTALL_DIRECTORY Valcorin)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Valcorin)
set(CPACK_NSIS_DISPLAY_NAME Valcorin)
set(CPACK_NSIS_PACKAGE_NAME Valcorin)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_URL_INFO_ABOUT https://github.com/valcorin/valcorin)

# CPack's uninstaller removes the installer's key under Software\<vendor>,
# but leaves the vendor's key above it behind, empty.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
  DeleteRegKey SHCTX 'Software\\Valcorin\\Valcorin'
  DeleteRegKey /ifempty SHCTX 'Software\\Valcorin']=])

# The programs are 64-bit, and so is the installer: makensis makes a 32-bit
# one unless told otherwise, and a 64-bit installer puts the programs into
# the 64-bit Program Files without the 32-bit file-system redirection.
# CPack splits the command it runs at spaces, unless escaped: the option and
# its value are one argument of makensis.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS [[-XTarget\\ amd64-unicode]])
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The programs carry no debugging information into the installer.
set(CPACK_STRIP_FILES ON)

# The shortcut's working folder is the output folder at the moment it is
# made: set here rather than left to what the sections before happened to
# leave, since F1 opens Valcorin.txt relative to it.
if(TARGET Valcorin)
  set(CPACK_NSIS_INSTALLED_ICON_NAME Valcorin.exe)
  set(CPACK_NSIS_CREATE_ICONS_EXTRA [=[
  SetOutPath '$INSTDIR'
  CreateShortCut '$SMPROGRAMS\\$STARTMENU_FOLDER\\Valcorin.lnk' '$INSTDIR\\Valcorin.exe']=])
  set(CPACK_NSIS_DELETE_ICONS_EXTRA [=[
  Delete '$SMPROGRAMS\\$MUI_TEMP\\Valcorin.lnk']=])
endif()
