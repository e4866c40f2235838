#pragma once
// What a screen reader is given to speak when a row's result changes, on
// either window. A screen reader follows the focus, which stays in the entry
// field after a conversion, so each window announces the new result itself
// in these words.

#include <string>
#include <string_view>

// What is spoken for a row's new result caption (an amount as the core
// writes it, with two decimals, or "?"), `unitPlural` naming the result's
// currency in the plural; caption, unit and result are UTF-8. The amount is
// read out as French speech reads numbers: no thousands separators (a speech
// synthesiser would read "6,559.57" as "6 virgule 559.57"), a decimal comma,
// and the unit in the singular below two. "?" is announced as the result
// cleared. Only the ASCII digits and a leading '-' count: whatever else
// stands between them is a separator.
//   ResultAnnouncementText("655.96", "francs")     -> "655,96 francs"
//   ResultAnnouncementText("6,559.57", "francs")   -> "6559,57 francs"
//   ResultAnnouncementText("1.00", "euros")        -> "1,00 euro"
//   ResultAnnouncementText("-15.24", "euros")      -> "-15,24 euros"
//   ResultAnnouncementText("?", "euros")           -> "Résultat effacé"
// A caption of any other form is announced as it stands, with the unit.
std::string ResultAnnouncementText(std::string_view caption, std::string_view unitPlural);
