#pragma once
// French for the texts Qt itself shows: the entry fields' editing menu
// ("Annuler", "Couper", "Copier", "Coller", "Supprimer", "Tout
// sélectionner") and any other standard text of Qt's widgets, so that they
// match the program's own French.

class QCoreApplication;

// Loads Qt's French catalogue (qtbase_fr.qm, from the Qt translations
// directory) into a translator owned by `application` and installs it.
// Returns false, changing nothing, when the catalogue is not installed: the
// program then runs with Qt's English texts rather than not at all.
bool InstallFrenchTranslation(QCoreApplication& application);
