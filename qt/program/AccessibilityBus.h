#pragma once
// Letting a screen reader started after the program find its window.
//
// On Linux, Qt offers the window to assistive tools over the accessibility
// bus only when, as the program starts (or as that bus appears), the
// desktop's accessibility status (org.a11y.Status: IsEnabled or
// ScreenReaderEnabled) is on. Qt 6.4 reads that status then and never
// again, and offers no way to make it read it later, so a screen reader
// started afterwards finds no window at all. So the program asks Qt to join
// the accessibility bus whenever one is there (Qt's
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON), as GTK programs do: Qt sends its
// events only to assistive tools that listen for them.
//
// The setting stays in the environment for the whole run, unlike the
// application object's high-DPI setting: Qt reads it whenever the bus
// appears, which may be long after the start. Programs started from this
// one (the help text's viewer) inherit it; a Qt viewer then is within a
// screen reader's reach too.

// Call before the application object is made. Sets the variable to 1 only
// when it is not set; a value the user set is kept, but for "0": Qt 6.4 only
// asks whether the variable is set, so that "0" would join the bus as well.
// The variable is removed instead, and Qt then follows the desktop's status
// as it does by default. The window's help viewer inherits that too.
//   unset -> "1";   "1" -> "1";   "0" -> unset;   "yes" -> "yes"
void JoinAccessibilityBusWhenPresent();
