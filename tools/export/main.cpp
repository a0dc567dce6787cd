// velmora-export: the numbers (and the picture) of one diagram, for teachers
// who want them in a spreadsheet and for checking the engine from outside.
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "engine/spectrum.h"
#include "tools/export/csv_table.h"
#include "tools/export/export_options.h"
#include "tools/export/output_file.h"

using namespace velmora;

namespace {

constexpr int kExitBadInput = 2;
constexpr int kExitWriteFailed = 1;

bool WriteText(std::FILE* file, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParsedCommandLine parsed = ParseExportCommandLine(args);
  if (std::holds_alternative<ShowHelp>(parsed)) {
    std::fputs(kExportUsage, stdout);
    return 0;
  }
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    std::fprintf(stderr, "velmora-export: %s\n", error->message.c_str());
    return kExitBadInput;
  }
  const ExportOptions& options = std::get<ExportOptions>(parsed);

  // Numbers in files always use the decimal point: the CSV separates its
  // columns with commas.
  const SweepResult result = ComputeSpectrum(options.state, '.');

  if (options.csvPath) {
    const std::string csv = CsvTable(result);
    if (*options.csvPath == "-") {
      if (!WriteText(stdout, csv) || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "velmora-export: cannot write to standard output\n");
        return kExitWriteFailed;
      }
    } else if (const std::string failure =
                   WriteFileAtomically(*options.csvPath, [&](std::FILE* f) { return WriteText(f, csv); });
               !failure.empty()) {
      std::fprintf(stderr, "velmora-export: %s\n", failure.c_str());
      return kExitWriteFailed;
    }
  }
  return 0;
}
