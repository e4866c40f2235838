#!/usr/bin/env python3
"""Turns a compiled gettext catalogue (.mo, as msgfmt makes it) into a C++
source file that holds its translations as a table, for the Windows build of
valcorin-convert, which has no gettext to read the catalogue at run time.

    MakeCatalogue.py fr.mo FrenchCatalogue.cpp

The table pairs each English text with its translation, byte for byte as
gettext on Linux gives them: in UTF-8, sorted by the English text's bytes for
a binary search. The header entry (the empty text) is left out. A catalogue
that has plural forms or contexts is refused: the program asks for neither.
"""

import re
import struct
import sys

MO_MAGIC = 0x950412DE


def fail(message):
    sys.exit(f"MakeCatalogue.py: {message}")


def read_mo(path):
    """The catalogue's (english, translated) pairs of bytes, header included."""
    with open(path, "rb") as mo:
        data = mo.read()
    if len(data) < 20:
        fail(f"{path}: too short for a catalogue")
    for order in "<>":
        magic, revision, count, originals, translations = struct.unpack(order + "5I", data[:20])
        if magic == MO_MAGIC:
            break
    else:
        fail(f"{path}: not a compiled gettext catalogue")
    if revision >> 16 != 0:
        fail(f"{path}: catalogue revision {revision >> 16} unknown")

    def string(table, index):
        length, offset = struct.unpack(order + "2I", data[table + 8 * index : table + 8 * index + 8])
        if offset + length > len(data):
            fail(f"{path}: entry {index} lies beyond the file's end")
        return data[offset : offset + length]

    return [(string(originals, i), string(translations, i)) for i in range(count)]


def charset(header):
    """The character set the header's Content-Type names (UTF-8 without one)."""
    found = re.search(rb"charset=([^\s;]+)", header)
    return found.group(1).decode("ascii") if found else "UTF-8"


def utf8_pairs(entries):
    header = dict(entries).get(b"", b"")
    encoding = charset(header)
    pairs = []
    for english, translated in entries:
        if english == b"":
            continue
        if b"\0" in english or b"\x04" in english:
            fail(f"plural forms or contexts are not supported: {english[:40]!r}")
        pairs.append((english, translated.decode(encoding).encode("utf-8")))
    return sorted(pairs)


def literal(text):
    """A C++ string literal of these bytes: printable ASCII as it is, the
    rest as three-digit octal escapes, which end where they must."""
    out = []
    for byte in text:
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif char == "\n":
            out.append("\\n")
        elif 32 <= byte < 127:
            out.append(char)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def source(pairs, mo_name):
    rows = "\n".join(f"    {{{literal(english)},\n     {literal(translated)}}}," for english, translated in pairs)
    return f"""// Made at build time by convert/MakeCatalogue.py from {mo_name}: not to be
// edited.

#include "convert/FrenchCatalogue.h"

namespace {{

// clang-format off
constexpr CatalogueEntry Entries[] = {{
{rows}
}};
// clang-format on

}}  // namespace

std::span<const CatalogueEntry> FrenchCatalogue() {{ return Entries; }}
"""


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: MakeCatalogue.py CATALOGUE.mo OUTPUT.cpp")
    mo_path, output_path = sys.argv[1:]
    text = source(utf8_pairs(read_mo(mo_path)), mo_path.rsplit("/", 1)[-1])
    with open(output_path, "w", encoding="ascii", newline="\n") as output:
        output.write(text)


if __name__ == "__main__":
    main()
