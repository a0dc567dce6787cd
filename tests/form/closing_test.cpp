// What Escape closes in each window: the innermost panel laid over it that
// shows, by its own close button, so that the key does what the button
// does; and nothing where no such panel shows.

#include "form/closing.h"

#include <gtest/gtest.h>

#include <optional>

#include "form/form.h"
#include "form/layout_json.h"
#include "form/station.h"
#include "tests/form/recording_station_view.h"
#include "tests/form/recording_view.h"

namespace velmora::form {
namespace {

class Closing : public ::testing::Test {
 protected:
  void SetUp() override {
    form.FormCreate();
    form.WindowActivated();
  }
  std::optional<Control> InMain() const {
    return EscapeCloser(FormWindow::Main, [this](Control c) { return form.Visible(c); });
  }
  std::optional<Control> InStation() const {
    return EscapeCloser(FormWindow::Station, [this](Control c) { return station.Visible(c); });
  }

  test::RecordingView formView;
  Form form{formView, &formView};
  test::RecordingStationView view;
  Station station{view, form, Language::German};
};

TEST_F(Closing, EscapePressesTheCloseButtonOfTheOverlayShown) {
  EXPECT_EQ(InMain(), std::nullopt) << "nothing laid over the window at start";
  for (const auto& [opener, closer] : {std::pair{Control::Button3, Control::Button4},     // Info
                                       std::pair{Control::Button5, Control::Button6}}) {  // Daten
    form.Click(opener);
    ASSERT_EQ(InMain(), closer) << RowOf(opener).name;
    form.Click(*InMain());
    EXPECT_EQ(InMain(), std::nullopt) << "the button closed it";
  }
}

TEST_F(Closing, TheEvaluationClosesBeforeTheStationAndTheClosedStationNotAtAll) {
  EXPECT_EQ(InStation(), std::nullopt);
  station.Open();
  EXPECT_EQ(InStation(), Control::CloseStationButton);
  station.Click(Control::EvaluationButton);
  ASSERT_EQ(InStation(), Control::CloseEvaluationButton);
  EXPECT_EQ(InMain(), std::nullopt) << "the station's panels lie over none of the main window";
  station.Click(*InStation());
  EXPECT_FALSE(station.Visible(Control::EvaluationPanel));
  ASSERT_EQ(InStation(), Control::CloseStationButton);
  station.Click(*InStation());
  EXPECT_FALSE(station.IsOpen());
}

TEST(ClosingJson, EachWindowListsItsClosingPanelsInnermostFirst) {
  EXPECT_NE(LayoutJson(FormWindow::Main)
                .find("\"closingPanels\":[{\"panel\":\"Panel11\",\"closer\":\"Button4\"},"
                      "{\"panel\":\"Panel14\",\"closer\":\"Button6\"}]"),
            std::string::npos);
  EXPECT_NE(LayoutJson(FormWindow::Station)
                .find("\"closingPanels\":[{\"panel\":\"EvaluationPanel\",\"closer\":\"CloseEvaluationButton\"},"
                      "{\"panel\":\"Form2\",\"closer\":\"CloseStationButton\"}]"),
            std::string::npos);
}

}  // namespace
}  // namespace velmora::form
