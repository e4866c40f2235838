#!/usr/bin/env bash
# The web page's weight (every file of a first visit, raw and compressed)
# and its time from navigation to a converting page in headless Chromium,
# beside a page with one label. Reported in docs/web.md.
#   scripts/bench-web.sh            10 first visits of each page
#   scripts/bench-web.sh RUNS
set -euo pipefail
cd "$(dirname "$0")/.."

site=$(scripts/build-web.sh)
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), load average $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
/usr/bin/python3 scripts/bench_web.py "$site" "${1:-10}"
