"""The Qt window's driver for the behaviour table (tests/behaviour/): the
window in BehaviourHost (tests/qt/BehaviourHost.cpp), a Qt program that
takes keys and clicks as JSON lines on its standard input and gives them to
the window through Qt's platform layer, on the X server of DISPLAY
(scripts/with-x-server.sh starts one with openbox).

    with-x-server.sh RunCases.py --driver qt BUILD/tests/qt/BehaviourHost

One host runs every case; each case's window is made afresh in it. A host
that fails to answer is ended, and the next case starts a new one.
"""
import json
import os
import select
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "behaviour"))
import Driver  # noqa: E402 (tests/behaviour)

# How long an answer may take on a busy machine: a state waits up to three
# seconds for the focus to settle.
ANSWER_SECONDS = 30


class QtDriver(Driver.Driver):
    def __init__(self, host):
        if not os.environ.get("DISPLAY"):
            raise SystemExit("the Qt driver needs an X server: scripts/with-x-server.sh gives one")
        self.program = host
        self.host = None

    def launch(self):
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        self.host = subprocess.Popen([self.program], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, env=environment, text=True)

    def call(self, command, **args):
        if self.host is None:
            raise RuntimeError(f"no host for {command}: it failed earlier in this case")
        self.host.stdin.write(json.dumps(dict(command=command, **args)) + "\n")
        self.host.stdin.flush()
        ready, _, _ = select.select([self.host.stdout], [], [], ANSWER_SECONDS)
        line = self.host.stdout.readline() if ready else ""
        if not line:
            status = self.host.poll()
            self.end_host()
            raise RuntimeError(f"the host gave no answer to {command} (exit status {status})")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(f"the host: {answer['error']}")
        return answer

    def start(self):
        if self.host is None:
            self.launch()
        self.call("start")

    def press(self, chord):
        modifiers, key = Driver.split_chord(chord)
        self.call("press", key=key, modifiers=modifiers)

    def type(self, text):
        self.call("type", text=text)

    def click(self, control, button="left", count=1):
        self.call("click", control=control, button=button, count=count)

    def state(self):
        answer = self.call("state")
        if answer["errors"]:
            raise RuntimeError("the host: " + "; ".join(answer["errors"]))
        return answer["state"]

    def stop(self):
        if self.host is not None:
            self.call("stop")

    def end_host(self):
        """Ends the host by its pid: its input closed, then killed if it
        does not end."""
        host, self.host = self.host, None
        try:
            host.stdin.close()
        except BrokenPipeError:
            pass
        try:
            host.wait(timeout=10)
        except subprocess.TimeoutExpired:
            host.kill()
            host.wait()
        host.stdout.close()

    def close(self):
        if self.host is not None:
            self.end_host()


def make_driver(args):
    if len(args) != 1:
        raise SystemExit("the Qt driver takes the BehaviourHost program")
    return QtDriver(args[0])
