// The desktop's windows where a layout pixel covers two device pixels (the
// zoom of 200 % on a screen of ratio 1, or a screen of ratio 2): Qt's
// offscreen platform at QT_SCALE_FACTOR=2, as ctest sets it for this suite.
// Every picture the core draws is shown at the device's size, each of its
// pixels one device pixel, not its layout-size picture enlarged: the
// diagram, the axis picture beneath it, the station's chart and the marks'
// swatches in the list of scans.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "engine/spectrum.h"
#include "form/layout.h"
#include "render/scaled_diagram.h"
#include "render/scan_marks.h"
#include "tests/ui/form_recorder.h"
#include "tests/ui/ui_test_support.h"
#include "ui/bitmap_image.h"
#include "ui/controls/list_box.h"
#include "ui/main_window.h"
#include "ui/station_window.h"

namespace velmora {
namespace {

constexpr double kRatio = 2.0;

QImage Shown(QWidget* widget) { return widget->grab().toImage(); }

TEST(ScaledWindowTest, TheDiagramAndThePictureBeneathItAreDrawnForTheRatio) {
  test::FormRecorder recorder;
  TForm1 form(&recorder);
  form.show();
  ASSERT_EQ(form.PaintBox1->devicePixelRatioF(), kRatio) << "run at QT_SCALE_FACTOR=2";
  ASSERT_TRUE(test::WaitUntil([&] { return recorder.presentations >= 1; }));
  const ControlState state = form.ReadControlState();
  EXPECT_EQ(test::DifferingPixels(Shown(form.PaintBox1), ViewOf(DrawDiagram(state, ComputeSpectrum(state), kRatio))),
            0);
  // The angle axis's picture beneath the paint box, which shows before the
  // first diagram is painted.
  const PixelGrid grid = DiagramGrid(kRatio);
  RgbImage background(grid.Width(), grid.Height());
  DrawAxisBackground(background, grid, AxisMode::Angle, 1, Language::German);
  EXPECT_EQ(test::DifferingPixels(Shown(form.Widget(form::Control::Image1)), ViewOf(background)), 0);
}

TEST(ScaledWindowTest, TheStationsChartAndTheListsSwatchesAreDrawnForTheRatio) {
  QTemporaryDir folder;
  TForm1 form;
  form.SetStationFolder(folder.filePath(QStringLiteral("Messplatz")));
  form.OpenStation();
  ASSERT_NE(form.Station(), nullptr);
  for (const char* scan :
       {"scan=angle&from=5&to=25&step=0.5&gate=1&seed=1", "anode=Cu&scan=angle&from=5&to=25&step=0.5&gate=1&seed=2"}) {
    test::MeasureInStation(form, scan);
  }
  TForm2& station = *form.Station();
  station.show();
  EXPECT_EQ(test::DifferingPixels(Shown(station.ChartBox), ViewOf(station.Behaviour().ChartAt(kRatio))), 0);
  ListBox* list = station.ScanList;
  ASSERT_EQ(list->Items().size(), 2u);
  const QImage shown = Shown(list);
  for (int line = 0; line < 2; ++line) {
    SCOPED_TRACE(line);
    const int swatch = list->Items()[static_cast<std::size_t>(line)].swatch;
    ASSERT_GE(swatch, 0);
    const QRect r = list->LineRect(line);
    const QPoint at(r.left() + form::kListSwatchLeft, r.top() + (r.height() - kSwatchSize) / 2);
    const RgbImage drawn = MarkSwatch(swatch, kRatio);
    const QImage expected = ViewOf(drawn);
    ASSERT_EQ(expected.width(), 2 * kSwatchSize);
    EXPECT_EQ(test::DifferingPixels(shown.copy(QRect(2 * at, expected.size())), expected), 0);
  }
}

}  // namespace
}  // namespace velmora
