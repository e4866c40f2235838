#!/usr/bin/env python3
"""Expected output of valcorin-convert from the independent exact model.

Builds on scripts/amount_reference.py (every extended operation as the exact
rational result rounded to 64 bits) and models the rest of one line's road:
UTF-8 to Windows-1252, cleaning, reading, the limit, the product or quotient
rounded once, writing. Writes, into the folder given (default
tests/convert/data):

    amounts.txt          one input line each (UTF-8)
    francs.txt           expected standard output of --to-francs
    francs-errors.txt    expected standard error of --to-francs
    euros.txt            the same for --to-euros
    euros-errors.txt

with the decimal separator "." and the thousands separator ",":

    scripts/convert_reference.py tests/convert/data
"""
import os
import random
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from amount_reference import Overflow, format_amount, parse, random_texts, round_ext  # noqa: E402

FRANCS_PER_EURO = round_ext(Fraction("6.55957"))
EUROS_INPUT_LIMIT = round_ext(Fraction("152449.015"))
FRANCS_INPUT_LIMIT = round_ext(Fraction("6559569.934404"))
TOO_RICH = "Houla ! Tu es trop riche pour moi !"
OVERFLOW = "D\u00e9bordement en virgule flottante"
UNDEFINED_BYTES = (0x81, 0x8D, 0x8F, 0x90, 0x9D)


def to_windows_1252(text):
    """The code page's characters as a str of code points 0-255."""
    out = []
    for ch in text:
        code = ord(ch)
        if code < 0x80 or 0xA0 <= code <= 0xFF or code in UNDEFINED_BYTES:
            out.append(chr(code))
            continue
        try:
            out.append(chr(ch.encode("cp1252")[0]))
        except UnicodeEncodeError:
            out.append("?")
    return "".join(out)


def from_windows_1252(text):
    return "".join(ch if ord(ch) < 0x80 or ord(ch) >= 0xA0 or ord(ch) in UNDEFINED_BYTES
                   else bytes([ord(ch)]).decode("cp1252") for ch in text)


def terminal_safe(text):
    """A message as it reaches a terminal: control characters escaped."""
    named = {"\t": "\\t", "\n": "\\n", "\r": "\\r"}
    out = []
    for ch in text:
        code = ord(ch)
        if ch in named:
            out.append(named[ch])
        elif code < 0x20 or code == 0x7F:
            out.append("\\x%02X" % code)
        elif 0x80 <= code <= 0x9F:
            out.append("\\u%04X" % code)
        else:
            out.append(ch)
    return "".join(out)


def convert(line, to_francs):
    """(output line, message or None) for one input line."""
    if line == "":
        return "", None
    cleaned = to_windows_1252(line).replace(" ", "").replace("\xa0", "")
    read = parse(cleaned)
    if read is None:
        return "", "'%s' n'est pas une valeur en virgule flottante correcte" % from_windows_1252(cleaned)
    amount = read[0]
    if amount > (EUROS_INPUT_LIMIT if to_francs else FRANCS_INPUT_LIMIT):
        return "", TOO_RICH
    try:
        result = round_ext(amount * FRANCS_PER_EURO if to_francs else amount / FRANCS_PER_EURO)
    except Overflow:
        return "", OVERFLOW
    return format_amount(result), None


def typical_amounts(rng, count):
    """Sums as ledgers hold them, some grouped with spaces or no-break spaces."""
    amounts = []
    for _ in range(count):
        cents = rng.randint(0, 10 ** rng.randint(1, 10))
        text = "%d.%02d" % divmod(cents, 100)
        r = rng.random()
        if r < 0.1:
            text = "-" + text
        elif r < 0.2:
            whole, fraction = text.split(".")
            groups = []
            while whole:
                groups.insert(0, whole[-3:])
                whole = whole[:-3]
            text = rng.choice([" ", "\u00a0"]).join(groups) + "." + fraction
        elif r < 0.3:
            text = text.split(".")[0]
        amounts.append(text)
    return amounts


EDGE_CASES = [
    "", "   ", "100", " 12 ", "0.004", "0.005", "1.005", "-0", ".", "-.", "1e", "1E0500",
    "152449.015", "152449.015000000000001", "152449.01500000000001", "152449.0151",
    "6559569.934404", "6559569.9344040000002", "6559569.9344040000003", "6559569.935",
    "1E-4940", "-1.81E4931", "-1.82E4931", "1E4932", "2E4932", "abc", "1,5", "1,234.5",
    "100 \u20ac", "\u20ac", "caf\u00e9", "1\u202f000", "\u0661\u0662", "\U0001f4b6", "1\t5",
    "\u00a0\u00a0", "1\u00a0000\u00a0000", "\x1b]0;x\x07\x1b[2J", "1\r5", "\x7f1", "\u0081",
    "\u0085",
]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "tests/convert/data"
    rng = random.Random(20261215)
    lines = EDGE_CASES + typical_amounts(rng, 1500) + random_texts(rng, 800)
    with open(os.path.join(folder, "amounts.txt"), "w", encoding="utf-8", newline="\n") as out:
        out.write("".join(line + "\n" for line in lines))
    for name, to_francs in (("francs", True), ("euros", False)):
        results, errors = [], []
        for number, line in enumerate(lines, 1):
            result, message = convert(line, to_francs)
            results.append(result + "\n")
            if message is not None:
                # The window's message box ends a message with a full stop
                # unless its last character's code is at most that of ".".
                if message and ord(message[-1]) > ord("."):
                    message += "."
                errors.append("valcorin-convert: line %d: %s\n" % (number, terminal_safe(message)))
        with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8", newline="\n") as out:
            out.write("".join(results))
        with open(os.path.join(folder, name + "-errors.txt"), "w", encoding="utf-8",
                  newline="\n") as out:
            out.write("".join(errors))


if __name__ == "__main__":
    main()
