// The README's table of the state text's names (section "Einstellungen
// weitergeben") says what the description of the settings says: each
// name, its words or its range, and its start value.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/control_settings.h"
#include "engine/state_text.h"

namespace velmora {
namespace {

// The table's rows by name: "| `anode` | ... | ... |".
std::map<std::string, std::string> ReadmeRows() {
  std::ifstream in(VELMORA_README);
  std::map<std::string, std::string> rows;
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) inSection = line == "## Einstellungen weitergeben";
    if (!inSection || line.rfind("| `", 0) != 0) continue;
    const std::size_t end = line.find('`', 3);
    rows[line.substr(3, end - 3)] = line;
  }
  return rows;
}

TEST(ReadmeSettings, TheTableOfNamesFollowsTheDescription) {
  const std::map<std::string, std::string> rows = ReadmeRows();
  ASSERT_EQ(rows.size(), kControlSettings.size());
  const ControlState start;
  for (const SettingDescription& d : kControlSettings) {
    SCOPED_TRACE(std::string(d.name));
    ASSERT_TRUE(rows.count(std::string(d.name)));
    const std::string& row = rows.at(std::string(d.name));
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
    }
    EXPECT_NE(row.find(values), std::string::npos) << row << "\nlacks " << values;
    const std::string startText = d.form == ValueForm::Thickness ? std::to_string(d.start) + " steps"
                                                                 : "`" + ControlSettingValue(start, d.setting) + "`";
    EXPECT_NE(row.rfind("| " + startText + " |"), std::string::npos) << row << "\nlacks the start " << startText;
  }
}

}  // namespace
}  // namespace velmora
