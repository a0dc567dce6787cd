#pragma once
// Which language the program speaks, as its users expect: German for German
// and for the C/POSIX locale (the program's own language, and what minimal
// systems and the package's checks run under), English for every other
// language. The desktop asks the environment as gettext does, the page the
// browser's list of languages; `--lang de|en` and `lang=de|en` override
// both.

#include <optional>
#include <string_view>

#include "text/language.h"

namespace velmora {

// A locale name or a language tag: "de", "de_AT.UTF-8", "de-CH" and "C",
// "C.UTF-8", "POSIX" or none give German; "en_GB", "fr", "tr-TR" English.
Language LanguageOfLocale(std::string_view name);

// The desktop's language from the environment variables LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG (empty where unset). The locale of the messages is
// the first of LC_ALL, LC_MESSAGES, LANG that is set; LANGUAGE, a
// colon-separated list of preferences, decides by its first entry unless
// that locale is C or POSIX (where gettext, too, ignores it).
Language LanguageOfEnvironment(std::string_view language, std::string_view lcAll, std::string_view lcMessages,
                               std::string_view lang);

// The page's language from the browser's navigator.languages, joined with
// commas: its first tag decides, German for "de", "de-AT", ..., English for
// any other ("C" too, which WebKitGTK reports under the C locale); none
// gives German.
Language LanguageOfTags(std::string_view commaSeparatedTags);

// The words of --lang and lang=: "de", "en".
std::optional<Language> LanguageOfWord(std::string_view word);
std::string_view WordOf(Language language);

}  // namespace velmora
