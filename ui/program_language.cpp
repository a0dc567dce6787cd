#include "ui/program_language.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "text/language_choice.h"

namespace velmora {
namespace {

std::optional<Language>& Chosen() {
  static std::optional<Language> chosen;
  return chosen;
}

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

Language EnvironmentLanguage() {
  return LanguageOfEnvironment(Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"));
}

Language ProgramLanguage() {
  if (!Chosen()) Chosen() = EnvironmentLanguage();
  return *Chosen();
}

void ChooseProgramLanguage(Language language) { Chosen() = language; }

}  // namespace velmora
