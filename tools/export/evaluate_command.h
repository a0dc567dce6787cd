#pragma once
// velmora-export --evaluate: the evaluations of measurement records from
// the command line (lab/record_evaluation.h),
//   velmora-export --evaluate duane-hunt|isochromat|moseley-lines|
//                  moseley-edges|lattice|absorption [--csv-format de|en]
//                  RECORD.csv ...
// reads the records (German or English, as the window and the export tool
// write them) and prints a line per scan or peak and the result lines, in
// German by default or in the language --csv-format names. Records that do
// not fit the evaluation are refused with one line naming the file and the
// reason. Kept apart from the export's own options, which it shares none
// of but --csv-format.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "lab/evaluation_kind.h"
#include "text/language.h"

namespace velmora {

struct EvaluateOptions {
  EvaluationKind kind = EvaluationKind::DuaneHunt;
  std::vector<std::string> files;
  Language language = Language::German;
};

// A record file's bytes, up to a little more than any record holds (the
// reader refuses what is longer); none where the file cannot be read.
std::optional<std::string> ReadRecordFile(const std::string& path);

// The evaluation a word of --evaluate names ("duane-hunt", ...), and the
// words as the usage lists them ("duane-hunt|isochromat|...").
std::optional<EvaluationKind> EvaluationKindOfWord(std::string_view word);
std::string EvaluationKindWords();

// Whether the arguments ask for an evaluation: one of them is --evaluate.
bool AsksForEvaluation(const std::vector<std::string>& args);

// The options, or one line that names the option and what it accepts.
Result<EvaluateOptions> ParseEvaluateCommandLine(const std::vector<std::string>& args);

// The lines of --help for --evaluate.
std::string EvaluateUsage();

// Runs the evaluation: the rows and result lines to `out`, a refusal to
// `err`. 0 with a result; 2 for bad options, a file that cannot be read or
// is no record, records that do not fit the evaluation, or records that
// give no result (the lines say why).
int RunEvaluate(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace velmora
