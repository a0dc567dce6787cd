// The layout as JSON, which the web page builds its elements from: every
// control once, in the table's order, with its parent before it, and a text
// that a JSON reader takes (balanced brackets, no empty members).

#include <gtest/gtest.h>

#include <string>

#include "form/focus_order.h"
#include "form/layout.h"
#include "form/layout_json.h"

namespace velmora::form {
namespace {

TEST(LayoutJsonTest, ListsEveryControlOnceAfterItsParent) {
  for (const FormWindow window : {FormWindow::Main, FormWindow::Station}) {
    SCOPED_TRACE(window == FormWindow::Main ? "main window" : "station");
    const std::string json = LayoutJson(window);
    std::size_t previous = 0;
    for (const LayoutRow& row : RowsOf(window)) {
      const std::string member = "{\"name\":\"" + std::string(row.name) + "\"";
      const std::size_t at = json.find(member);
      ASSERT_NE(at, std::string::npos) << row.name;
      EXPECT_EQ(json.find(member, at + 1), std::string::npos) << row.name << " twice";
      EXPECT_GT(at, previous) << row.name << " out of creation order";
      previous = at;
      if (row.parent != kWindow) {
        EXPECT_LT(json.find("{\"name\":\"" + std::string(RowOf(row.parent).name) + "\""), at) << row.name;
      }
    }
  }
  // The main window's table is what the page has always read; the
  // station's starts at its window, with that control's number.
  EXPECT_EQ(LayoutJson(FormWindow::Main).find("Form2"), std::string::npos);
  const std::string station = LayoutJson(FormWindow::Station);
  EXPECT_NE(station.find("\"firstId\":" + std::to_string(kFirstStationIndex) + ",\"highlight\":\"#3b7bd4\""),
            std::string::npos);
  EXPECT_NE(station.find("\"controls\":[{\"name\":\"Form2\",\"kind\":\"Window\""), std::string::npos);
}

TEST(LayoutJsonTest, IsWellFormed) {
  const std::string json = LayoutJson();
  ASSERT_FALSE(json.empty());
  EXPECT_EQ(json.front(), '{');
  EXPECT_EQ(json.back(), '}');
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') inString = true;
    if (c == '{' || c == '[') ++depth;
    if (c == '}' || c == ']') --depth;
    ASSERT_GE(depth, 0) << "at " << i;
    if (c == ',') {
      ASSERT_LT(i + 1, json.size());
      EXPECT_TRUE(json[i + 1] != ',' && json[i + 1] != '}' && json[i + 1] != ']') << "empty member at " << i;
    }
    if (c == '{' || c == '[') {
      ASSERT_LT(i + 1, json.size());
      EXPECT_NE(json[i + 1], ',') << "empty member at " << i;
    }
  }
  EXPECT_EQ(depth, 0);
  EXPECT_FALSE(inString);
  EXPECT_NE(json.find("\"focusOrder\":[\"" + std::string(RowOf(FocusOrder().front()).name) + "\""), std::string::npos);
}

}  // namespace
}  // namespace velmora::form
