#pragma once
// How assistive tools see the program's window: Qt shows a plain top-level
// widget as a filler; TForm1 shows as a window named by its caption, like
// any application window. Its controls are named and described in French,
// each as its kind says (form/AccessibleControls.h): the fields by their
// currency, the buttons by the words of their captions and described by
// what they do, the result labels by their row (their amount is their
// text), the units by their currency.

class TForm1;

// Installs that view once for the whole run; TForm1 calls it as it is made.
void InstallFormAccessibility();

// Gives the form's controls their accessible names and descriptions; the
// captions on screen do not change.
void NameFormControls(TForm1& form);
