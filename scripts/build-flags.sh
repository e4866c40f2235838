# Sourced by the build scripts: exports the compiler and linker flags
# Debian builds its packages with (dpkg-buildflags, all hardening features:
# fortified functions, stack protector, read-only relocations, immediate
# binding), for CMake to take up when it configures a new build folder.
# CMake does not read CPPFLAGS, so the preprocessor flags join the
# compiler flags. A folder configured before keeps the flags it has.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CFLAGS CXXFLAGS LDFLAGS
unset DEB_BUILD_MAINT_OPTIONS
