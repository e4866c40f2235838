#pragma once
// How assistive tools see the program's window: Qt shows a plain top-level
// widget as a filler; TForm1 shows as a window named by its caption, like
// any application window.

// Installs that view once for the whole run; TForm1 calls it as it is made.
void InstallFormAccessibility();
