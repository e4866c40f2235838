#!/usr/bin/env bash
# Installs what Valcorin needs on Debian 12. Safe to run again: it only calls
# apt-get when a package is missing and only generates the test locales that
# are not there yet.
#
#   scripts/install-deps.sh            everything: build, run, test, package
#   scripts/install-deps.sh --run      only what building and running the
#                                      window needs (scripts/run.sh)
#   scripts/install-deps.sh --package  only what building the package needs
#                                      (scripts/package.sh)
#   scripts/install-deps.sh --web      only what building and serving the web
#                                      site needs (scripts/build-web.sh,
#                                      scripts/run-web.sh)
#   scripts/install-deps.sh --windows  only what cross-building the Windows
#                                      installer needs
#                                      (scripts/package-windows.sh)
#   scripts/install-deps.sh --missing  only list what is missing of everything
#
# Installing needs root: run as another user, it says what it installs and
# goes through sudo, and only when something is missing.
set -euo pipefail

# Building and running the window.
run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  fonts-liberation2
  libxcb1-dev
  # valcorin-convert's French catalogue (msgfmt).
  gettext
)
# The web site: the core compiled to WebAssembly with emscripten (run under
# Node by the tests), the window's font cut down to its characters as WOFF2
# (Debian's Python with fontTools and brotli).
web_packages=(
  cmake ninja-build emscripten nodejs python3 python3-fonttools python3-brotli fonts-liberation2
)
# The Windows installer: the window and valcorin-convert cross-built with
# MinGW-w64 (their icon and pictures made with Python, the converter's
# French catalogue compiled with msgfmt), and makensis with its 64-bit
# stubs.
windows_packages=(cmake ninja-build python3 gettext g++-mingw-w64-x86-64-posix nsis)
# Making the package and checking it, besides building the program.
package_packages=(dpkg-dev lintian)
# The tests, benchmarks and fuzzing; the window on a real X server.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth openbox xdotool xclip x11-utils x11-xserver-utils imagemagick
  locales
  time
  # The cross builds of the core and its tests: aarch64 Linux run under
  # qemu-user, Windows x86-64 (MinGW-w64, among the installer's packages
  # above) run under Wine, each with a GoogleTest built from Debian's
  # sources. The arm64 C library brings the iconv modules that the
  # separators' conversion loads under qemu; the arm64 Google Benchmark
  # times the core there (scripts/bench-emulated.sh).
  g++-aarch64-linux-gnu qemu-user libc6:arm64 libbenchmark-dev:arm64
  wine64
  # The Windows window's font under Wine, "MS Sans Serif".
  fonts-wine
  googletest
  # The checks on the package's desktop files, and hardening-check on its
  # programs.
  desktop-file-utils appstream devscripts
  # The formatting check.
  clang-format
  # The window read by the Orca screen reader (tests/qt/OrcaSpeechTest.sh):
  # Orca and its Python bindings, the accessibility bus, a private D-Bus
  # session, and speech through speech-dispatcher and espeak-ng.
  orca python3-pyatspi at-spi2-core dbus
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  # valcorin-convert's benchmark beside mawk's one-liner.
  mawk
  # The web page in three engines (tests/web): headless Chromium through
  # chromedriver; WebKitGTK through WebKitWebDriver, in a small browser of
  # the tests' own (GTK and WebKit through python3-gi) on Xvfb; Firefox ESR
  # through its own WebDriver BiDi agent, with npm's puppeteer-core (below).
  chromium chromium-driver python3-selenium
  webkit2gtk-driver gir1.2-webkit2-4.1 gir1.2-gtk-3.0 python3-gi
  firefox-esr
)

missing_packages() {
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || echo "$package"
  done
}

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
  if ((EUID == 0)); then
    "$@"
  else
    sudo "$@"
  fi
}

# Stops with a clear message when root is needed but cannot be had.
need_root() {
  if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    echo "$0: $1 needs root, and sudo is not installed: run $0 as root" >&2
    exit 1
  fi
}

packages=("${run_packages[@]}" "${package_packages[@]}" "${web_packages[@]}" "${windows_packages[@]}"
  "${test_packages[@]}")
with_tests=1
case ${1:-} in
  --missing) missing_packages "${packages[@]}"; exit 0 ;;
  --run) packages=("${run_packages[@]}"); with_tests=0 ;;
  --package) packages=("${run_packages[@]}" "${package_packages[@]}"); with_tests=0 ;;
  --web) packages=("${web_packages[@]}"); with_tests=0 ;;
  --windows) packages=("${windows_packages[@]}"); with_tests=0 ;;
  "") ;;
  *) echo "usage: $0 [--run | --package | --web | --windows | --missing]" >&2; exit 2 ;;
esac

mapfile -t missing < <(missing_packages "${packages[@]}")
if ((${#missing[@]})); then
  need_root "installing ${missing[*]}"
  if ((EUID == 0)); then
    echo "Installing: ${missing[*]}"
  else
    echo "Installing with sudo: ${missing[*]}"
  fi
  # libc6:arm64 and libbenchmark-dev:arm64 come from the arm64 side of the
  # archive.
  if ((with_tests)) && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    as_root dpkg --add-architecture arm64
  fi
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

((with_tests)) || exit 0

# The page tests' drivers that Debian lacks, puppeteer-core for Firefox and
# axe-core's accessibility rules: the versions pinned in
# tests/web/package-lock.json, into tests/web/node_modules (not
# kept in git), without the browser it would download. npm comes with
# NodeSource's nodejs, and as its own package with Debian's.
if ! command -v npm >/dev/null; then
  need_root "installing npm"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm
fi
web_tests=$(dirname "$0")/../tests/web
if ! cmp -s "$web_tests/package-lock.json" "$web_tests/node_modules/.installed-lock.json"; then
  (cd "$web_tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  cp "$web_tests/package-lock.json" "$web_tests/node_modules/.installed-lock.json"
fi

# The separator tests, valcorin-convert's language tests and the Orca test
# (which hears French) read real locales.
wanted_locales=(fr_FR.UTF-8 de_DE.UTF-8 en_US.UTF-8)
absent_locales=()
for name in "${wanted_locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}" || absent_locales+=("$name")
done
((${#absent_locales[@]})) || exit 0
need_root "generating the locales ${absent_locales[*]}"
for name in "${absent_locales[@]}"; do
  as_root sed -i "s/^# *\(${name} UTF-8\)/\1/" /etc/locale.gen
  grep -q "^${name} UTF-8" /etc/locale.gen || echo "${name} UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
done
as_root locale-gen >/dev/null
