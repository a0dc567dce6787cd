#pragma once
// Command line of velmora-export: every option sets one control of the
// window, and every default is the window's start state.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/control_state.h"

namespace velmora {

struct ExportOptions {
  ControlState state;
  std::optional<std::string> csvPath;  // "-" for standard output
  std::optional<std::string> pngPath;  // "-" for standard output
};

struct ShowHelp {};

// One line that names the option and what it accepts.
struct UsageError {
  std::string message;
};

using ParsedCommandLine = std::variant<ExportOptions, ShowHelp, UsageError>;

// Parses the arguments after the program name. Accepts "--option value" and
// "--option=value"; decimal numbers take a point or a comma.
ParsedCommandLine ParseExportCommandLine(const std::vector<std::string>& args);

extern const char* const kExportUsage;

}  // namespace velmora
