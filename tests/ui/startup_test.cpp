// Start-up: building the window runs no handler but FormCreate, which
// leaves the angle background in the diagram; the first activation, and
// only that, runs one sweep with the start state.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "engine/control_state.h"
#include "form_recorder.h"
#include "render/axis_background.h"
#include "render/diagram_bitmap.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using test::FormRecorder;
using test::WaitUntil;

TEST(StartupTest, BuildingRunsNoHandlerButFormCreate) {
  FormRecorder recorder;
  TForm1 form(&recorder);
  EXPECT_EQ(recorder.handlers, std::vector<std::string>{"FormCreate"});
  EXPECT_TRUE(recorder.sweeps.empty());
  DiagramBitmap angle;
  DrawAxisBackground(angle, AxisMode::Angle, 1);
  EXPECT_TRUE(form.Diagram() == angle);
  EXPECT_TRUE(form.Edit1->text().isEmpty());
  EXPECT_TRUE(form.Edit3->text().isEmpty());
}

TEST(StartupTest, TheControlsHoldTheStartState) {
  TForm1 form;
  EXPECT_EQ(form.ReadControlState(), ControlState{});
  // What shows at start: the filter panel only its heading row, the curve
  // panel nothing, the crystals, the angle background, no overlay.
  struct Visibility {
    QWidget* widget;
    bool shown;
  };
  for (const Visibility& row :
       {Visibility{form.Panel8, true}, Visibility{form.Panel9, true}, Visibility{form.Panel13, false},
        Visibility{form.UpDown1, false}, Visibility{form.Image1, true}, Visibility{form.Image3, false},
        Visibility{form.Image4, false}, Visibility{form.Panel11, false}, Visibility{form.Panel14, false}}) {
    EXPECT_EQ(!row.widget->isHidden(), row.shown) << row.widget->objectName().toStdString();
  }
}

TEST(StartupTest, FirstActivationRunsOneSweepLaterOnesNone) {
  FormRecorder recorder;
  TForm1 form(&recorder);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return recorder.presentations >= 1; }));
  EXPECT_EQ(recorder.handlers, (std::vector<std::string>{"FormCreate", "FormActivate"}));
  ASSERT_EQ(recorder.sweeps.size(), 1u);
  EXPECT_EQ(recorder.sweeps[0], ControlState{});
  EXPECT_EQ(form.Edit1->text(), "35");
  EXPECT_FALSE(form.Edit3->text().isEmpty());

  // Another window takes the activation, then the form gets it back.
  QWidget other;
  other.setGeometry(0, 0, 100, 100);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return other.isActiveWindow(); }));
  form.activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return form.isActiveWindow(); }));
  QApplication::processEvents();
  EXPECT_EQ(recorder.sweeps.size(), 1u);
  EXPECT_EQ(recorder.handlers.size(), 2u);
}

}  // namespace
}  // namespace velmora
