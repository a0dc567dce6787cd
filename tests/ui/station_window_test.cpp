// The station's window on the desktop, without a display: every row of the
// station's table built at its place with its parent and caption, the
// keyboard's way through it, the list of scans by keys and clicks, the
// chart as the behaviour draws it, and the session kept in its folder.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "form/focus_order.h"
#include "lab/import/file_recognition.h"
#include "lab/import/imported_record.h"
#include "lab/import/imported_scan.h"
#include "tests/lab/import/fixture_files.h"
#include "ui/controls/tab_order.h"
#include "ui/main_window.h"
#include "ui/qt_translations.h"
#include "ui/station_window.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using form::Control;
using test::WaitUntil;

class StationWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form->SetStationFolder(folder.filePath(QStringLiteral("Messplatz")));
    form->OpenStation();
    ASSERT_NE(form->Station(), nullptr);
  }
  TForm2& Window() { return *form->Station(); }
  form::Station& Station() { return Window().Behaviour(); }

  QTemporaryDir folder;
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
};

TEST_F(StationWindowTest, EveryRowOfTheStationIsBuiltAtItsPlaceInItsParent) {
  EXPECT_EQ(Window().windowTitle(), QStringLiteral("Velmora – Messplatz"));
  EXPECT_EQ(Window().ClientSurface()->minimumSize(), QSize(848, 717));
  for (const form::LayoutRow& row : form::RowsOf(form::FormWindow::Station)) {
    if (row.kind == form::Kind::Window) continue;
    SCOPED_TRACE(std::string(row.name));
    QWidget* widget = Window().findChild<QWidget*>(QString::fromUtf8(row.name.data(), row.name.size()));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget, Window().Widget(row.id));
    EXPECT_EQ(widget->parentWidget(),
              row.parent == Control::Form2 ? Window().ClientSurface() : Window().Widget(row.parent));
    if (row.sizing == form::LabelSizing::Fixed || row.kind != form::Kind::Label) {
      EXPECT_EQ(widget->geometry(), QRect(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height));
    }
    EXPECT_EQ(TabIndexOf(widget), row.tab);
  }
  // The panels tile the window as the main window's do.
  QRect tiled;
  for (QWidget* panel : {static_cast<QWidget*>(Window().ChartPanel), static_cast<QWidget*>(Window().ScanPanel),
                         static_cast<QWidget*>(Window().RunPanel), static_cast<QWidget*>(Window().ScansPanel),
                         static_cast<QWidget*>(Window().ViewPanel)}) {
    tiled |= panel->geometry();
  }
  EXPECT_EQ(tiled, QRect(QPoint(8, 6), QPoint(839, 710)));
  // The crystal angle only for scans at a fixed angle.
  EXPECT_TRUE(Window().AngleEdit->isHidden());
  EXPECT_EQ(Window().FromUnit->Caption(), QStringLiteral("°"));
}

