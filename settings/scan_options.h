#pragma once
// The command-line options of a counting scan (velmora-export's):
//   --scan KIND:FROM:TO:STEP   what the scan steps and its range, e.g.
//                              --scan angle:3:22:0.2 or voltage:20:35:0.5
//   --angle DEGREES            the crystal's Bragg angle in voltage,
//                              current and thickness scans
//   --gate SECONDS             the gate time of each step
//   --seed N                   the seed of the counts' draws
//   --dead-time on|off         the counter's dead time
// Each gives pairs of the state text's scan group (scan_state_settings.h:
// --scan gives scan, from, to and step) to the control options, so that
// they mix with --state and the other options by the same rules: in the
// order given, a later one winning, the same option twice refused. What a
// value alone can tell is checked where it is given; the scan as a whole
// (its range on its kind's grid, within reach, in whole steps) once all
// are read, by the state text's reader.

#include <cstddef>
#include <string>
#include <vector>

#include "base/result.h"
#include "settings/control_options.h"

namespace velmora {

// Takes args[i] if it is one of the options above, with its value
// ("--gate 5", whose value moves i on, or "--gate=5"); answers false,
// taking nothing, for any other argument.
Result<bool> TakeScanOption(const std::vector<std::string>& args, std::size_t& i, ControlOptions& options);

// The lines of --help for the options above, with the values each takes
// and its start value.
std::string ScanOptionsHelp();

}  // namespace velmora
