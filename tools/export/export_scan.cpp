#include "tools/export/export_scan.h"

#include <cassert>
#include <ctime>
#include <random>

#include "lab/counting_model.h"
#include "lab/measurement_record.h"
#include "lab/scan_settings.h"
#include "settings/scan_options.h"

namespace velmora {
namespace {

constexpr std::string_view kDateOption = "--date";

}  // namespace

Result<bool> TakeExportScanOption(const std::vector<std::string>& args, std::size_t& i, ControlOptions& controls,
                                  ExportOptions& options) {
  const std::string& argument = args[i];
  const std::size_t equals = argument.find('=');
  const std::string name = argument.substr(0, equals);
  if (name != kDateOption) return TakeScanOption(args, i, controls);

  if (options.date) return Result<bool>::Failure("--date is given twice");
  std::string value;
  if (equals != std::string::npos) {
    value = argument.substr(equals + 1);
  } else if (i + 1 < args.size()) {
    value = args[++i];
  }
  if (!IsRecordDate(value)) {
    return Result<bool>::Failure(
        "--date accepts a text of at most 64 bytes without ';', ',', '\"' or control characters, e.g. 2025-03-14");
  }
  options.date = value;
  return Result<bool>::Success(true);
}

Result<void> CheckExportScan(const ExportOptions& options) {
  if (!options.scan) {
    if (options.date) return Result<void>::Failure("--date needs a scan to date: --scan KIND:FROM:TO:STEP");
    return Result<void>::Success();
  }
  if (!options.csvPath) return Result<void>::Failure("a scan writes its record with --csv FILE|-");
  if (options.pngPath) return Result<void>::Failure("a scan writes its record (--csv), no picture (--png)");
  return Result<void>::Success();
}

std::string ExportScanUsage() {
  std::string out = ScanOptionsHelp();
  AppendHelpLine(out, std::string(kDateOption) + " TEXT", "the date written into the record (default: today's,");
  AppendHelpContinuation(out, "YYYY-MM-DD), e.g. for files the same byte for byte");
  return out;
}

std::uint32_t SeedOf(const ExportOptions& options) {
  assert(options.scan && "a scan");
  if (options.scan->seedGiven) return options.scan->settings.seed;
  std::random_device source;
  return static_cast<std::uint32_t>(source());
}

std::string DateOf(const ExportOptions& options) {
  if (options.date) return *options.date;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[16] = "";
  if (localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

std::string MeasuredRecordText(const ExportOptions& options, std::uint32_t seed, const std::string& date) {
  assert(options.scan && "a scan");
  ScanSettings settings = options.scan->settings;
  settings.seed = seed;
  const Result<Scan> scan = CheckScan(options.state, settings, Language::English);
  assert(scan && "the command line's scan can be measured (the state text's reader checked it)");
  const MeasurementRecord record{scan.Value(), date, MeasureScan(scan.Value()),
                                 options.csvLanguage.value_or(Language::English)};
  return WriteMeasurementRecord(record);
}

}  // namespace velmora
