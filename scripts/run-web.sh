#!/usr/bin/env bash
# Builds the web site and serves it on 127.0.0.1, printing the address to
# open in a browser; Ctrl+C stops the server.
#   scripts/run-web.sh              on port 8000
#   scripts/run-web.sh PORT         on PORT (0: a free one)
set -euo pipefail
cd "$(dirname "$0")/.."

# build-web.sh installs what is missing first.
site=$(scripts/build-web.sh)
exec /usr/bin/python3 scripts/web-server.py "$site" "${1:-8000}"
