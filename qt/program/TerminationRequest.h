#pragma once
// A request from outside to end the program (the session ending, a service
// manager stopping it, Ctrl+C in the terminal that started it) ends it the
// way closing the window does: the event loop finishes and the program exits
// with 0. Without this the default action of those signals would kill the
// process at once, in the middle of whatever it was doing.

class QCoreApplication;

// Turns SIGTERM, SIGHUP and SIGINT into a quit of `application`, which owns
// the watcher of the requests this installs. A signal that the program was
// started with ignored (as nohup does with SIGHUP) stays ignored: only the
// default action is replaced. The signal handler only writes a byte to a
// pipe; the event loop reads it and quits, so no Qt call runs inside the
// handler. Does nothing when the pipe cannot be made.
void QuitOnTerminationRequest(QCoreApplication& application);
