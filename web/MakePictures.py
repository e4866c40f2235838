#!/usr/bin/env python3
"""Turns the window's two pictures, held as XPM text in layout/, into the
PNG files the page shows: the euro sign of both rows at its own size and
enlarged two and three times pixel for pixel (for screens with that many
device pixels to the CSS pixel), and the program's icon at its own size and
enlarged, pixel for pixel, to the sizes an installed web app asks for. The
XPM files stay the only source.

    MakePictures.py EUROSIGN.xpm MAINICON.xpm OUTPUT_DIR
"""
import struct
import sys
import zlib
from pathlib import Path

# The XPM reader every build shares, beside the pictures.
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "layout"))
from Xpm import read_xpm  # noqa: E402

# The icon sizes browsers look for when they offer to install the page.
INSTALL_ICON_SIZES = (192, 512)
# The device pixel ratios the euro sign has a copy for, besides 1.
EURO_SIGN_RATIOS = (2, 3)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(picture):
    """An 8-bit RGB PNG, no transparency: no pixel of either picture is
    transparent."""
    height, width = len(picture), len(picture[0])
    raw = b"".join(b"\0" + b"".join(bytes(pixel) for pixel in row) for row in picture)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def enlarged(picture, width, height):
    """`picture` drawn at `width` x `height`, each pixel taken from the one
    it falls on: whole multiples of the size enlarge it without a new
    colour."""
    own_height, own_width = len(picture), len(picture[0])
    return [[picture[y * own_height // height][x * own_width // width] for x in range(width)]
            for y in range(height)]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    euro_sign, main_icon, output = read_xpm(sys.argv[1]), read_xpm(sys.argv[2]), Path(sys.argv[3])
    output.mkdir(parents=True, exist_ok=True)
    (output / "EuroSign.png").write_bytes(png(euro_sign))
    for ratio in EURO_SIGN_RATIOS:
        copy = enlarged(euro_sign, ratio * len(euro_sign[0]), ratio * len(euro_sign))
        (output / f"EuroSign-{ratio}x.png").write_bytes(png(copy))
    (output / f"icon-{len(main_icon)}.png").write_bytes(png(main_icon))
    for size in INSTALL_ICON_SIZES:
        (output / f"icon-{size}.png").write_bytes(png(enlarged(main_icon, size, size)))


if __name__ == "__main__":
    main()
