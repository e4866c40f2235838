#!/usr/bin/env bash
# The built valcorin-convert as a user runs it: its output and messages for
# texts of every kind against the exact model's (tests/convert/data, made by
# scripts/convert_reference.py), arguments against standard input, CR LF,
# exit statuses, and a streamed input of 50 MB in constant memory.
#   ValcorinConvertTest.sh [--windows] <data folder> <valcorin-convert command...>
# --windows: the program is a Windows one (run under Wine by the command):
# the checks only a POSIX system can make (memory limits and peak memory,
# /dev/full) are left out.
set -uo pipefail
windows=false
if [[ $1 == --windows ]]; then
  windows=true
  shift
fi
data=$1
shift
command=("$@")
# The program as the checks below run it.
program() { "${command[@]}" "$@"; }
program=program
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C  # thousands separator ','
# Wine hands the arguments over in the locale's character set: UTF-8 then.
$windows && export LC_ALL=C.UTF-8
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# expect_status <status> <description> -- <command...>
expect_status() {
  local want=$1 what=$2
  shift 3
  "$@"
  local got=$?
  [[ $got == "$want" ]] || fail "$what: exit status $got, expected $want"
}

# Texts of every kind, both ways, against the model: results, messages, status.
for direction in francs euros; do
  option=$([[ $direction == francs ]] && echo --to-francs || echo --to-euros)
  expect_status 1 "$direction from the model's texts" -- \
    "$program" "$option" <"$data/amounts.txt" >"$work/out" 2>"$work/err"
  cmp -s "$work/out" "$data/$direction.txt" || fail "$direction: results differ from the model:
$(diff "$work/out" "$data/$direction.txt" | head -5)"
  cmp -s "$work/err" "$data/$direction-errors.txt" || fail "$direction: messages differ from the model:
$(diff "$work/err" "$data/$direction-errors.txt" | head -5)"

  sed 's/$/\r/' "$data/amounts.txt" | "$program" "$option" >"$work/crlf" 2>/dev/null
  cmp -s "$work/crlf" "$data/$direction.txt" || fail "$direction: CR LF input reads differently"

  "$program" "$option" --no-grouping <"$data/amounts.txt" >"$work/plain" 2>/dev/null
  sed 's/,//g' "$data/$direction.txt" | cmp -s - "$work/plain" || fail "$direction: --no-grouping"
done

# The same amounts as arguments: the same results, in order.
mapfile -t amounts < <(sed -n '40,139p' "$data/amounts.txt")
"$program" -f "${amounts[@]}" >"$work/arguments" 2>/dev/null
sed -n '40,139p' "$data/francs.txt" | cmp -s - "$work/arguments" || fail "arguments read differently from lines"

# Exit statuses and what goes where.
expect_status 0 "all converted" -- "$program" -f 100 "" 0.004 >/dev/null
expect_status 1 "one refused" -- "$program" -f 100 152449.0151 >/dev/null 2>&1
expect_status 2 "no direction" -- "$program" 100 >/dev/null 2>"$work/usage"
grep -q "^valcorin-convert: say which way" "$work/usage" || fail "usage error message"
expect_status 2 "unknown option" -- "$program" -f --frobnicate </dev/null >/dev/null 2>&1
expect_status 2 "equal separators" -- "$program" -f --decimal-separator=, --thousands-separator=, 1 >/dev/null 2>&1
expect_status 0 "--help" -- "$program" --help >"$work/help" 2>&1
head -1 "$work/help" | grep -q "^Usage: valcorin-convert" || fail "--help writes no usage"
[[ $("$program" --version) == "valcorin-convert 1.0" ]] || fail "--version"
[[ $(printf '100\n' | "$program" -f --strict) == "655.96" ]] || fail "reading standard input"
[[ $(printf 'abc\n100\n' | "$program" -f --strict 2>/dev/null | wc -c) == 0 ]] || fail "--strict goes on"

