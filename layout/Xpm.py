"""Reads the window's pictures, held as XPM text in this folder: the one
source of the euro sign and the program icon for every window, which each
build turns into what its toolkit shows."""
import re
import sys
from pathlib import Path


def read_xpm(path):
    """The picture as rows of (r, g, b) tuples."""
    strings = re.findall(r'"([^"]*)"', Path(path).read_text())
    width, height, colours, per_pixel = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for line in strings[1:1 + colours]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        value = rest[rest.index("c") + 1]
        if not re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
            sys.exit(f"{path}: colour {value} is no #RRGGBB value")
        palette[key] = tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
    rows = strings[1 + colours:1 + colours + height]
    if len(rows) != height or any(len(row) != width * per_pixel for row in rows):
        sys.exit(f"{path}: rows do not match {width} x {height}")
    return [[palette[row[x:x + per_pixel]] for x in range(0, len(row), per_pixel)]
            for row in rows]
