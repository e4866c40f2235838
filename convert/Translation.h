#pragma once
// The program's own texts (its help, its usage errors, its read and write
// errors) in the user's language: French under a French locale, English
// otherwise, from gettext catalogues. The conversion messages are the
// window's own, in French whatever the locale, and are never translated.

// Takes the language from the locale the environment names and finds the
// catalogues beside the executable, wherever it is installed or built
// (convert/CatalogueFolder.h). Once, at the program's start.
void SetUpTranslation();

// Finds the catalogues in `folder` instead (the build tree's, for the tests).
void UseCatalogues(const char* folder);

// `english`, a text of the program's, in the user's language; as it stands
// where no catalogue has it.
const char* Translated(const char* english);
