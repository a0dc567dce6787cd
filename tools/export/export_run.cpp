#include "tools/export/export_run.h"

#include <string>
#include <variant>

#include "engine/csv_table.h"
#include "engine/spectrum.h"
#include "form/numbers_csv.h"
#include "render/diagram.h"
#include "render/diagram_bitmap.h"
#include "render/output_file.h"
#include "render/png_writer.h"
#include "render/scaled_diagram.h"
#include "tools/export/evaluate_command.h"
#include "tools/export/export_options.h"
#include "tools/export/export_scan.h"
#include "tools/export/import_command.h"

namespace velmora {
namespace {

bool WriteText(std::FILE* file, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

// Writes to `path`, or to `out` for "-".
Result<void> WriteOutput(const std::string& path, std::FILE* out, const std::function<bool(std::FILE*)>& write) {
  if (path == "-") {
    if (write(out) && std::fflush(out) == 0) return Result<void>::Success();
    return Result<void>::Failure("cannot write to standard output");
  }
  return WriteFileAtomically(path, write);
}

// Tells the user why an output was not written.
bool Written(const Result<void>& written, std::FILE* err) {
  if (!written) std::fprintf(err, "velmora-export: %s\n", written.Error().c_str());
  return written.Ok();
}

}  // namespace

int RunExport(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  if (AsksForEvaluation(args)) return RunEvaluate(args, out, err);
  if (AsksForImport(args)) return RunImport(args, out, err);
  const ParsedCommandLine parsed = ParseExportCommandLine(args);
  if (!parsed) {
    std::fprintf(err, "velmora-export: %s\n", parsed.Error().c_str());
    return kExportBadInput;
  }
  if (std::holds_alternative<ShowHelp>(parsed.Value())) {
    std::fputs(ExportUsage().c_str(), out);
    return kExportOk;
  }
  const ExportOptions& options = std::get<ExportOptions>(parsed.Value());

  if (options.scan) {
    const std::string record = MeasuredRecordText(options, SeedOf(options), DateOf(options));
    const bool written =
        Written(WriteOutput(*options.csvPath, out, [&](std::FILE* f) { return WriteText(f, record); }), err);
    return written ? kExportOk : kExportWriteFailed;
  }

  // Numbers in files always use the decimal point: the CSV separates its
  // columns with commas.
  const SweepResult result = ComputeSpectrum(options.state, '.');

  if (options.csvPath) {
    const std::string csv =
        options.csvLanguage ? NumbersCsv(options.state, result, *options.csvLanguage) : CsvTable(result);
    if (!Written(WriteOutput(*options.csvPath, out, [&](std::FILE* f) { return WriteText(f, csv); }), err)) {
      return kExportWriteFailed;
    }
  }
  if (options.pngPath) {
    // Exactly the pixels the window shows for this state, at the ratio
    // asked for.
    const auto encode = [&](std::FILE* f) {
      if (options.pngScale == 1) {
        DiagramBitmap diagram;
        ComposeDiagram(options.state, result, diagram, options.pictureLanguage);
        return WritePngToStream(diagram, f).Ok();
      }
      return WritePngToStream(DrawDiagram(options.state, result, options.pngScale, options.pictureLanguage), f).Ok();
    };
    if (!Written(WriteOutput(*options.pngPath, out, encode), err)) return kExportWriteFailed;
  }
  return kExportOk;
}

}  // namespace velmora
