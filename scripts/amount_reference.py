#!/usr/bin/env python3
"""An independent model of Valcorin's amount arithmetic, in exact rationals.

Every extended operation is modelled as the exact result rounded to the
nearest value with a 64-bit significand (ties to even, denormals below
2^-16382, infinity from 2^16384 on). Used to produce the reference cases that
tests/core/ReferenceCasesTest.cpp checks the C++ routines against:

    scripts/amount_reference.py > tests/core/data/ReferenceCases.txt

Each line: kind, input, expected output, tab-separated. "P" lines read a
text, given as the hex of its Windows-1252 bytes, and expect the value's
ten bytes (20 hex digits, most significant first) or ERR; "F" lines write a
value given by its ten bytes and expect the text. Separators "." and ",".
"""
import random
import sys
from fractions import Fraction

MIN_NORMAL_EXP = -16382
MAX_EXP = 16383


class Overflow(Exception):
    pass


def round_ext(q):
    """Nearest 80-bit extended value of the rational q; raises Overflow."""
    if q == 0:
        return Fraction(0)
    negative = q < 0
    a = -q if negative else q
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    elif Fraction(2) ** (e + 1) <= a:
        e += 1
    quantum_exp = max(e, MIN_NORMAL_EXP) - 63
    scaled = a / (Fraction(2) ** quantum_exp)
    m = scaled.numerator // scaled.denominator
    rest = scaled - m
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and m % 2 == 1):
        m += 1
    value = m * Fraction(2) ** quantum_exp
    if value >= Fraction(2) ** (MAX_EXP + 1):
        raise Overflow
    return -value if negative else value


def bits(value, negative_zero=False):
    """The ten bytes of an extended value, most significant first, as hex."""
    sign = 1 if value < 0 or (value == 0 and negative_zero) else 0
    a = abs(value)
    if a == 0:
        return "%04X%016X" % (sign << 15, 0)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    elif Fraction(2) ** (e + 1) <= a:
        e += 1
    if e < MIN_NORMAL_EXP:
        significand = a / Fraction(2) ** (MIN_NORMAL_EXP - 63)
        biased = 0
    else:
        significand = a / Fraction(2) ** (e - 63)
        biased = e + 16383
    assert significand.denominator == 1
    return "%04X%016X" % ((sign << 15) | biased, significand.numerator)


def from_bits(text):
    word = int(text[:4], 16)
    significand = int(text[4:], 16)
    biased = word & 0x7FFF
    exp = (biased if biased else 1) - 16383 - 63
    value = significand * Fraction(2) ** exp
    return -value if word & 0x8000 else value, bool(word & 0x8000)


SMALL = [round_ext(Fraction(10) ** k) for k in range(32)]
MIDDLE = [round_ext(Fraction(10) ** (32 * k)) for k in range(1, 16)]
LARGE = [round_ext(Fraction(10) ** (512 * k)) for k in range(1, 10)]


