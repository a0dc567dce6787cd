/*
 * Reads measurement files of other programs, has their layout recognised, and either prints what
 * was found or writes one scan as a measurement record. RunImport drives it: parse the options,
 * read all files into memory, recognise them together, then branch on whether --csv was given. The
 * user's choices are only collected during parsing; they are applied to the file when the lines or
 * the scan are made. Input problems end with one line on err and status 2, failed writes with
 * status 1.
 */
#include "tools/export/import_command.h"

#include <cmath>
#include <fstream>
#include <string_view>

#include "engine/material_data.h"
#include "lab/evaluation_text.h"
#include "lab/import/file_recognition.h"
#include "lab/import/file_text.h"
#include "lab/import/import_texts.h"
#include "lab/import/imported_record.h"
#include "lab/import/recognition_lines.h"
#include "lab/measurement_record.h"
#include "render/output_file.h"
#include "text/csv_dialect.h"
#include "tools/export/export_options.h"
#include "tools/export/export_run.h"

namespace velmora {
namespace {

constexpr std::string_view kImportOption = "--import";

// Accepts the bare name or the name followed by '=': "--import" and "--import=a.xry" match, while
// "--imports" does not, because its character after the name is 's'.
bool IsImportOption(const std::string& arg, std::string_view name) {
  return arg == name || (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=');
}

// A number as typed: a decimal point or comma.
std::optional<double> TypedNumberOf(const std::string& text) {
  // Infinity and not-a-number are turned away here, so the settings filled from this hold finite
  // values only.
  const std::optional<double> value = ParseTypedNumber(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// The file's bytes, up to the largest a measurement file may have and one
// more, so that a larger one is refused as such.
std::optional<std::string> ReadImportedFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // One byte above the limit is enough to tell: a file of exactly the limit comes back whole, and
  // a larger one comes back one byte too long.
  std::string text(kMostImportBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Reaching the end of a shorter file sets the stream's fail state as well, which is the normal
  // case here. So only bad(), a real read error, counts as failure.
  if (in.bad()) return std::nullopt;
  // Cuts the zero filling down to the bytes actually read; an empty file gives an empty text.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

// "K" or "K+L", counted from 1: the indices from 0.
std::optional<std::vector<int>> SeriesOfText(const std::string& text) {
  // "2+3" is cut at the plus into "2" and "3" and gives {1, 2}; "4" alone gives {3}.
  std::vector<int> series;
  std::size_t start = 0;
  // The bound includes size() so that a plus at the end is noticed: for "2+" the second round
  // starts at 2, finds an empty part and refuses the text.
  while (start <= text.size()) {
    const std::size_t plus = text.find('+', start);
    const std::string part = text.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
    // Digits only and at most four of them, so signs and spaces are refused and std::stoi below
    // can neither throw nor overflow.
    if (part.empty() || part.size() > 4 || part.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    const int number = std::stoi(part);
    // Users count from 1, so 0 names no series and would become index -1.
    if (number < 1) return std::nullopt;
    series.push_back(number - 1);
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  // A scan is joined from two halves at most, so "1+2+3" is refused although each number is valid.
  if (series.empty() || series.size() > 2) return std::nullopt;
  return series;
}

bool WriteImportText(std::FILE* file, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

}  // namespace

// The option may stand anywhere, so "--csv r.csv --import a.xry" is an import too. RunExport asks
// this before its own parser sees the arguments.
bool AsksForImport(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (IsImportOption(arg, kImportOption)) return true;
  }
  return false;
}

std::string ImportUsage() {
  return "\n"
         "Importing a measurement of the real apparatus:\n"
         "  velmora-export --import FILE [FILE.txt] [import options] [--csv RECORD.csv|-]\n"
         "reads the X-ray apparatus program's .xry, its CSV or text export, the data logger's\n"
         "text export, another maker's .dat export, a lab's report page (.htm, with the .txt\n"
         "beside it as FILE.txt) or a plain table, and prints what it recognised: the layout,\n"
         "each series with its rows, x and y, the settings the file states and those missing.\n"
         "With --csv it writes the series as a measurement record (version 2) for --evaluate.\n"
         "  --series K|K+L          the series, from 1; K+L joins two halves of one scan\n"
         "  --x beta|2beta|voltage  what x is, where the file's is not meant (2beta is halved)\n"
         "  --anode A               the anode: Fe, Cu, Mo, Rh, Ag or W\n"
         "  --crystal C             the crystal: LiF, NaCl or KBr\n"
         "  --voltage KV            the tube voltage of an angle scan, 10 to 120 kV in 0.1 kV\n"
         "  --current-ma MA         the tube current in mA\n"
         "  --gate S                the gate time of each step in seconds (needed where the file\n"
         "                          states none)\n"
         "  --angle DEG             the crystal's angle of a voltage scan\n"
         "  --absorber SYMBOL[:K|L3]  an absorber in front of the counter, Be to U, and its edge\n"
         "  --date D                the record's date (default: the file's)\n"
         "  --csv-format de|en      the lines and the record in German (default) or English\n"
         "A setting given wins over the file's, and the record says so. A file that is refused\n"
         "exits with status 2 and a line naming the file, the line and the reason.\n";
}

// Goes through the arguments once and stops at the first one that does not fit. Whether a chosen
// series exists cannot be told here, since no file has been opened yet.
Result<ImportOptions> ParseImportCommandLine(const std::vector<std::string>& args) {
  using Parsed = Result<ImportOptions>;
  ImportOptions options;
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    if (const std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.resize(eq);
    }
    // Takes the text after '=' or else the next argument, moving i onto it. Call it once per
    // option, or the following argument is swallowed as well.
    const auto takeValue = [&]() -> std::optional<std::string> {
      if (inlineValue) return inlineValue;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    // Builds the refusal from the option's name and what it accepts. "--x gamma" gives "--x
    // accepts beta|2beta|voltage, not 'gamma'"; with no value the last part is left out.
    const auto refuse = [&](std::string_view accepts, const std::optional<std::string>& value) {
      return Parsed::Failure(name + " accepts " + std::string(accepts) +
                             (value ? ", not '" + *value + "'" : std::string()));
    };
    // A word without a leading dash, or "-" alone, is a file, which is how a report page's .txt
    // follows its .htm. Other arguments with a dash go on to the options.
    if (name.rfind("-", 0) != 0 || name == "-") {
      if (options.files.size() >= 2) return Parsed::Failure("--import reads one file, or a report page and its .txt");
      options.files.push_back(args[i]);
      continue;
    }
    const bool language = name == "--csv-format" || name == "--lang";
    // --lang is a second name for --csv-format here. They share one key, so "--csv-format de
    // --lang en" is refused as given twice.
    const std::string key = language ? "--csv-format" : name;
    for (const std::string& s : seen) {
      if (s == key) return Parsed::Failure(name + " is given twice");
    }
    seen.push_back(key);
    ImportChoices& c = options.choices;
    if (name == kImportOption) {
      const std::optional<std::string> value = takeValue();
      // A following option is not accepted as the file name, so "--import --csv r.csv" is refused
      // at once.
      if (!value || value->empty() || value->rfind("--", 0) == 0) return refuse("a file name", value);
      options.files.push_back(*value);
    } else if (name == "--series") {
      const std::optional<std::string> value = takeValue();
      const std::optional<std::vector<int>> series = value ? SeriesOfText(*value) : std::nullopt;
      if (!series) return refuse("a series from 1, or two joined: K+L", value);
      c.series = *series;
    } else if (name == "--x") {
      const std::optional<std::string> value = takeValue();
      if (value == "beta") {
        c.x = ImportedX::CrystalAngle;
      } else if (value == "2beta") {
        c.x = ImportedX::CounterAngle;
      } else if (value == "voltage") {
        c.x = ImportedX::TubeVoltage;
      } else {
        return refuse("beta|2beta|voltage", value);
      }
    } else if (name == "--anode") {
      const std::optional<std::string> value = takeValue();
      // The symbol has to match the table exactly. Each option is accepted once, so an anode still
      // unset after the loop means that this value matched nothing.
      for (const AnodeData& a : kAnodeData) {
        if (value == a.symbol) c.anode = a.anode;
      }
      if (!c.anode) return refuse("Fe|Cu|Mo|Rh|Ag|W", value);
    } else if (name == "--crystal") {
      const std::optional<std::string> value = takeValue();
      for (const CrystalData& crystal : kCrystalData) {
        if (value == crystal.name) c.crystal = crystal.crystal;
      }
      if (!c.crystal) return refuse("LiF|NaCl|KBr", value);
    } else if (name == "--voltage" || name == "--current-ma" || name == "--gate" || name == "--angle") {
      const std::optional<std::string> value = takeValue();
      // Only the form of the number is checked here, with decimal point or comma; the limits the
      // help gives for --voltage are not applied at this point.
      const std::optional<double> number = value ? TypedNumberOf(*value) : std::nullopt;
      // One assignment serves four options: the conditional picks the field by name, and its last
      // branch is --angle. A further number option needs a branch of its own before that one.
      if (!number) return refuse("a number", value);
      (name == "--voltage"      ? c.voltageKv
       : name == "--current-ma" ? c.currentMa
       : name == "--gate"       ? c.gateS
                                : c.angleDegrees) = number;
    } else if (name == "--absorber") {
      const std::optional<std::string> value = takeValue();
      // "Cu:L3" splits at 2 into "Cu" and "L3"; "Cu" has no colon, so the symbol is the whole text
      // and the edge defaults to K. A colon is found only in a value that exists, which makes the
      // dereference for the edge valid.
      const std::size_t colon = value ? value->find(':') : std::string::npos;
      const std::string symbol = value ? value->substr(0, colon) : std::string();
      const std::string edge = colon == std::string::npos ? "K" : value->substr(colon + 1);
      const ElementData* element = value ? ElementOfSymbol(symbol) : nullptr;
      if (element == nullptr || (edge != "K" && edge != "L3"))
        return refuse("an element Be to U, and :K or :L3", value);
      // The element is stored by its atomic number, and the edge is K or L3 because other words
      // were refused just above.
      c.absorber = Absorber{element->atomicNumber, edge == "K" ? AbsorberEdge::K : AbsorberEdge::L3};
    } else if (name == "--date") {
      const std::optional<std::string> value = takeValue();
      if (!value || !IsRecordDate(*value)) {
        return refuse("a text of at most 64 bytes without ; , \" or control characters", value);
      }
      c.date = *value;
    } else if (language) {
      const std::optional<std::string> value = takeValue();
      if (value == "de") {
        options.language = Language::German;
      } else if (value == "en") {
        options.language = Language::English;
      } else {
        return refuse("de|en", value);
      }
    } else if (name == "--csv") {
      const std::optional<std::string> value = takeValue();
      if (!value || value->empty()) return refuse("a file name or - for standard output", value);
      options.csvPath = *value;
    } else {
      // Options of the ordinary export, such as --png, end here too: an import does not mix with
      // drawing or measuring.
      return Parsed::Failure("with --import only the import's options may follow, not '" + args[i] + "'; see --help");
    }
  }
  // Reached when --import was itself taken as a value: in "--csv --import" it becomes the CSV's
  // name, and no file is left to read.
  if (options.files.empty()) return Parsed::Failure("--import needs a file; see --help");
  return Parsed::Success(std::move(options));
}

int RunImport(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  // Help is looked for before parsing, since the import's parser does not know --help and would
  // refuse it. It wins wherever it stands, even beside faulty options.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::fputs(ExportUsage().c_str(), out);
      return kExportOk;
    }
  }
  const Result<ImportOptions> parsed = ParseImportCommandLine(args);
  if (!parsed) {
    std::fprintf(err, "velmora-export: %s\n", parsed.Error().c_str());
    return kExportBadInput;
  }
  const ImportOptions& options = parsed.Value();
  const Language language = options.language;
  // Prints the line and hands back the bad-input status, so each refusal below can leave the
  // function in one statement.
  const auto refuse = [&](const std::string& line) {
    std::fprintf(err, "velmora-export: %s\n", line.c_str());
    return kExportBadInput;
  };
  std::vector<std::string> bytes;
  // All files are read before any is interpreted, and the first unreadable one ends the run with
  // nothing written to out.
  for (const std::string& file : options.files) {
    std::optional<std::string> text = ReadImportedFile(file);
    if (!text) return refuse(UnreadableFileText(file, language));
    bytes.push_back(std::move(*text));
  }
  std::vector<SourceFile> files;
  // Name and bytes are paired by index, which works because the loop above added exactly one text
  // for each file. From here on bytes is no longer changed.
  for (std::size_t i = 0; i < bytes.size(); ++i) files.push_back({options.files[i], bytes[i]});
  // The files are recognised in one call, so that a report page and its .txt can be considered
  // together.
  const Result<ImportedFile> file = RecogniseFiles(files, language);
  if (!file) return refuse(file.Error());

  if (!options.csvPath) {
    // A series asked for must be there, even for the lines alone.
    for (int index : options.choices.series) {
      const int count = static_cast<int>(file.Value().series.size());
      // Indices start at 0 and the message counts from 1: with two series, "--series 3" is index
      // 2, which is refused and named as 3.
      if (index >= count) return refuse(texts::SeriesOutOfRange(file.Value().fileName, index + 1, count, language));
    }
    std::string text;
    for (const std::string& line : RecognitionLines(file.Value(), options.choices, language)) text += line + "\n";
    // The flush is part of the check, so a failure that shows only when the buffer is emptied
    // still gives status 1.
    if (!WriteImportText(out, text) || std::fflush(out) != 0) {
      std::fprintf(err, "velmora-export: cannot write to standard output\n");
      return kExportWriteFailed;
    }
    return kExportOk;
  }

  // The scan is built completely before any output is opened, so a refusal here leaves an existing
  // record file as it was.
  const Result<ImportedScan> scan = ImportScan(file.Value(), options.choices, language);
  if (!scan) return refuse(scan.Error());
  const std::string record = WriteImportedRecord({scan.Value(), language});
  // On standard output the record stands alone, without the description that follows a written
  // file, so that it can be piped on as a CSV.
  if (*options.csvPath == "-") {
    if (!WriteImportText(out, record) || std::fflush(out) != 0) {
      std::fprintf(err, "velmora-export: cannot write to standard output\n");
      return kExportWriteFailed;
    }
    return kExportOk;
  }
  const Result<void> written =
      WriteFileAtomically(*options.csvPath, [&](std::FILE* f) { return WriteImportText(f, record); });
  if (!written) {
    std::fprintf(err, "velmora-export: %s\n", written.Error().c_str());
    return kExportWriteFailed;
  }
  // Printed only after the record is in its file. The exit status speaks for the record, so a
  // failure to print this line does not change it.
  const std::string description = ImportedScanDescription(scan.Value(), language) + "\n";
  WriteImportText(out, description);
  std::fflush(out);
  return kExportOk;
}

}  // namespace velmora
