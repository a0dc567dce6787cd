#pragma once
// Qt's own texts in the program's language: the buttons and labels of the
// file dialogs and message boxes ("Speichern", "Abbrechen", "Dateiname:")
// come from Qt's translations (Debian's qt6-translations-l10n), which the
// program loads for its language; English is Qt's own.

#include "text/language.h"

namespace velmora {

// Installs Qt's translations for the language into the application, once
// it exists; false where they could not be loaded (the English program
// loads none).
bool InstallQtTranslations(Language language);

}  // namespace velmora
