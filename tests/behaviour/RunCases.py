#!/usr/bin/env python3
"""Plays every case of the behaviour table on one front-end's driver and
prints each mismatch (case, line, what, expected, got); exit status 1 on
any mismatch or failure, 0 when every case that ran matched.

    RunCases.py --driver qt|win32|page [--cases FILE] [--only TEXT] [DRIVER ARGS...]

Each front-end's driver is tests/<folder>/BehaviourDriver.py (qt: tests/qt,
win32: tests/win32, page: tests/web), whose make_driver(args) gets the
arguments after the options. --only plays the cases whose title holds TEXT.
Each case gets a fresh window (start() ... stop()); a case the table skips
for this driver is named with its reason and not played.
"""
import argparse
import importlib.util
import json
import sys
import time
import traceback
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import Driver  # noqa: E402 (found beside this file)

FOLDERS = {"qt": "qt", "win32": "win32", "page": "web"}


def load_driver(name, args):
    """The named front-end's driver, made from `args`."""
    path = HERE.parent / FOLDERS[name] / "BehaviourDriver.py"
    found = importlib.util.spec_from_file_location(f"{FOLDERS[name]}_behaviour_driver", path)
    module = importlib.util.module_from_spec(found)
    sys.path.insert(0, str(path.parent))
    found.loader.exec_module(module)
    return module.make_driver(args)


def same(expected, got):
    """Equal as JSON: a tuple stands for a list, True is not 1."""
    try:
        return json.dumps(expected, sort_keys=True) == json.dumps(got, sort_keys=True)
    except TypeError:  # MISSING, or a driver's value that is no JSON
        return False


def play(driver, case):
    """Plays one case; gives its mismatches as printable lines."""
    mismatches = []
    state = None
    for step in case.steps:
        if step.action == "expect":
            if state is None:
                state = driver.state()
            path, expected = step.args
            got = Driver.look_up(state, path)
            if not same(expected, got):
                mismatches.append(f"  line {step.line}: {path}: expected {expected!r}, got {got!r}")
            continue
        state = None
        if step.action == "type":
            driver.type(step.args[0])
        elif step.action == "press":
            driver.press(step.args[0])
        elif step.action == "click":
            control, button, count = step.args
            driver.click(control, button, count)
    if mismatches and state is not None:
        mismatches.append(f"  the last state: {state!r}")
    return mismatches


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--driver", required=True, choices=Driver.DRIVERS)
    parser.add_argument("--cases", default=str(HERE / "Cases.txt"))
    parser.add_argument("--only", default="")
    options, driver_args = parser.parse_known_args()
    path = Path(options.cases)
    cases = Driver.parse_table(path.read_text(encoding="utf-8"), path.name)
    cases = [case for case in cases if options.only in case.title]
    if not cases:
        print(f"no case holds {options.only!r}", file=sys.stderr)
        return 1

    driver = load_driver(options.driver, driver_args)
    failed, skipped, began = [], [], time.monotonic()
    try:
        for case in cases:
            if options.driver in case.skips:
                skipped.append(case)
                print(f"SKIP {case.title}: {case.skips[options.driver]}")
                continue
            try:
                driver.start()
                try:
                    mismatches = play(driver, case)
                finally:
                    driver.stop()
            except Exception:  # noqa: BLE001 (a driver's failure fails this case, not the run)
                mismatches = ["  " + line for line in traceback.format_exc().splitlines()]
            if mismatches:
                failed.append(case)
                print(f"FAIL {case.title} (line {case.line})")
                print("\n".join(mismatches))
            else:
                print(f"ok   {case.title}")
            sys.stdout.flush()
    finally:
        driver.close()
    ran = len(cases) - len(skipped)
    print(f"{options.driver}: {ran - len(failed)} of {ran} cases matched, {len(skipped)} skipped, "
          f"{time.monotonic() - began:.0f} s")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
