/*
 * Each choice comes down to comparing the first entry of a text, with no state or system call.
 * LanguageOfLocale judges a single name; the readers of the environment and of the tag list cut
 * their input to one entry and hand it on. Both test for the C locale themselves first, because
 * LanguageOfLocale answers German for it.
 */
#include "text/language_choice.h"

namespace velmora {
namespace {

std::string_view FirstOf(std::string_view list, char separator) {
  const std::size_t end = list.find(separator);
  return end == std::string_view::npos ? list : list.substr(0, end);
}

bool IsCLocale(std::string_view name) {
  // "C", "POSIX", and the C locale with an encoding, "C.UTF-8".
  const std::string_view base = FirstOf(name, '.');
  return name.empty() || base == "C" || base == "POSIX";
}

}  // namespace

Language LanguageOfLocale(std::string_view name) {
  if (IsCLocale(name)) return Language::German;
  // The third character must end the language code, so "de_AT" passes but "den_CA" is English.
  const bool german = name.size() >= 2 && (name[0] == 'd' || name[0] == 'D') && (name[1] == 'e' || name[1] == 'E') &&
                      (name.size() == 2 || name[2] == '_' || name[2] == '-' || name[2] == '.' || name[2] == '@');
  return german ? Language::German : Language::English;
}

Language LanguageOfEnvironment(std::string_view language, std::string_view lcAll, std::string_view lcMessages,
                               std::string_view lang) {
  const std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
  if (IsCLocale(locale)) return Language::German;
  // An empty first entry falls back to the locale: ":de" with "en_GB" gives English.
  const std::string_view preferred = FirstOf(language, ':');
  return LanguageOfLocale(preferred.empty() ? locale : preferred);
}

Language LanguageOfTags(std::string_view commaSeparatedTags) {
  std::string_view first = FirstOf(commaSeparatedTags, ',');
  while (!first.empty() && first.front() == ' ') first.remove_prefix(1);
  // A browser names no C locale; WebKitGTK reports "C" under it, which is
  // a tag of no German.
  if (first.empty()) return Language::German;
  return IsCLocale(first) ? Language::English : LanguageOfLocale(first);
}

// Matches exactly, so "DE" and "de_AT" give nullopt.
std::optional<Language> LanguageOfWord(std::string_view word) {
  if (word == "de") return Language::German;
  if (word == "en") return Language::English;
  return std::nullopt;
}

std::string_view WordOf(Language language) { return language == Language::German ? "de" : "en"; }

}  // namespace velmora
