#pragma once
// The program's own texts (its help, its usage errors, its read and write
// errors) in the user's language: French under a French locale, English
// otherwise, from the French catalogue made from convert/po/fr.po. The
// conversion messages are the window's own, in French whatever the locale,
// and are never translated.
//
// On Linux, gettext reads the catalogue where the program is installed or
// built (convert/CatalogueFolder.h) and chooses the language from the
// locale. On Windows the catalogue is built into the program and the
// language is chosen as gettext chooses it, from the same variables, the
// user's display language standing for the locale where none is set
// (convert/MessageLanguage.h). The texts are UTF-8 on both.

// Chooses the language from the environment, and on Linux finds the
// catalogue. Once, at the program's start, before any thread translates.
void SetUpTranslation();

// On Linux, finds the catalogues in `folder` instead (the build tree's, for
// the tests); on Windows, where the catalogue is in the program, nothing.
void UseCatalogues(const char* folder);

// `english`, a text of the program's, in the user's language; as it stands
// where no catalogue has it.
const char* Translated(const char* english);
