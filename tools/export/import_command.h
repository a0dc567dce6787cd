#pragma once
// velmora-export --import: reads another program's measurement file (or a
// report page with its .txt) and writes one of its series as a
// measurement record of version 2, which --evaluate and the station read:
//   velmora-export --import FILE [FILE.txt] [--series K|K+L]
//                  [--x beta|2beta|voltage] [--anode A] [--crystal C]
//                  [--voltage KV] [--current-ma MA] [--gate S] [--angle DEG]
//                  [--absorber SYMBOL[:K|L3]] [--date D]
//                  [--csv-format de|en] [--csv RECORD.csv|-]
// Without --csv it prints what it recognised (lab/import/recognition_lines.h),
// one line each. A file that cannot be read, a series out of range, a
// missing gate time and every refusal of the readers exit with status 2 and
// one line naming the file (and the line) and the reason; nothing is
// written then. Series are counted from 1, as the lines show them.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "lab/import/imported_scan.h"
#include "text/language.h"

namespace velmora {

struct ImportOptions {
  std::vector<std::string> files;  // one, or a report page and its .txt
  ImportChoices choices;
  Language language = Language::German;  // of the lines and the record
  std::optional<std::string> csvPath;    // "-" for standard output
};

// Whether the arguments ask for an import: one of them is --import.
bool AsksForImport(const std::vector<std::string>& args);

// The options, or one line that names the option and what it accepts.
Result<ImportOptions> ParseImportCommandLine(const std::vector<std::string>& args);

// The lines of --help for --import.
std::string ImportUsage();

// Runs the import: the recognised lines (or the record for "-", or the
// scan's description once the record is written) to `out`, a refusal to
// `err`. 0 on success, 1 when the record cannot be written, 2 for bad
// options or a file that is refused.
int RunImport(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace velmora
