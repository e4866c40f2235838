#pragma once
// A window whose title is empty shows an empty title bar.
//
// Qt never lets a title bar be empty: for an empty title it shows the
// application's name, and for an application name left empty, the
// executable's file name. A copy of the program named ".Valcorin" has the
// empty application title, and its boxes must show just that. This sets the
// title the desktop shows straight on the window (on X11; elsewhere Qt's own
// fallback stays).

class QWindow;

// Makes the title bar of `window`, whose platform window exists and whose
// title is empty, show nothing. Where the platform is not the expected one
// (Wayland, say) it does nothing and Qt's fallback stays.
void ShowEmptyTitle(QWindow& window);
