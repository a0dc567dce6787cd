#pragma once
// The language of the desktop program's texts and of its decimal
// separator: the environment's (text/language_choice.h) unless --lang
// chose another before the window was built.

#include "text/language.h"

namespace velmora {

Language ProgramLanguage();

// The language the command line chose; called before the window is built.
void ChooseProgramLanguage(Language language);

// The language of LANGUAGE, LC_ALL, LC_MESSAGES and LANG as they are set.
Language EnvironmentLanguage();

}  // namespace velmora
