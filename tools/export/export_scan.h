#pragma once
// velmora-export measures: a counting scan given by --scan and its options
// (settings/scan_options.h) or by a scan in --state, measured as the core's
// counter model counts (lab/counting_model.h) and written as the
// measurement record (lab/measurement_record.h) to --csv:
//   velmora-export --scan angle:3:22:0.2 --gate 5 --seed 1 --csv-format de --csv messung.csv
// The record is German or English as --csv-format says, English without
// it. Its date is --date's text, so that files can be made again byte for
// byte, or else today's date (local time, YYYY-MM-DD). Without --seed the
// tool draws one from the system's random source (std::random_device);
// the record holds it, so the same counts can be measured again with
// --seed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/result.h"
#include "settings/control_options.h"
#include "tools/export/export_options.h"

namespace velmora {

// Takes args[i] if it is a scan option or --date, with its value; answers
// false, taking nothing, for any other argument.
Result<bool> TakeExportScanOption(const std::vector<std::string>& args, std::size_t& i, ControlOptions& controls,
                                  ExportOptions& options);

// Whether the options fit together once all are read: a scan writes its
// record with --csv and draws no picture, --date belongs to a scan.
Result<void> CheckExportScan(const ExportOptions& options);

// The --help lines of the scan options and --date.
std::string ExportScanUsage();

// The record of the options' scan, measured with `seed` and dated `date`.
std::string MeasuredRecordText(const ExportOptions& options, std::uint32_t seed, const std::string& date);

// The seed of a command line: --seed's (or the state text's) if given, else
// a new one from the system's random source.
std::uint32_t SeedOf(const ExportOptions& options);

// The date of a command line: --date's text, else today's date.
std::string DateOf(const ExportOptions& options);

}  // namespace velmora
