#!/usr/bin/env python3
"""Copies the help text into the site with a UTF-8 byte-order mark in front.

Many static hosts send a .txt file as "text/plain" with no charset, and a
browser then reads the bytes as windows-1252 ("franÃ§ais"). A byte-order
mark decides the encoding ahead of the Content-Type in every browser, and
the browser takes it off before it shows the text, so the help reads right
from any host. The text in data/ keeps no mark: the Linux and Windows
builds install it as it is, for a text editor.

    CopyHelpText.py HELP_TEXT OUTPUT
"""
import codecs
import sys
from pathlib import Path


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    text = Path(sys.argv[1]).read_bytes()
    try:
        text.decode("utf-8")
    except UnicodeDecodeError as error:
        sys.exit(f"CopyHelpText: {sys.argv[1]} is not UTF-8 ({error})")
    if not text.startswith(codecs.BOM_UTF8):
        text = codecs.BOM_UTF8 + text
    Path(sys.argv[2]).write_bytes(text)


if __name__ == "__main__":
    main()
