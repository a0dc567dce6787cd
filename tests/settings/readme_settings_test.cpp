// The README's tables of the state text's names (section "Sharing
// settings") say what the descriptions of the settings say: each name,
// its words or its range, and its start value; the controls' and the
// counting scan's.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/control_settings.h"
#include "settings/scan_state_settings.h"
#include "settings/state_text.h"

namespace velmora {
namespace {

// The tables' rows by name: "| `anode` | ... | ... |".
std::map<std::string, std::string> ReadmeRows() {
  std::ifstream in(VELMORA_README);
  std::map<std::string, std::string> rows;
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) inSection = line == "## Sharing settings";
    if (!inSection || line.rfind("| `", 0) != 0) continue;
    const std::size_t end = line.find('`', 3);
    rows[line.substr(3, end - 3)] = line;
  }
  return rows;
}

// What the row says about the values a setting takes.
template <class Description>
std::string ValuesText(const Description& d) {
  std::string values;
  switch (d.form) {
    case ValueForm::Word:
    case ValueForm::Switch:
      for (const SettingWord& w : d.words) values += (values.empty() ? "`" : ", `") + std::string(w.word) + "`";
      break;
    case ValueForm::Decimal:
      values = UnitsText(d.minimum, d.decimals) + " to " + UnitsText(d.maximum, d.decimals);
      if (d.decimals > 0) values += " in steps of " + UnitsText(1, d.decimals);
      break;
    case ValueForm::Thickness: values = "up to " + std::to_string(d.maximum) + " steps"; break;
    case ValueForm::ScanValue: values = "degrees, kV, mA or mm"; break;
    case ValueForm::Seed: values = "0 to " + std::to_string(UINT32_MAX); break;
  }
  return values;
}

// What the row says about the start value.
template <class Description>
std::string StartText(const Description& d, const std::string& startWord) {
  if (d.start == kNoStart) return "none";
  switch (d.form) {
    case ValueForm::Word:
    case ValueForm::Switch: return "`" + startWord + "`";
    case ValueForm::Thickness: return std::to_string(d.start) + " steps";
    case ValueForm::Decimal:
    case ValueForm::ScanValue:
    case ValueForm::Seed: break;
  }
  return "`" + UnitsText(d.start, d.decimals) + "`";
}

template <class Description>
std::string StartWord(const Description& d) {
  for (const SettingWord& w : d.words) {
    if (w.value == d.start) return std::string(w.word);
  }
  return {};
}

template <class Description>
void ExpectRowFollows(const std::map<std::string, std::string>& rows, const Description& d) {
  SCOPED_TRACE(std::string(d.name));
  ASSERT_TRUE(rows.count(std::string(d.name)));
  const std::string& row = rows.at(std::string(d.name));
  const std::string values = ValuesText(d);
  EXPECT_NE(row.find(values), std::string::npos) << row << "\nlacks " << values;
  // The last column: "`Mo` |", "5 steps |", or "none: ..." for a setting
  // without a start value.
  const std::string start = StartText(d, StartWord(d));
  const std::string lastColumn = row.substr(row.rfind(" | ") + 3);
  if (d.start == kNoStart) {
    EXPECT_EQ(lastColumn.rfind(start, 0), 0u) << row << "\nlacks the start " << start;
  } else {
    EXPECT_EQ(lastColumn, start + " |") << row << "\nlacks the start " << start;
  }
}

TEST(ReadmeSettings, TheTablesOfNamesFollowTheDescriptions) {
  const std::map<std::string, std::string> rows = ReadmeRows();
  ASSERT_EQ(rows.size(), kControlSettings.size() + kScanStateSettings.size());
  for (const SettingDescription& d : kControlSettings) ExpectRowFollows(rows, d);
  for (const ScanSettingDescription& d : kScanStateSettings) ExpectRowFollows(rows, d);
  // The start values the table takes from the description are the start
  // state's.
  const ControlState start;
  for (const SettingDescription& d : kControlSettings) {
    if (d.form == ValueForm::Word || d.form == ValueForm::Switch) {
      EXPECT_EQ(StartWord(d), ControlSettingValue(start, d.setting)) << d.name;
    }
  }
}

}  // namespace
}  // namespace velmora
