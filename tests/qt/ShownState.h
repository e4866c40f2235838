#pragma once
// What the window shows, as the behaviour table reads it (tests/behaviour/
// Driver.py): the fields' texts and selections, the results, the focus, the
// open box and menu.
//   {"Memo1": {"text": "100.00", "selection": [6, 6]}, "Memo2": {...},
//    "Label5": "655.96", "Label6": "?", "focus": "Memo1", "box": null,
//    "menu": null, "help": 0, "announced": "655,96 francs"}
// Selections are in code points of the text, line breaks "\n"; "focus" is
// null while a box or a menu has it; "box" is {"kind": "plain" | "error",
// "text": ...}; "menu" is "Aide" for PopupMenu1, "edit" for an entry
// field's editing menu. A widget the table has no name for shows as its
// class.

#include <QJsonObject>
#include <QString>

#include <optional>

class TForm1;

// `helpRequests` and `announced` are what the caller counted and heard.
QJsonObject ShownState(const TForm1& form, int helpRequests,
                       const std::optional<QString>& announced);
