#pragma once
// What is spoken for a row's new result, on every window that announces
// results to screen readers.
//
// A screen reader follows the focus, and after a conversion the focus stays
// in the entry field, so the reader says the rewritten entry and nothing of
// the result. Each window therefore announces the result itself, in words a
// French speech synthesiser reads well.

#include <string>
#include <string_view>

// What is spoken for a row's new result caption (an amount as the core
// writes it, with two decimals, or "?"; UTF-8), `unitPlural` naming the
// result's currency in the plural and `clearedText` what a "?" says. The
// amount is read out as French speech reads numbers: no thousands
// separators (a speech synthesiser would read "6,559.57" as
// "6 virgule 559.57"), a decimal comma, and the unit in the singular below
// two. A caption of any other form is announced as it stands, with the unit.
//   ResultAnnouncementText("655.96", "francs", c)     -> "655,96 francs"
//   ResultAnnouncementText("6,559.57", "francs", c)   -> "6559,57 francs"
//   ResultAnnouncementText("1.00", "euros", c)        -> "1,00 euro"
//   ResultAnnouncementText("-15.24", "euros", c)      -> "-15,24 euros"
//   ResultAnnouncementText("?", "euros", c)           -> c
std::string ResultAnnouncementText(std::string_view caption, std::string_view unitPlural,
                                   std::string_view clearedText);
