#include "form/command_line.h"

#include <string_view>

#include "settings/control_options.h"
#include "text/language_choice.h"
#include "text/text_catalogue.h"
#include "text/text_pattern.h"

namespace velmora::form {
namespace {

DesktopStart NotUnderstood(std::string problem, std::optional<Language> language) {
  return DesktopStart{StateSettings{}, std::move(problem), language, std::nullopt, std::nullopt, {}};
}

// The text with {0} replaced by the value.
std::string Fill(std::string_view pattern, std::string_view value) { return FillPattern(pattern, {value}); }

constexpr std::string_view kUnknownOption =
    Msg("Die Option »{0}« kennt Velmora nicht (velmora --help zeigt, welche es gibt).");
constexpr std::string_view kUnknownLanguage = Msg("Die Option »--lang« nimmt de oder en, nicht »{0}«.");
constexpr std::string_view kUnknownContrast = Msg("Die Option »--contrast« nimmt normal oder high, nicht »{0}«.");
constexpr std::string_view kImportWithoutFile = Msg("Die Option »--import« braucht den Namen einer Messdatei.");
constexpr std::string_view kUnknownZoom = Msg("Die Option »--zoom« nimmt 100, 125, 150 oder 200, nicht »{0}«.");

// The options of the view, named as its settings in the state text.
constexpr std::string_view kLangOption = "--lang";
constexpr std::string_view kContrastOption = "--contrast";
constexpr std::string_view kZoomOption = "--zoom";
constexpr std::string_view kImportOption = "--import";

// A report page's values beside it: "LiF.txt", "LiF.TXT".
bool IsValuesFile(std::string_view arg) {
  if (arg.size() < 4 || arg.front() == '-') return false;
  std::string end(arg.substr(arg.size() - 4));
  for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return end == ".txt";
}

// A view's option at args[i]: "--lang en", its value the next argument
// (`separate`), or "--lang=en"; none where args[i] is another argument. The
// value is missing where a separate one would follow the last argument.
struct ViewOption {
  std::optional<std::string> value;
  bool separate = false;
};

std::optional<ViewOption> ViewOptionAt(const std::vector<std::string>& args, std::size_t i, std::string_view option) {
  const std::string_view arg = args[i];
  if (arg == option) {
    return ViewOption{i + 1 < args.size() ? std::optional(args[i + 1]) : std::nullopt, true};
  }
  if (arg.size() > option.size() && arg.starts_with(option) && arg[option.size()] == '=') {
    return ViewOption{std::string(arg.substr(option.size() + 1)), false};
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> ZoomOfWord(std::string_view word) {
  for (const int zoom : kDesktopZooms) {
    if (word == std::to_string(zoom)) return zoom;
  }
  return std::nullopt;
}

DesktopCommand ParseDesktopCommandLine(const std::vector<std::string>& args, Language language) {
  std::optional<Language> chosen;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") return ShowDesktopHelp{};
    const std::optional<ViewOption> lang = ViewOptionAt(args, i, kLangOption);
    if (lang && lang->value) chosen = LanguageOfWord(*lang->value).value_or(chosen.value_or(language));
  }
  const Language said = chosen.value_or(language);
  ControlOptions controls(said);
  std::optional<Contrast> contrast;
  std::optional<int> zoom;
  std::vector<std::string> importFiles;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == kImportOption) {
      if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].front() == '-') {
        return NotUnderstood(std::string(Text(said, kImportWithoutFile)), chosen);
      }
      importFiles = {args[++i]};
      if (i + 1 < args.size() && IsValuesFile(args[i + 1])) importFiles.push_back(args[++i]);
      continue;
    }
    if (const std::optional<ViewOption> lang = ViewOptionAt(args, i, kLangOption)) {
      if (!lang->value || !LanguageOfWord(*lang->value)) {
        return NotUnderstood(Fill(Text(said, kUnknownLanguage), lang->value.value_or("")), chosen);
      }
      if (lang->separate) ++i;
      continue;
    }
    if (const std::optional<ViewOption> option = ViewOptionAt(args, i, kContrastOption)) {
      contrast = option->value ? ContrastOfWord(*option->value) : std::nullopt;
      if (!contrast) return NotUnderstood(Fill(Text(said, kUnknownContrast), option->value.value_or("")), chosen);
      if (option->separate) ++i;
      continue;
    }
    if (const std::optional<ViewOption> option = ViewOptionAt(args, i, kZoomOption)) {
      zoom = option->value ? ZoomOfWord(*option->value) : std::nullopt;
      if (!zoom) return NotUnderstood(Fill(Text(said, kUnknownZoom), option->value.value_or("")), chosen);
      if (option->separate) ++i;
      continue;
    }
    const Result<bool> taken = controls.Take(args, i);
    if (!taken) return NotUnderstood(taken.Error(), chosen);
    if (taken.Value()) continue;
    if (arg.empty() || arg.front() == '-') return NotUnderstood(Fill(Text(said, kUnknownOption), arg), chosen);
    // A link or a file name: its fragment, if any, is the state.
    if (const std::size_t hash = arg.find('#'); hash != std::string::npos) {
      const Result<void> fragment = controls.TakeStateText(std::string_view(arg).substr(hash + 1));
      if (!fragment) return NotUnderstood(fragment.Error(), chosen);
    }
  }
  const Result<StateSettings> settings = controls.Settings();
  if (!settings) return NotUnderstood(settings.Error(), chosen);
  return DesktopStart{settings.Value(), {}, chosen, contrast, zoom, std::move(importFiles)};
}

std::string DesktopUsage() {
  return "Usage: velmora [options] [LINK]\n"
         "Opens Velmora's window, in the state the options give; without them in the start state.\n"
         "Every option sets one control of the window, as in velmora-export; options, --state\n"
         "texts and links take effect in the order given, a later one winning.\n" +
         ControlOptionsHelp() +
         "  LINK                               a link or file name whose fragment (after #) is a state\n"
         "                                     text, as the web page keeps it in its address, e.g.\n"
         "                                     https://.../velmora.html#anode=Cu&voltage=30\n"
         "  --import FILE [FILE.txt]           opens the station with the import dialog for a measurement\n"
         "                                     file of another program (.xry, CSV, .dat, a report page\n"
         "                                     .htm with its .txt, a table)\n"
         "  --lang de|en, --lang=de|en         the language of the window's texts; without it the\n"
         "                                     system's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): German\n"
         "                                     for de and for the C locale, English for any other\n"
         "  --contrast normal|high             the window's colours: high, white and black, for bright\n"
         "                                     rooms and projectors (also contrast=high in a state text)\n"
         "  --zoom 100|125|150|200             the window and its pictures enlarged for a projector, in\n"
         "                                     percent; kept for the next start, as the diagram's menu\n"
         "                                     sets it (\"Zoom\")\n"
         "  --help                             show this text\n"
         "What is not understood opens the window in its start state, with a message.\n";
}

}  // namespace velmora::form
