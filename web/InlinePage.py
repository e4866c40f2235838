#!/usr/bin/env python3
"""Makes the served page one file: every stylesheet, script and
WebAssembly module the page names is written into it, so that a first visit
fetches nothing else before the page converts. The page's
Content-Security-Policy allows exactly these inline styles and scripts, by
their SHA-256, in place of its markers @STYLE_HASHES@ and @SCRIPT_HASHES@.

    InlinePage.py PAGE OUTPUT FOLDER...

PAGE names its files as <link rel="stylesheet" href="NAME">,
<script src="NAME"></script> and, for a module, the data block
<script type="application/wasm" id="ID" src="NAME"></script>, which receives
the module's bytes in base64; each NAME is looked for in the FOLDERs, in
order.
"""
import base64
import hashlib
import re
import sys
from pathlib import Path

STYLESHEET = re.compile(r'<link rel="stylesheet" href="([^"]+)">')
SCRIPT = re.compile(r'<script src="([^"]+)"></script>')
MODULE = re.compile(r'<script type="application/wasm" id="([^"]+)" src="([^"]+)"></script>')
# What would end an inline element early, or change how its text is read.
FORBIDDEN = {"style": ("</style",), "script": ("</script", "<!--")}


def find(name, folders):
    for folder in folders:
        path = Path(folder) / name
        if path.is_file():
            return path
    sys.exit(f"InlinePage: {name} is in none of {', '.join(folders)}")


def csp_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


def inline(page, pattern, element, folders):
    """The page with every match of `pattern` replaced by an `element`
    holding the file it names, and the hashes of what was written in."""
    hashes = []

    def written_in(match):
        text = find(match.group(1), folders).read_text(encoding="utf-8")
        for forbidden in FORBIDDEN[element]:
            if forbidden in text.lower():
                sys.exit(f"InlinePage: {match.group(1)} holds {forbidden!r} and cannot be inline")
        hashes.append(csp_hash(text))
        return f"<{element}>{text}</{element}>"

    return pattern.sub(written_in, page), " ".join(hashes)


def inline_modules(page, folders):
    """The page with each module's bytes in its data block, in base64 (which
    holds no character that could end the block); a data block is not
    script, and needs no hash."""
    def written_in(match):
        module = base64.b64encode(find(match.group(2), folders).read_bytes()).decode("ascii")
        return f'<script type="application/wasm" id="{match.group(1)}">{module}</script>'

    return MODULE.sub(written_in, page)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    page = Path(sys.argv[1]).read_text(encoding="utf-8")
    output, folders = Path(sys.argv[2]), sys.argv[3:]
    page = inline_modules(page, folders)
    page, style_hashes = inline(page, STYLESHEET, "style", folders)
    page, script_hashes = inline(page, SCRIPT, "script", folders)
    for marker, hashes in (("@STYLE_HASHES@", style_hashes), ("@SCRIPT_HASHES@", script_hashes)):
        if marker not in page:
            sys.exit(f"InlinePage: the page has no {marker}")
        page = page.replace(marker, hashes)
    output.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