# Output that cannot be written, for the help as for results; '?' refused;
# escapes from the input shown, not sent to the terminal.
if ! $windows; then
  expect_status 1 "--help to a full disk" -- "$program" --help >/dev/full 2>"$work/full"
  grep -q "^valcorin-convert: cannot write the output: " "$work/full" || fail "--help to a full disk: no message"
fi
expect_status 2 "'?' as separator" -- "$program" -f --decimal-separator='?' 1 >/dev/null 2>&1
printf '\033]0;x\a\033[2J\n' | "$program" -f 2>"$work/escapes" >/dev/null
grep -q "'\\\\x1B\]0;x\\\\x07\\\\x1B\[2J'" "$work/escapes" && ! grep -q $'\033' "$work/escapes" ||
  fail "escape sequences of the input reach the terminal: $(od -c "$work/escapes" | head -3)"

# A million lines under memory limits, all converted and then mostly
# refused (seq: most above the euros limit), from a file and through a
# pipe: every line comes out as without a limit, results and messages byte
# for byte, with the same status. Where no worker thread can have its stack
# (8000), the calling thread converts every batch. With too little memory
# for one batch, the run says so and ends with status 2.
if ! $windows; then
  awk 'BEGIN { for (i = 1; i <= 1000000; i++) printf "%d.%02d\n", i % 100000, i % 100 }' >"$work/valid"
  seq 1000000 >"$work/refused"
  for input in valid refused; do
    want=0
    "$program" -f <"$work/$input" >"$work/expected" 2>"$work/expected-err" || want=$?
    for limit in 8000 16000 24000 80000; do
      for how in file pipe; do
        status=0
        if [[ $how == file ]]; then
          (ulimit -v $limit && exec "${command[@]}" -f) <"$work/$input" >"$work/limited" 2>"$work/limited-err" || status=$?
        else
          cat "$work/$input" | (ulimit -v $limit && exec "${command[@]}" -f) 2>"$work/limited-err" | cat >"$work/limited" ||
            status=${PIPESTATUS[1]}
        fi
        [[ $status == "$want" ]] && cmp -s "$work/limited" "$work/expected" &&
          cmp -s "$work/limited-err" "$work/expected-err" ||
          fail "ulimit -v $limit, $input lines from a $how: status $status (expected $want), $(wc -l <"$work/limited") lines, $(tail -c 200 "$work/limited-err")"
      done
    done
  done
  status=0
  (ulimit -v 6000 && exec "${command[@]}" -f) <"$work/valid" >/dev/null 2>"$work/limited-err" || status=$?
  [[ $status == 2 ]] && grep -qx "valcorin-convert: out of memory" "$work/limited-err" ||
    fail "ulimit -v 6000: status $status, $(head -c 200 "$work/limited-err")"
fi

# 50 MB of amounts made on the fly and piped through: every line comes out,
# and peak memory stays small (on Linux, where it is the program's own).
lines=5000000
$windows && lines=500000  # Wine's pipes are slower; the memory is Wine's
awk -v lines=$lines 'BEGIN { for (i = 0; i < lines; i++) printf "%d.%02d\n", (i * 7919) % 1000000, i % 100 }' |
  /usr/bin/time -f '%M' -o "$work/rss" "${command[@]}" -e 2>"$work/stream-err" | awk -v lines=$lines '
    NR == 1 && $0 != "0.00" { bad = 1 }
    NR == 2 && $0 != "1,207.25" { bad = 1 }   # 7919.01 / 6.55957
    END { if (bad || NR != lines) exit 1 }' || fail "streamed input: wrong results or line count"
[[ -s $work/stream-err ]] && fail "streamed input: messages $(head -2 "$work/stream-err")"
if ! $windows; then
  rss=$(tail -1 "$work/rss")
  ((rss < 10240)) || fail "streamed input: peak memory $rss KB, over 10 MB"
  echo "50 MB streamed, peak resident memory ${rss} KB"
fi

((failures == 0)) || exit 1
echo "all passed"
