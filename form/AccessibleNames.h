#pragma once
// What assistive tools call the window's controls, in French like the rest
// of the window, on either window. A screen reader speaks these where a
// sighted user reads the layout: two look-alike fields, two arrows on
// buttons, a bare amount and a euro sign drawn as a picture say nothing on
// their own. The captions on screen stay as they are; only the accessible
// names and descriptions carry these texts (UTF-8).

namespace AccessibleNames {

// The entry fields: the name says the currency, the description what to type.
inline constexpr char EurosField[] = "Euros";
inline constexpr char EurosFieldDescription[] =
    "Montant en euros \xC3\xA0 convertir en francs, puis Entr\xC3\xA9"
    "e";
inline constexpr char FrancsField[] = "Francs";
inline constexpr char FrancsFieldDescription[] =
    "Montant en francs \xC3\xA0 convertir en euros, puis Entr\xC3\xA9"
    "e";

// The buttons: the name holds the words of the caption, so that a user who
// says what the button shows ("Euros", "Francs") reaches it; the arrow goes,
// since a screen reader would spell it out sign by sign. The comma is heard
// as a short pause and keeps the voice from joining "francs" to "euros". The
// description says what the button does.
inline constexpr char EurosButton[] = "Euros, francs";
inline constexpr char EurosButtonDescription[] = "Convertir les euros en francs";
inline constexpr char FrancsButton[] = "Francs, euros";
inline constexpr char FrancsButtonDescription[] = "Convertir les francs en euros";

// The result labels are named for their row; their text is the amount.
inline constexpr char EurosRowResult[] = "R\xC3\xA9sultat en francs";
inline constexpr char FrancsRowResult[] = "R\xC3\xA9sultat en euros";

// The units: the euro-sign pictures and the "F" labels.
inline constexpr char EuroSign[] = "euros";
inline constexpr char FrancSign[] = "francs";

// Announced when a row's result goes back to "?".
inline constexpr char ResultCleared[] = "R\xC3\xA9sultat effac\xC3\xA9";

}  // namespace AccessibleNames
