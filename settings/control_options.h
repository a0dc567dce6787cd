#pragma once
// The command-line options that set controls, shared by velmora-export and
// velmora: one per control setting (control_settings.h), named and valued
// as in a state text,
//   --anode Cu   --voltage=30   --alu2   --x10
// (a flag, such as --alu2, takes no value and means alu2=on), and
//   --state TEXT
// with a whole state text (state_text.h). Options and the pairs of --state
// texts take effect in the order given, a later one winning over an earlier
// one of the same setting; the same option twice is refused. Each value is
// checked where it is given, by the state text's rules; what depends on
// other settings (the thickness's grid on the material, the energy scale
// on the axis) once all are read.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "settings/state_text.h"

namespace velmora {

class ControlOptions {
 public:
  explicit ControlOptions(Language language) : language_(language) {}

  // Takes args[i] if it is one of the options above, with its value
  // ("--voltage 30", whose value moves i on, or "--voltage=30"); answers
  // false, taking nothing, for any other argument.
  Result<bool> Take(const std::vector<std::string>& args, std::size_t& i);

  // The pairs of a state text, as --state gives them (a link's fragment,
  // say).
  Result<void> TakeStateText(std::string_view text);

  // The pairs another option gives (the counting scan's, scan_options.h),
  // as if given one by one at this place; refuses an option given twice.
  Result<void> TakeOptionPairs(const std::string& option, const std::vector<StatePair>& pairs);

  // Every setting given, every other at its start value.
  Result<StateSettings> Settings() const;

  // The language of the lines that say what was not understood.
  Language TextLanguage() const { return language_; }

  // The pairs given so far, each setting once, in the order they count.
  const std::vector<StatePair>& Pairs() const { return pairs_; }

 private:
  void Add(StatePair pair);

  Language language_;
  std::vector<StatePair> pairs_;
  std::vector<std::string> optionsGiven_;
};

// The lines of --help for --state and the control options, with the values
// each takes and its start value.
std::string ControlOptionsHelp();

// One line of a program's --help, in the column layout of all of them: the
// option with its value, then what it does; and a line that goes on with
// the text alone.
void AppendHelpLine(std::string& out, const std::string& option, const std::string& text);
void AppendHelpContinuation(std::string& out, const std::string& text);

}  // namespace velmora
