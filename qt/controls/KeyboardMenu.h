#pragma once
// A context menu opened from the keyboard (Shift+F10, the Menu key) opens
// with its first item chosen, as the desktop's own menus do: the user who
// asked for it from the keyboard goes on from there with the arrows, and a
// screen reader, which follows the chosen item, says at once that a menu is
// open and what it offers. A menu opened by the mouse opens with nothing
// chosen, as before.

class QMenu;

// Call just before the menu is shown (popup or exec): the first item that
// can be chosen is chosen once the menu shows.
void ChooseFirstItemOnceShown(QMenu& menu);
