# The Debian package, valcorin_<version>_<arch>.deb, made by CPack from
# everything the project installs (`cmake --build <build> --target package`
# or `cpack` in the build folder; scripts/package.sh does the whole job from
# a clean tree). Included by packaging/CMakeLists.txt on every system but
# Windows.

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/valcorin)
install(FILES copyright DESTINATION ${doc_dir})

# Debian wants the changelog compressed with best compression and without
# name or time stamp. Valcorin is its own upstream (a native package), so the
# file is changelog.gz.
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/changelog > ${changelog}
  DEPENDS changelog
  COMMENT "Compressing the package changelog"
  VERBATIM)
add_custom_target(PackageChangelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME valcorin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Valcorin authors <valcorin@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converter between euros and French francs")
# The extended description; CPack puts the summary above it as the synopsis,
# indents each line and writes an empty line as Debian's " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Valcorin converts sums of money between euros and French francs at the
fixed rate of 6.55957 francs to one euro. Its one window has two rows:
type euros in the upper one and get francs, type francs in the lower one
and get euros. Amounts are read and written exactly, with two decimals
rounded half away from zero.

valcorin-convert gives the window's results on the command line, for
scripts, files and pipelines: amounts as arguments or one a line on
standard input, one result a line on standard output.

The window's texts and its help text are in French; valcorin-convert
speaks French under a French locale and English otherwise.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/valcorin/valcorin)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# dpkg-shlibdeps finds the libraries the programs link; what they load or
# use otherwise it cannot see: the window's font, Qt's French texts, the
# platform plugin that draws on the desktop, and xdg-open, which F1 asks to
# show the help text.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n, qt6-qpa-plugins, xdg-utils")

# Installed under /usr with DESTDIR staging, so that what is written at
# install time (the desktop entry's help folder) sees the prefix the package
# really uses.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
