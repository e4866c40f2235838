#!/usr/bin/env bash
# The web page's weight (every file of a first visit, raw and compressed)
# and its time from navigation to a converting page in headless Chromium,
# beside a page with one label; the same times in WebKit and Firefox.
# Reported in docs/web.md.
#   scripts/bench-web.sh            20 first visits of each page, each engine
#   scripts/bench-web.sh RUNS [SETTLE_SECONDS [ENGINES]]
#                                   SETTLE_SECONDS: how long each new browser
#                                   is left to finish its own start before it
#                                   navigates (2 by default); ENGINES: some of
#                                   chromium,webkit,firefox (all by default)
set -euo pipefail
cd "$(dirname "$0")/.."

site=$(scripts/build-web.sh)
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), load average $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
/usr/bin/python3 scripts/bench_web.py "$site" "${1:-20}" "${2:-2}" "${3:-chromium,webkit,firefox}"
