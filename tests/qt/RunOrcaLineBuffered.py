"""Starts Orca with its debug file written line by line.

Orca writes what it speaks into the file given with --debug-file, as
"SPEECH OUTPUT: '...'" lines, but opens that file block-buffered, so a test
reading it while Orca runs would see nothing for a long time. This starts
Orca's own program with the file opened line-buffered instead, and passes
the arguments on unchanged:

    /usr/bin/python3 RunOrcaLineBuffered.py --debug-file=FILE [ORCA OPTION...]
"""
import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"

debug_file = next(arg.split("=", 1)[1] for arg in sys.argv if arg.startswith("--debug-file="))
unbuffered_open = builtins.open


def open_debug_file_line_buffered(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        return unbuffered_open(file, mode, 1)
    return unbuffered_open(file, mode, *args, **kwargs)


builtins.open = open_debug_file_line_buffered
sys.argv[0] = ORCA
runpy.run_path(ORCA, run_name="__main__")
