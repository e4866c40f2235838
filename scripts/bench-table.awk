# The medians of CPU time from a benchmark CSV (Google Benchmark's columns)
# as a table: ns per call, and the ratio to the C library's routine for the
# same job. Used by scripts/bench.sh and scripts/bench-emulated.sh.
$1 ~ /_median"$/ { name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); ns[name] = $4 }
function row(routine, reference, target) {
  if (!(routine in ns)) return
  if (reference in ns) {
    printf "| %-32s | %7.1f | %-20s | %7.1f | %5.2f | %-12s |\n", routine, ns[routine], reference,
           ns[reference], ns[routine] / ns[reference], target
  } else {
    printf "| %-32s | %7.1f | %-20s | %7s | %5s | %-12s |\n", routine, ns[routine], "", "", "", target
  }
}
END {
  printf "\n| %-32s | %7s | %-20s | %7s | %5s | %-12s |\n", "Routine", "ns/call", "C library",
         "ns/call", "ratio", "target"
  print "|----------------------------------|--------:|----------------------|--------:|------:|--------------|"
  row("ParseAmountTyped", "StrtoldTyped", "ratio <= 0.5")
  row("FormatAmountTyped", "SnprintfGroupedTyped", "ratio <= 0.5")
  row("ConversionTyped/EurosFrancs", "", "< 1000 ns")
  row("ConversionTyped/FrancsEuros", "", "< 1000 ns")
  row("ParseAmountInvalid", "StrtoldInvalid", "")
}