TEST_F(StationWindowTest, TheKeyboardVisitsTheSettingsTheRunTheScansTheViewAndLastTheChart) {
  const std::vector<Control> order = form::FocusOrder(form::FormWindow::Station);
  std::vector<std::string> names;
  for (Control c : order) names.emplace_back(form::RowOf(c).name);
  const std::vector<std::string> expected = {"ScanKindAngle",
                                             "ScanKindVoltage",
                                             "ScanKindCurrent",
                                             "ScanKindThickness",
                                             "FromEdit",
                                             "ToEdit",
                                             "StepEdit",
                                             "AngleEdit",
                                             "GateEdit",
                                             "SeedEdit",
                                             "DeadTimeBox",
                                             "Speed1",
                                             "Speed10",
                                             "Speed100",
                                             "SpeedInstant",
                                             "StartButton",
                                             "StopButton",
                                             "ScanList",
                                             "DeleteButton",
                                             "DeleteAllButton",
                                             "TransmissionButton",
                                             "SaveRecordButton",
                                             "SaveAllButton",
                                             "OpenRecordButton",
                                             "ImportButton",
                                             "YLinear",
                                             "YLogarithmic",
                                             "ExpectationBox",
                                             "EvaluationButton",
                                             "CloseStationButton",
                                             "CompareBox",
                                             "CompareFromEdit",
                                             "CompareToEdit",
                                             "ChartBox",
                                             "EvaluateDuaneHunt",
                                             "EvaluateIsochromat",
                                             "EvaluateMoseleyLines",
                                             "EvaluateMoseleyEdges",
                                             "EvaluateLattice",
                                             "EvaluateAbsorption",
                                             "EvaluationScanList",
                                             "EvaluationTable",
                                             "EvaluationResult",
                                             "RangeFromEdit",
                                             "RangeToEdit",
                                             "ProposalButton",
                                             "AllProposalsButton",
                                             "ShowResultChart",
                                             "ShowRangeChart",
                                             "CopyReportButton",
                                             "SaveReportButton",
                                             "PrintReportButton",
                                             "CloseEvaluationButton",
                                             "EvaluationChart"};
  EXPECT_EQ(names, expected);
  // Tab skips what takes no keyboard focus (labels, panels, the progress
  // bar), which the focus chain holds too, what is hidden, and of each
  // radio group all but its checked member; with the evaluation shown, the
  // station beneath it.
  const auto nextStop = [this](QWidget* from) {
    QWidget* next = from->nextInFocusChain();
    while (next != from && ((next->focusPolicy() & Qt::TabFocus) == 0 || !next->isVisibleTo(&Window()))) {
      next = next->nextInFocusChain();
    }
    return next;
  };
  const auto stopsAfter = [&](Control from, std::size_t count) {
    std::vector<std::string> stops;
    QWidget* at = Window().Widget(from);
    for (std::size_t i = 0; i < count; ++i) {
      at = nextStop(at);
      stops.push_back(at->objectName().toStdString());
    }
    return stops;
  };
  EXPECT_EQ(stopsAfter(Control::ScanKindAngle, 9),
            (std::vector<std::string>{"FromEdit", "ToEdit", "StepEdit", "GateEdit", "SeedEdit", "DeadTimeBox",
                                      "Speed10", "StartButton", "StopButton"}));
  EXPECT_EQ(stopsAfter(Control::CloseStationButton, 2), (std::vector<std::string>{"ChartBox", "ScanKindAngle"}));
  Station().Click(Control::EvaluationButton);
  EXPECT_EQ(stopsAfter(Control::EvaluateDuaneHunt, 13),
            (std::vector<std::string>{"EvaluationScanList", "EvaluationTable", "EvaluationResult", "RangeFromEdit",
                                      "RangeToEdit", "ProposalButton", "AllProposalsButton", "ShowResultChart",
                                      "CopyReportButton", "SaveReportButton", "PrintReportButton",
                                      "CloseEvaluationButton", "EvaluationChart"}));
  EXPECT_EQ(nextStop(Window().EvaluationChart), Window().EvaluateDuaneHunt) << "round within the evaluation";
}

TEST_F(StationWindowTest, TheListIsChosenByKeysAndClicksAndItsMarksShowTheChart) {
  Station().Click(Control::SpeedInstant);
  for (int i = 0; i < 3; ++i) Station().Click(Control::StartButton);
  ListBox* list = Window().ScanList;
  ASSERT_EQ(list->Items().size(), 3u);
  EXPECT_EQ(list->Selected(), 2);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(list->Selected(), 1);
  QTest::keyClick(list, Qt::Key_Home);
  EXPECT_EQ(Station().Session().Selected(), 1);
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_FALSE(Station().Session().Scans()[0].shown) << "space: the check mark";
  QTest::mouseClick(list, Qt::LeftButton, {}, list->CheckRect(0).center());
  EXPECT_TRUE(Station().Session().Scans()[0].shown);
  QTest::mouseClick(list, Qt::LeftButton, {}, list->LineRect(2).center());
  EXPECT_EQ(list->Selected(), 2);
  // The chart shows what the behaviour drew.
  const RgbImage& chart = Station().Chart();
  const QImage shown = Window().ChartBox->grab().toImage();
  const QImage drawn(chart.Bytes().data(), chart.Width(), chart.Height(), static_cast<qsizetype>(chart.BytesPerRow()),
                     QImage::Format_RGB888);
  EXPECT_EQ(test::DifferingPixels(shown, drawn), 0);
}

