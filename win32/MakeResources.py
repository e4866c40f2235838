#!/usr/bin/env python3
"""Turns the window's two pictures, held as XPM text in layout/, into what
the Windows build links: the euro sign as a 24-bit BMP, the program icon as
an .ico of one 32 x 32 image in 16 colours, and a resource script naming
them MAINICON and EUROSIGN. The XPM files stay the only source of both
pictures; nothing made here is kept in the repository.

    MakeResources.py EUROSIGN.xpm MAINICON.xpm OUTPUT_DIR
"""
import struct
import sys
from pathlib import Path

# The XPM reader every build shares, beside the pictures.
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "layout"))
from Xpm import read_xpm  # noqa: E402


def padded(row_bytes):
    return row_bytes + b"\0" * (-len(row_bytes) % 4)


def bmp_24(picture):
    """A bottom-up 24-bit BMP file."""
    height, width = len(picture), len(picture[0])
    pixels = b"".join(
        padded(b"".join(bytes((b, g, r)) for r, g, b in row)) for row in reversed(picture))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def ico_16_colours(picture):
    """An .ico of one image in 16 colours with an empty mask: no pixel is
    transparent."""
    height, width = len(picture), len(picture[0])
    colours = sorted({pixel for row in picture for pixel in row})
    if len(colours) > 16:
        sys.exit("the icon has more than 16 colours")
    index = {colour: i for i, colour in enumerate(colours)}
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours) + b"\0" * 4 * (16 - len(colours))
    xor = b""
    for row in reversed(picture):
        nibbles = [index[pixel] for pixel in row] + [0] * (width % 2)
        xor += padded(bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, len(nibbles), 2)))
    mask = padded(b"\0" * ((width + 7) // 8)) * height
    info = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 4, 0, len(xor) + len(mask), 0, 0,
                       16, 0)
    image = info + palette + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    euro_sign, main_icon, output = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    output.mkdir(parents=True, exist_ok=True)
    (output / "EuroSign.bmp").write_bytes(bmp_24(read_xpm(euro_sign)))
    (output / "Valcorin.ico").write_bytes(ico_16_colours(read_xpm(main_icon)))
    (output / "Resources.rc").write_text(
        "// Made by win32/MakeResources.py from layout/*.xpm.\n"
        'MAINICON ICON "Valcorin.ico"\n'
        'EUROSIGN BITMAP "EuroSign.bmp"\n')


if __name__ == "__main__":
    main()
