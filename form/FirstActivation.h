#pragma once
// The window's first activation, when its euros field first gets the focus
// at start (or at the first restore when the program starts minimised). It
// runs FormActivate once per run, which sets the decimal separator to "."
// whatever the locale says, before any input is handled. Later activations
// (coming back from another program, restoring, a message box closing) do
// not run it again, so a separator that a settings change reloaded from the
// locale stays for the rest of the run.

class FirstActivation {
 public:
  // True the first time it is asked, false ever after.
  bool IsFirst() {
    const bool first = !seen_;
    seen_ = true;
    return first;
  }

 private:
  bool seen_ = false;
};

// What FormActivate does on both windows: the decimal separator becomes ".".
void ForceFullStopDecimalSeparator();
