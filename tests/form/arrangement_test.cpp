#include "form/arrangement.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "form/layout.h"
#include "form/layout_json.h"

namespace velmora::form {
namespace {

// The window needs 1009 × 717 CSS pixels; below 80 % of that in either
// direction the compact arrangement takes over unless the user chose.
TEST(Arrangement, CompactWhereTheWindowWouldShowBelowFourFifths) {
  struct Case {
    double width, height;
    std::optional<Arrangement> chosen;
    Arrangement expected;
  };
  for (const Case& c : {
           Case{390, 844, std::nullopt, Arrangement::Compact},   // a phone upright: 39 %
           Case{844, 390, std::nullopt, Arrangement::Compact},   // held sideways: 54 % of the height
           Case{768, 1024, std::nullopt, Arrangement::Compact},  // a tablet upright: 76 %
           Case{1024, 768, std::nullopt, Arrangement::Window},   // held sideways: the whole window
           Case{808, 1000, std::nullopt, Arrangement::Window},   // 808 / 1009 = 0.8008
           Case{807, 1000, std::nullopt, Arrangement::Compact},  // 0.7998
           Case{1920, 574, std::nullopt, Arrangement::Window},   // 574 / 717 = 0.8006
           Case{1920, 573, std::nullopt, Arrangement::Compact},  // 0.7992
           Case{390, 844, Arrangement::Window, Arrangement::Window},
           Case{1920, 1080, Arrangement::Compact, Arrangement::Compact},
       }) {
    EXPECT_EQ(ArrangementFor(c.width, c.height, c.chosen), c.expected) << c.width << " x " << c.height;
  }
}

// Every control of the main window that works stands in a block: the
// groups as they are drawn, the anode group apart from the tube's sliders.
TEST(Arrangement, EachControlStandsInTheBlockOfItsGroup) {
  struct Case {
    Control control;
    int block;
  };
  for (const Case& c : {Case{Control::PaintBox1, 0}, Case{Control::ScrollBar1, 1}, Case{Control::Edit1, 1},
                        Case{Control::ScrollBar2, 1}, Case{Control::RadioButton3, 2}, Case{Control::RadioButton7, 3},
                        Case{Control::CheckBox1, 4}, Case{Control::Edit3, 4}, Case{Control::RadioButton16, 5},
                        Case{Control::RadioButton24, 6}, Case{Control::Button3, 7}, Case{Control::Image2, -1},
                        Case{Control::Image5, -1}, Case{Control::Label21, -1}, Case{Control::ChartBox, -1}}) {
    EXPECT_EQ(CompactBlockOf(c.control), c.block) << RowOf(c.control).name;
  }
  // The blocks are numbered from the top without a gap, each once, each
  // but the diagram's under a title.
  std::set<int> blocks;
  for (const LayoutRow& row : RowsOf(FormWindow::Main)) {
    if (row.block < 0) continue;
    EXPECT_TRUE(blocks.insert(row.block).second) << row.name;
    EXPECT_EQ(row.blockTitle.empty(), row.block == 0) << row.name;
    EXPECT_EQ(row.kind, Kind::Panel) << row.name;
  }
  EXPECT_EQ(blocks, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  // Every control a user works with, outside the two pages, has a block.
  for (const LayoutRow& row : RowsOf(FormWindow::Main)) {
    if (row.tab < 0 || row.kind == Kind::Panel) continue;
    const Control page = RowOf(row.parent).parent == kWindow ? row.parent : RowOf(row.parent).parent;
    if (page == Control::Panel11 || page == Control::Panel14) continue;
    EXPECT_GE(CompactBlockOf(row.id), 0) << row.name;
  }
}

// The page builds its blocks from the layout JSON alone: each control's
// block, and which panels head one (the anode's inside the tube's too).
TEST(Arrangement, TheLayoutJsonNamesEachBlocksHead) {
  const std::string json = LayoutJson();
  for (const LayoutRow& row : RowsOf(FormWindow::Main)) {
    const std::size_t at = json.find("\"name\":\"" + std::string(row.name) + "\"");
    ASSERT_NE(at, std::string::npos) << row.name;
    const std::string object = json.substr(at, json.find("\"name\":", at + 1) - at);
    EXPECT_NE(object.find("\"compactBlock\":" + std::to_string(CompactBlockOf(row.id))), std::string::npos) << row.name;
    EXPECT_NE(object.find(std::string("\"headsBlock\":") + (row.block >= 0 ? "1" : "0")), std::string::npos)
        << row.name;
  }
}

TEST(Arrangement, ThePageGetsTheRulesNumbers) {
  EXPECT_EQ(
      ArrangementJson(),
      R"({"compactBelowScale":0.8,"layoutWidth":1009,"layoutHeight":717,"leastTargetCssPx":44,"leastTextCssPx":12})");
}

}  // namespace
}  // namespace velmora::form