// Moseley's result, the longest, is longer than its box: the box scrolls
// by its bar, the wheel and the keys to its last line, and a screen reader
// reads all of it.
TEST_F(StationWindowTest, TheEvaluationsLongResultScrollsToItsLastLine) {
  test::MeasureMoseleyLines(*form);
  Station().Click(Control::EvaluationButton);
  Station().Click(Control::EvaluateMoseleyLines);
  Label* result = Window().EvaluationResult;
  ASSERT_TRUE(result->Caption().contains(QStringLiteral("näherungsweise"))) << result->Caption().toStdString();
  ASSERT_GT(result->TextHeight(), result->height()) << "longer than its box";
  QScrollBar* bar = result->VerticalBar();
  ASSERT_NE(bar, nullptr) << "a bar while the text is longer";
  EXPECT_EQ(bar->maximum() + result->height(), result->TextHeight()) << "down to the last line, no further";
  EXPECT_EQ(bar->value(), 0);
  result->setFocus(Qt::TabFocusReason);
  QTest::keyClick(result, Qt::Key_End);
  EXPECT_EQ(bar->value(), bar->maximum());
  // At the end, the last line's ink stands at the foot of the box.
  const QImage end = result->grab().toImage();
  const QColor ground = result->Background();
  bool inkAtFoot = false;
  for (int y = result->height() - QFontMetrics(result->font()).lineSpacing(); y < result->height(); ++y) {
    for (int x = 0; x < result->width() - bar->width(); ++x) inkAtFoot = inkAtFoot || end.pixelColor(x, y) != ground;
  }
  EXPECT_TRUE(inkAtFoot);
  QTest::keyClick(result, Qt::Key_Home);
  EXPECT_EQ(bar->value(), 0);
  QTest::keyClick(result, Qt::Key_PageDown);
  EXPECT_EQ(bar->value(), std::min(bar->maximum(), bar->pageStep()));
  QTest::keyClick(result, Qt::Key_Up);
  EXPECT_EQ(bar->value(), std::min(bar->maximum(), bar->pageStep()) - bar->singleStep());
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(result);
  EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Ergebnis der Auswertung"));
  EXPECT_EQ(read->text(QAccessible::Description), result->Caption()) << "all of it";
  // A short result fits: no bar.
  Station().Click(Control::EvaluateDuaneHunt);
  EXPECT_EQ(result->VerticalBar(), nullptr) << result->Caption().toStdString();
}

// The details of a scan (with the model compared, a dozen lines) scroll
// where they are longer than their box, and take the focus for the keys
// only while they do, as the page's do: they have no place of their own in
// the keyboard order.
TEST_F(StationWindowTest, TheScansDetailsScrollAndTakeTheFocusOnlyWhileLongerThanTheirBox) {
  Label* details = Window().ScanDetails;
  QStringList lines;
  for (int i = 1; i <= 12; ++i) lines << QStringLiteral("Zeile %1 der Angaben").arg(i);
  details->SetCaption(lines.join(QLatin1Char('\n')));
  ASSERT_GT(details->TextHeight(), details->height());
  QScrollBar* bar = details->VerticalBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->maximum() + details->height(), details->TextHeight()) << "down to the last line";
  EXPECT_EQ(details->focusPolicy(), Qt::StrongFocus);
  details->setFocus(Qt::TabFocusReason);
  QTest::keyClick(details, Qt::Key_End);
  EXPECT_EQ(bar->value(), bar->maximum());
  details->SetCaption(QStringLiteral("Eine Zeile"));
  EXPECT_EQ(details->VerticalBar(), nullptr);
  EXPECT_EQ(details->focusPolicy(), Qt::NoFocus);
}

// The evaluation's report is saved under its own title and file type, the
// records under theirs.
TEST_F(StationWindowTest, EachSaveDialogSaysWhatItSavesWithItsFileType) {
  test::MeasureMoseleyLines(*form);
  struct Case {
    Control button;
    const char* dialog;
    const char* title;
    const char* filter;
  };
  for (const Case& c :
       {Case{Control::SaveReportButton, "ReportSaveDialog", "Auswertung speichern", "Velmora-Auswertung (*.csv)"},
        Case{Control::SaveRecordButton, "RecordSaveDialog", "Messprotokoll speichern", "Velmora-Messprotokoll (*.csv)"},
        Case{Control::SaveAllButton, "RecordSaveDialog", "Alle Messprotokolle speichern",
             "Velmora-Messprotokoll (*.csv)"}}) {
    SCOPED_TRACE(c.title);
    if (c.button == Control::SaveReportButton) {
      Station().Click(Control::EvaluationButton);
      Station().Click(Control::EvaluateMoseleyLines);
    }
    Station().Click(c.button);
    QFileDialog* dialog = Window().findChild<QFileDialog*>(QString::fromLatin1(c.dialog));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(dialog->nameFilters(), QStringList{QString::fromUtf8(c.filter)});
    dialog->reject();
    ASSERT_TRUE(WaitUntil([&] { return Window().findChild<QFileDialog*>(QString::fromLatin1(c.dialog)) == nullptr; }));
    if (c.button == Control::SaveReportButton) Station().Click(Control::CloseEvaluationButton);
  }
}

