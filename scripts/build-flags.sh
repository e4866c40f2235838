# Sourced by the build scripts: exports the compiler and linker flags
# Debian builds its packages with (dpkg-buildflags, all hardening features:
# fortified functions, stack protector, read-only relocations, immediate
# binding), for CMake to take up when it configures a new build folder.
# CMake does not read CPPFLAGS, so the preprocessor flags join the
# compiler flags. A folder configured before keeps the flags it has.
#
# Debian 12's dpkg-buildflags knows neither stack-clash protection nor
# control-flow protection; both are added here, each only when the compiler
# that CMake will pick (CXX, else c++) accepts it: -fcf-protection exists
# on x86 only, and a compiler without it must still build.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
unset DEB_BUILD_MAINT_OPTIONS
for valcorin_flag in -fstack-clash-protection -fcf-protection; do
  if echo 'int main() { return 0; }' |
    "${CXX:-c++}" -x c++ -Werror "$valcorin_flag" -o /dev/null - >/dev/null 2>&1; then
    CFLAGS="$CFLAGS $valcorin_flag"
    CXXFLAGS="$CXXFLAGS $valcorin_flag"
  fi
done
unset valcorin_flag
export CFLAGS CXXFLAGS LDFLAGS
