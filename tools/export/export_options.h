#pragma once
// Command line of velmora-export: every option sets one control of the
// window, and every default is the window's start state.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/control_state.h"
#include "render/result.h"

namespace velmora {

struct ExportOptions {
  ControlState state;
  std::optional<std::string> csvPath;  // "-" for standard output
  std::optional<std::string> pngPath;  // "-" for standard output
};

struct ShowHelp {};

using ExportCommand = std::variant<ExportOptions, ShowHelp>;

// The command, or for bad input one line that names the option and what it
// accepts.
using ParsedCommandLine = Result<ExportCommand>;

// Parses the arguments after the program name. Accepts "--option value" and
// "--option=value"; decimal numbers take a point or a comma. Every state it
// accepts lies within the window's control ranges (IsWithinControlRanges).
ParsedCommandLine ParseExportCommandLine(const std::vector<std::string>& args);

extern const char* const kExportUsage;

}  // namespace velmora
