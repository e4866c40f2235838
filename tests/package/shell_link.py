#!/usr/bin/env python3
"""Prints what a Windows shortcut (.lnk) holds, one field a line:

    target=C:\\Program Files\\Valcorin\\Valcorin.exe
    working_folder=C:\\Program Files\\Valcorin
    arguments=

Reads the file's binary form as Windows' shell writes it (the Shell Link
Binary File Format): a fixed header, then the optional parts its flags
announce, in this order: the target's item list, the link information (where
the target's local path stands), then counted strings (description, relative
path, working folder, arguments, icon location). Exits with status 1 and a
message when the file is no shortcut or ends too early.

    tests/package/shell_link.py SHORTCUT.lnk
"""
import struct
import sys

HEADER_SIZE = 0x4C
LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")

# Bits of the header's LinkFlags.
HAS_TARGET_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
IS_UNICODE = 0x80
# The counted strings, in the order they follow each other, with their flags.
STRING_FIELDS = [
    ("description", 0x04),
    ("relative_path", 0x08),
    ("working_folder", 0x10),
    ("arguments", 0x20),
    ("icon_location", 0x40),
]
# The link information's flag for a target on a local volume.
VOLUME_ID_AND_LOCAL_BASE_PATH = 0x01


class BadShortcut(Exception):
    pass


def unpack(fmt, data, offset):
    size = struct.calcsize(fmt)
    if offset + size > len(data):
        raise BadShortcut(f"ends at {len(data)} bytes, inside a field at {offset}")
    return struct.unpack_from(fmt, data, offset)


def c_string(data, offset, unicode):
    """The NUL-terminated string at offset: UTF-16 or the ANSI code page."""
    if unicode:
        end = offset
        while data[end:end + 2] not in (b"\0\0", b""):
            end += 2
        return data[offset:end].decode("utf-16-le")
    end = data.find(b"\0", offset)
    if end < 0:
        raise BadShortcut("a path without its terminating NUL")
    return data[offset:end].decode("cp1252")


def local_target(data, offset):
    """The target's local path from the link information at offset."""
    (size, header_size, flags, _volume, base_path, _network, suffix) = unpack("<7I", data, offset)
    if not flags & VOLUME_ID_AND_LOCAL_BASE_PATH:
        return ""
    if header_size >= 0x24:
        (base_path_unicode, suffix_unicode) = unpack("<2I", data, offset + 0x1C)
        return c_string(data, offset + base_path_unicode, True) + c_string(
            data, offset + suffix_unicode, True)
    return c_string(data, offset + base_path, False) + c_string(data, offset + suffix, False)


def read_shortcut(data):
    (header_size,) = unpack("<I", data, 0)
    if header_size != HEADER_SIZE or data[4:20] != LINK_CLSID:
        raise BadShortcut("not a shell link: wrong header size or class")
    (flags,) = unpack("<I", data, 0x14)
    offset = HEADER_SIZE
    if flags & HAS_TARGET_ID_LIST:
        (id_list_size,) = unpack("<H", data, offset)
        offset += 2 + id_list_size
    fields = {"target": ""}
    if flags & HAS_LINK_INFO:
        fields["target"] = local_target(data, offset)
        (link_info_size,) = unpack("<I", data, offset)
        offset += link_info_size
    unicode = bool(flags & IS_UNICODE)
    for name, flag in STRING_FIELDS:
        fields[name] = ""
        if flags & flag:
            (count,) = unpack("<H", data, offset)
            offset += 2
            width = 2 if unicode else 1
            raw = data[offset:offset + count * width]
            if len(raw) != count * width:
                raise BadShortcut(f"the {name} string runs past the end")
            # Wine counts the terminating NUL into the length; Windows not.
            fields[name] = raw.decode("utf-16-le" if unicode else "cp1252").rstrip("\0")
            offset += count * width
    return fields


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} SHORTCUT.lnk", file=sys.stderr)
        return 2
    try:
        with open(sys.argv[1], "rb") as shortcut:
            fields = read_shortcut(shortcut.read())
    except (OSError, BadShortcut) as error:
        print(f"{sys.argv[1]}: {error}", file=sys.stderr)
        return 1
    for name in ("target", "working_folder", "arguments"):
        print(f"{name}={fields[name]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