// Qt's own texts in the file dialogs speak German in the German program.
TEST_F(StationWindowTest, TheFileDialogsSpeakTheProgramsGerman) {
  ASSERT_TRUE(InstallQtTranslations(Language::German)) << "Qt's translations (qt6-translations-l10n)";
  Station().Click(Control::OpenRecordButton);
  QFileDialog* dialog = Window().findChild<QFileDialog*>(QStringLiteral("RecordOpenDialog"));
  ASSERT_NE(dialog, nullptr);
  QStringList texts;
  for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) texts << button->text();
  for (const QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains(QStringLiteral("Abbrechen"))) << texts.join(" | ").toStdString();
  EXPECT_FALSE(texts.contains(QStringLiteral("Cancel")));
  dialog->reject();
}

TEST_F(StationWindowTest, EndingTheProgramEndsARunningScanAndKeepsWhatItMeasured) {
  // At 1x with a gate of 0.1 s: a step each 100 ms.
  Station().SetText(Control::GateEdit, "0,1");
  Station().Click(Control::Speed1);
  Station().Click(Control::StartButton);
  ASSERT_TRUE(WaitUntil([&] { return !Station().Session().Scans().back().record.rows.empty(); }, 10000));
  const std::size_t rows = Station().Session().Scans().back().record.rows.size();
  EXPECT_TRUE(Station().Running());
  form.reset();
  TForm1 again;
  again.SetStationFolder(folder.filePath(QStringLiteral("Messplatz")));
  again.OpenStation();
  const form::ScanSession& kept = again.Station()->Behaviour().Session();
  ASSERT_EQ(kept.Scans().size(), 1u);
  EXPECT_GE(kept.Scans()[0].record.rows.size(), rows);
  EXPECT_EQ(kept.Scans()[0].record.scan.rows, static_cast<int>(kept.Scans()[0].record.rows.size()));
}

// The shared set's full LiF scan as a record of version 2, opened through
// the file dialog as a user opens it, stands measured and comes back when
// the program starts again, from the station's folder.
TEST_F(StationWindowTest, AMeasuredScansRecordOpensAndIsKeptInTheStationsFolder) {
  const std::string page = test::LabTestFile("realdata/heidelberg-2016/LiF.htm");
  const std::string values = test::LabTestFile("realdata/heidelberg-2016/LiF.txt");
  const SourceFile files[] = {{"LiF.htm", page}, {"LiF.txt", values}};
  ImportChoices choices;
  choices.anode = Anode::Molybdenum;
  choices.crystal = Crystal::LiF;
  const ImportedScan scan =
      ImportScan(RecogniseFiles(files, Language::German).Value(), choices, Language::German).Value();
  const QString path = folder.filePath(QStringLiteral("LiF-gemessen.csv"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string text = WriteImportedRecord({scan, Language::German});
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  Station().Click(Control::OpenRecordButton);
  QFileDialog* dialog = Window().findChild<QFileDialog*>(QStringLiteral("RecordOpenDialog"));
  ASSERT_NE(dialog, nullptr);
  dialog->selectFile(path);
  static_cast<QDialog*>(dialog)->accept();  // "Öffnen", as the dialog's button does
  ASSERT_EQ(Station().Session().Scans().size(), 1u) << Station().Text(Control::StationMessage);
  EXPECT_EQ(Station().Items(Control::ScanList).at(0).text, "1  gemessen: Mo 35 kV, LiF.txt");

  form.reset();
  TForm1 again;
  again.SetStationFolder(folder.filePath(QStringLiteral("Messplatz")));
  again.OpenStation();
  const form::ScanSession& kept = again.Station()->Behaviour().Session();
  ASSERT_EQ(kept.Scans().size(), 1u);
  ASSERT_TRUE(kept.Scans()[0].Imported());
  EXPECT_EQ(*kept.Scans()[0].imported, scan);
}

}  // namespace
}  // namespace velmora
