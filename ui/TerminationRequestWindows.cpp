#include "ui/TerminationRequest.h"

// Nothing to install on Windows: a program without a console gets no Ctrl+C
// or hang-up, and the end of the user's session reaches it as window
// messages that Qt answers, not as a signal.
void QuitOnTerminationRequest()
{
}