def scale(x, n):
    """x scaled by 10^n in rounded steps; Overflow when a step overflows."""
    if n == 0:
        return x
    multiply = n > 0
    m = abs(n)

    def apply(v, p):
        return round_ext(v * p if multiply else v / p)

    while m >= 5120 and x != 0:
        x = apply(x, LARGE[-1])
        m -= 4608
    if m >= 5120:
        return x
    x = apply(x, SMALL[m % 32])
    if (m // 32) % 16:
        x = apply(x, MIDDLE[(m // 32) % 16 - 1])
    if m // 512:
        x = apply(x, LARGE[m // 512 - 1])
    return x


def parse(text, decimal="."):
    """(value, negative) or None for an invalid text."""
    i, n = 0, len(text)
    while i < n and text[i] == " ":
        i += 1
    negative = False
    if i < n and text[i] in "+-":
        negative = text[i] == "-"
        i += 1
    start = i
    while i < n and text[i].isdigit() and text[i] in "0123456789":
        i += 1
    integer = text[start:i]
    fraction = ""
    has_sep = i < n and text[i] == decimal
    if has_sep:
        i += 1
        start = i
        while i < n and text[i] in "0123456789":
            i += 1
        fraction = text[start:i]
    if not integer and not has_sep:
        return None
    exponent = 0
    if i < n and text[i] in "Ee":
        i += 1
        exp_negative = False
        if i < n and text[i] in "+-":
            exp_negative = text[i] == "-"
            i += 1
        while exponent < 500 and i < n and text[i] in "0123456789":
            exponent = exponent * 10 + int(text[i])
            i += 1
        if exp_negative:
            exponent = -exponent
    while i < n and text[i] == " ":
        i += 1
    if i != n:
        return None
    try:
        d = Fraction(0)
        for c in integer + fraction:
            d = round_ext(d * 10)
            d = round_ext(d + int(c))
        value = scale(d, exponent - len(fraction))
    except Overflow:
        return None
    return (-value if negative else value), negative


def format_amount(value, decimal=".", thousands=","):
    a = abs(value)
    if a < Fraction(2) ** MIN_NORMAL_EXP:
        return "0" + decimal + "00"
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    elif Fraction(2) ** (e + 1) <= a:
        e += 1
    E = ((e * 19728) >> 16) + 1

    def to_integer(v):
        m = v.numerator // v.denominator
        rest = v - m
        if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and m % 2 == 1):
            m += 1
        return Fraction(m)

    x = to_integer(scale(a, 18 - E))
    if x >= 10 ** 18:
        x = to_integer(round_ext(x / 10))
        E += 1
    digits = "%018d" % int(x)
    k = E + 2
    if k < 0:
        return "0" + decimal + "00"
    k = min(k, 15)
    kept = digits[:k]
    if digits[k] >= "5":
        if k == 0 or kept == "9" * k:
            kept, E = "1", E + 1
        else:
            kept = str(int(kept) + 1).rjust(k, "0")
    kept = kept.rstrip("0")
    if not kept:
        return "0" + decimal + "00"
    sign = "-" if value < 0 else ""
    if E > 15:
        text = sign + kept[0]
        if len(kept) > 1:
            text += decimal + kept[1:]
        return text + "E" + str(E - 1)
    digit = lambda j: kept[j] if j < len(kept) else "0"
    if E <= 0:
        integer = "0"
    else:
        integer = ""
        for j in range(E):
            if j > 0 and (E - j) % 3 == 0:
                integer += thousands
            integer += digit(j)
    if E == -1:
        decimals = "0" + digit(0)
    else:
        decimals = digit(max(E, 0)) + digit(max(E, 0) + 1)
    return sign + integer + decimal + decimals


def random_texts(rng, count):
    """Texts users type and texts nobody types: short noise, long digit runs,
    exponents at the edges of the range, fractions past the tables."""
    alphabet = "0123456789.eE+- ,"
    texts = []
    for _ in range(count):
        r = rng.random()
        if r < 0.25:
            texts.append("".join(rng.choice(alphabet) for _ in range(rng.randint(0, 12))))
            continue
        text = rng.choice(["", "", "-", "+", " "])
        text += "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 24)))
        if rng.random() < 0.7:
            text += "." + "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 24)))
        if rng.random() < 0.4:
            exponent = rng.choice([rng.randint(0, 40), rng.randint(4890, 4960),
                                   rng.randint(490, 510), rng.randint(0, 5100)])
            text += rng.choice("eE") + rng.choice(["", "+", "-"]) + str(exponent)
        texts.append(text)
    texts += ["0." + "0" * 4900 + "1" * 300, "1" * 4932, "1" * 4933, "0." + "0" * 6000 + "5",
              "9" * 30 + "e-4970", "." + "9" * 200 + "e-4800"]
    return texts


def random_values(rng, count):
    values = []
    for _ in range(count):
        if rng.random() < 0.4:
            biased = rng.randint(0, 32766)
            significand = rng.getrandbits(64)
            significand = significand | (1 << 63) if biased else significand & ~(1 << 63)
            values.append("%04X%016X" % ((rng.randint(0, 1) << 15) | biased, significand))
            continue
        digits = rng.choice([2, 3, 5, 10, 14, 15, 16, 17, 18, 19, 20])
        value = Fraction(rng.randint(0, 10 ** digits), 10 ** rng.randint(0, digits + 2))
        if rng.random() < 0.3:  # halfway cases in the second decimal
            value = value.numerator // value.denominator + Fraction(rng.randint(0, 99), 100) + Fraction(5, 1000)
        values.append(bits(round_ext(value * rng.choice([1, -1]))))
    return values


def main():
    rng = random.Random(20261215)
    out = sys.stdout
    for text in random_texts(rng, 1500):
        result = parse(text)
        expected = "ERR" if result is None else bits(result[0], result[1])
        out.write("P\t%s\t%s\n" % (text.encode("latin-1").hex(), expected))
    for value in random_values(rng, 1500):
        out.write("F\t%s\t%s\n" % (value, format_amount(from_bits(value)[0])))


if __name__ == "__main__":
    main()
