#pragma once
// How assistive tools see the window's controls, in the same French words as
// on Linux (form/AccessibleNames.h): the fields by their currency with what
// to type, the buttons by the words of their captions with what they do, the
// result labels by their row with the amount as their value, the euro-sign
// pictures (graphics) and the "F" labels by their currency. The captions on
// screen do not change.

class TForm1;

// Gives the form's controls their accessible names, descriptions, roles and
// values.
void NameFormControls(const TForm1& form);
