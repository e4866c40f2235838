# Sourced by the window's shell tests on a real X server: the PASS and FAIL
# lines they print, the count of failures, and reading ink off a screenshot.
# The screenshot is "$shot"; client coordinates are offset by "$cx" and "$cy",
# the client area's top-left corner on the screen.

failures=0
pass() { echo "PASS: $*"; }
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
expect() {  # expect WHAT ACTUAL EXPECTED
  if [[ $2 == "$3" ]]; then pass "$1"; else fail "$1: got '$2', expected '$3'"; fi
}

# The darkest grey level in a client rectangle X Y WIDTH HEIGHT: 0 when it
# holds black ink.
darkest() {
  convert "$shot" -crop "$3x$4+$((cx + $1))+$((cy + $2))" +repage -colorspace gray \
    -format "%[fx:int(255*minima+0.5)]" info:
}

# The closing line, and the exit status ctest reads.
finish_checks() {
  if ((failures)); then
    echo "$failures checks failed"
    exit 1
  fi
  echo "all checks passed"
}
