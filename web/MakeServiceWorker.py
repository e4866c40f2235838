#!/usr/bin/env python3
"""Writes the site's service worker: the template with the list of the
site's files (the page's address "./" included) and a version made from
their contents, so that a changed file brings a new cache.

    MakeServiceWorker.py TEMPLATE SITE_DIR FILE...

FILEs are the site's files, named relative to SITE_DIR.
"""
import hashlib
import json
import sys
from pathlib import Path

WORKER = "sw.js"


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    template, site = Path(sys.argv[1]), Path(sys.argv[2])
    files = sorted(sys.argv[3:])
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    worker = (template.read_text().replace("@VERSION@", digest.hexdigest()[:16])
              .replace("@FILES@", json.dumps(["./"] + files)))
    (site / WORKER).write_text(worker)


if __name__ == "__main__":
    main()
