// Where no gettext is at hand (the MinGW cross build: Debian has no gettext
// for it), the program speaks English.

#include "convert/Translation.h"

void SetUpTranslation() {}

void UseCatalogues(const char*) {}

const char* Translated(const char* english) { return english; }
