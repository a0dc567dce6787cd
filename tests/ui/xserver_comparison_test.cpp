// "Modell vergleichen" on a real X server, by real clicks, keys and a drag
// (xdotool): the shared set's full LiF scan opened as the record of a
// measured scan, the box ticked, the range typed into its two boxes and its
// lower end dragged in the chart; the chart on the screen is the core's for
// the same session each time. With VELMORA_SCREENSHOTS naming a folder the
// station is saved there as a picture to be looked at.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <memory>
#include <string>

#include "form/station_chart.h"
#include "lab/import/file_recognition.h"
#include "lab/import/imported_record.h"
#include "lab/import/imported_scan.h"
#include "tests/lab/import/fixture_files.h"
#include "text/csv_dialect.h"
#include "ui/main_window.h"
#include "ui/station_window.h"
#include "ui_test_support.h"
#include "xserver_support.h"

namespace velmora::comparison_xtest {
namespace {

using test::Click;
using test::DifferingPixels;
using test::Picture;
using test::ScreenPixels;
using test::Settle;
using test::WaitUntil;
using test::XDoTool;

// The full scan at 0.2 degrees from the report page and its values, with
// the course's anode and crystal, as the record the station saves of it.
std::string SharedFullScanRecord() {
  const std::string page = test::LabTestFile("realdata/heidelberg-2016/LiF.htm");
  const std::string values = test::LabTestFile("realdata/heidelberg-2016/LiF.txt");
  const SourceFile files[] = {{"LiF.htm", page}, {"LiF.txt", values}};
  const Result<ImportedFile> file = RecogniseFiles(files, Language::German);
  EXPECT_TRUE(file.Ok()) << file.Error();
  ImportChoices choices;
  choices.anode = Anode::Molybdenum;
  choices.crystal = Crystal::LiF;
  const Result<ImportedScan> scan = ImportScan(file.Value(), choices, Language::German);
  EXPECT_TRUE(scan.Ok()) << scan.Error();
  return WriteImportedRecord({scan.Value(), Language::German});
}

class XServerComparisonTest : public test::StationOnScreen {
 protected:
  ScanRange Range() { return Station().Session().Scans().front().comparison->range; }

  void ExpectChartIsTheCores(const char* what) {
    Settle();
    const ChartModel model = form::StationChart(Station().Session(), false, true, true);
    EXPECT_EQ(DifferingPixels(ScreenPixels(Window().ChartBox), Picture(DrawScanChart(model))), 0) << what;
  }

  void SaveScreenshot(const char* name) {
    const QString folderName = qEnvironmentVariable("VELMORA_SCREENSHOTS");
    if (folderName.isEmpty()) return;
    Settle();
    Window().grab().save(QDir(folderName).filePath(QString::fromLatin1(name)));
  }
};

TEST_F(XServerComparisonTest, TheModelIsComparedWithAMeasuredScanOverARangeTypedAndDragged) {
  EXPECT_FALSE(Window().CompareBox->isVisible()) << "nothing to compare yet";
  EXPECT_TRUE(Window().CompareNote->isVisible());
  const QString path = folder.filePath(QStringLiteral("LiF.csv"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(SharedFullScanRecord()));
  }
  test::OpenRecords(Window(), {path});
  ASSERT_TRUE(WaitUntil([&] { return Station().Session().Scans().size() == 1; }));
  ASSERT_TRUE(WaitUntil([&] { return Window().CompareBox->isVisible(); }));
  EXPECT_FALSE(Window().CompareNote->isVisible());
  const ScanRange proposed = Range();

  Click(Window().CompareBox);
  ASSERT_TRUE(WaitUntil([&] { return Window().CompareBox->isChecked(); }));
  ASSERT_TRUE(WaitUntil([&] { return Window().ScanDetails->Caption().contains(QStringLiteral("χ²/ndf")); }))
      << Window().ScanDetails->Caption().toStdString();
  ExpectChartIsTheCores("the model beside the scan, its proposed range shaded");
  SaveScreenshot("comparison-proposed.png");

  Type(Window().CompareFromEdit, "8");
  Type(Window().CompareToEdit, "11,4");
  ASSERT_TRUE(WaitUntil([&] {
    return Range() == ScanRange{8, 11.4};
  })) << Range().from
      << "–" << Range().to << " from " << proposed.from << "–" << proposed.to;
  ExpectChartIsTheCores("the range typed");

  // The lower end taken at its column and dragged to 9.4 degrees.
  const ChartAxes axes = AxesOf(form::StationChart(Station().Session(), false, true, true));
  const QPoint from = Window().ChartBox->mapToGlobal(QPoint(static_cast<int>(std::lround(ChartColumn(axes, 8))), 200));
  const QPoint to = Window().ChartBox->mapToGlobal(QPoint(static_cast<int>(std::lround(ChartColumn(axes, 9.4))), 200));
  XDoTool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1"});
  XDoTool({"mousemove", QString::number(from.x() + 10), QString::number(from.y())});
  XDoTool({"mousemove", QString::number(to.x()), QString::number(to.y()), "mouseup", "1"});
  ASSERT_TRUE(WaitUntil([&] { return Range() == ScanRange{9.4, 11.4}; })) << Range().from << "–" << Range().to;
  EXPECT_EQ(ParseTypedNumber(Window().CompareFromEdit->text().toStdString()), 9.4) << "the box follows the drag";
  ExpectChartIsTheCores("the range dragged");
  SaveScreenshot("comparison-dragged.png");
}

}  // namespace
}  // namespace velmora::comparison_xtest
