#pragma once
// Command line of velmora-export: the options that set controls (shared
// with velmora, settings/control_options.h), whose defaults are the window's
// start state, and where the numbers and the picture go; or a counting scan
// (settings/scan_options.h, tools/export/export_scan.h) to measure, and where
// its measurement record goes.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/result.h"
#include "engine/control_state.h"
#include "settings/scan_state_settings.h"
#include "text/language.h"

namespace velmora {

struct ExportOptions {
  ControlState state;
  std::optional<std::string> csvPath;  // "-" for standard output
  std::optional<std::string> pngPath;  // "-" for standard output
  // The device pixel ratio the picture is drawn for (--png-scale): 1 is the
  // 720 x 520 diagram the window shows, 2 and 3 the same diagram drawn at
  // 1440 x 1040 and 2160 x 1560 for worksheets and slides.
  int pngScale = 1;
  // The plain table by default; with --csv-format de or en what the
  // window's "Messwerte speichern …" writes.
  std::optional<Language> csvLanguage;
  // A counting scan to measure instead of the diagram (--scan, or a scan in
  // --state), one that can be measured with `state`; its record goes to
  // --csv, in csvLanguage or else English.
  std::optional<StateScan> scan;
  std::optional<std::string> date;  // --date: the record's date; today's otherwise
  // The language of the picture's axis titles: --lang, else the state
  // text's lang=, else German, as the window in that language shows it.
  Language pictureLanguage = Language::German;
};

struct ShowHelp {};

using ExportCommand = std::variant<ExportOptions, ShowHelp>;

// The command, or for bad input one line that names the option (or the
// pair of a state text) and what it accepts.
using ParsedCommandLine = Result<ExportCommand>;

// Parses the arguments after the program name. Accepts "--option value" and
// "--option=value"; decimal numbers take a point or a comma. Every state it
// accepts lies within the window's control ranges (IsWithinControlRanges).
ParsedCommandLine ParseExportCommandLine(const std::vector<std::string>& args);

// The text of --help.
std::string ExportUsage();

}  // namespace velmora
