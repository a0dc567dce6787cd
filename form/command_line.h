#pragma once
// The desktop program's command line:
//   velmora [--state TEXT] [--anode Cu] [--voltage 30] ... [LINK]
// with the options of velmora-export that set controls (shared with it,
// settings/control_options.h), and a link or a file name whose fragment, the
// text after "#", is a state text, as the page keeps it in its address:
//   velmora 'https://schule.example/velmora.html#anode=Cu&voltage=30'
// so that a teacher can paste the class page's link into a terminal or a
// desktop launcher. Options, --state texts and links take effect in the
// order given, a later one winning. --help (or -h) asks for the usage.
// The view's options --lang and --contrast, named as the state text's lang=
// and contrast=, take their value after a space or "=" (--lang=en) and win
// over the state text's.
//
// --import FILE [FILE.txt] opens the station with the import dialog for a
// measurement file of another program (form/import_dialog.h); a second
// file is taken with it where it ends in .txt (a report page's values),
// and the file names are taken whole, a "#" in them included. A bare
// argument stays a link, never a file to import.
//
// Whatever is not understood (an unknown option, a bad value, a bad state
// text) leaves the window in its start state, with one line that says
// what it was.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "settings/contrast.h"
#include "settings/state_text.h"
#include "text/language.h"

namespace velmora::form {

struct DesktopStart {
  StateSettings settings;  // the start state where `problem` is set
  std::string problem;     // one line; empty where all was understood
  // The language --lang chose (the last one given), none where the
  // environment chooses (text/language_choice.h).
  std::optional<Language> language;
  // The contrast --contrast chose (the last one given), none where the
  // state's contrast= holds (StateSettings::contrast).
  std::optional<Contrast> contrast;
  // The zoom --zoom chose in percent (the last one given: 100, 125, 150 or
  // 200), none where the one remembered from the last run holds.
  std::optional<int> zoom;
  // The files of --import, as given; empty: none.
  std::vector<std::string> importFiles;
};

// The zooms of the desktop window, in percent of its layout size.
inline constexpr int kDesktopZooms[] = {100, 125, 150, 200};
// The zoom of a word of --zoom ("150"), none for any other word.
std::optional<int> ZoomOfWord(std::string_view word);

struct ShowDesktopHelp {};

using DesktopCommand = std::variant<DesktopStart, ShowDesktopHelp>;

// The arguments after the program name (and after those the window toolkit
// took for itself). The problem is said in `language`, the language of the
// environment; a --lang given before the problem was found wins.
DesktopCommand ParseDesktopCommandLine(const std::vector<std::string>& args, Language language = Language::German);

// The text of --help.
std::string DesktopUsage();

}  // namespace velmora::form
