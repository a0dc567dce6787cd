// "Messung importieren …" on a real X server, by real clicks and keys
// (xdotool): the station's button, the file dialog with the files typed
// in, the import dialog showing what the file states, refusing to take a
// scan without a gate time, taking the cells typed in, and the scan in
// the station's list as measured; a report page with its .txt chosen
// together, closed with Escape; files dropped onto the station; a file
// that cannot be read; the program started with --import.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>
#include <memory>
#include <string>

#include "form_recorder.h"
#include "render/scan_chart.h"
#include "ui/import_window.h"
#include "ui/main_window.h"
#include "ui/station_window.h"
#include "ui_test_support.h"
#include "xserver_support.h"

namespace velmora::import_xserver {
namespace {

using form::Control;
using test::Click;
using test::ClickAt;
using test::Settle;
using test::WaitUntil;
using test::XDoTool;

QString LabFile(const char* path) { return QStringLiteral(VELMORA_LAB_TEST_DATA "/") + QString::fromLatin1(path); }

class XServerImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool is needed";
    form = std::make_unique<TForm1>(&recorder);
    form->SetStationFolder(folder.filePath(QStringLiteral("Messplatz")));
    form->move(0, 0);
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return form->isVisible() && form->windowHandle()->isExposed(); }));
    form->OpenStation();
    ASSERT_TRUE(WaitUntil([&] { return Window().isVisible() && Window().windowHandle()->isExposed(); }));
    Settle();
  }

  TForm2& Window() { return *form->Station(); }
  form::Station& Station() { return Window().Behaviour(); }

  // "Messung importieren …" clicked, the paths typed into the file
  // dialog's name box (several each in quotes); the import dialog shows.
  ImportWindow* ImportThroughTheButton(const QStringList& paths) {
    Click(Window().ImportButton);
    QPointer<QFileDialog> chooser;
    EXPECT_TRUE(WaitUntil([&] {
      chooser = Window().findChild<QFileDialog*>(QStringLiteral("ImportOpenDialog"));
      return chooser != nullptr && chooser->isVisible();
    }));
    if (chooser == nullptr) return nullptr;
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Messung importieren"));
    Settle();
    QLineEdit* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    EXPECT_NE(name, nullptr);
    if (name == nullptr) return nullptr;
    Click(name);
    const QString typed = paths.size() == 1 ? paths[0] : QLatin1Char('"') + paths.join(QStringLiteral("\" \"")) + '"';
    XDoTool({"key", "ctrl+a", "type", typed});
    XDoTool({"key", "Return"});
    EXPECT_TRUE(WaitUntil([&] { return Window().ImportShown() != nullptr && Window().ImportShown()->isVisible(); }))
        << Window().StationMessage->Caption().toStdString();
    Settle();
    return Window().ImportShown();
  }

  // A cell clicked and a value typed into it, as a student does.
  static void TypeIntoCell(ImportWindow& dialog, int row, int column, const char* text) {
    QTableWidget* table = dialog.SettingsTable;
    const QRect cell = table->visualItemRect(table->item(row, column));
    ClickAt(table->viewport()->mapToGlobal(cell.center()));
    ASSERT_TRUE(WaitUntil([&] { return table->currentRow() == row && table->currentColumn() == column; }));
    XDoTool({"type", text});
    XDoTool({"key", "Return"});
    ASSERT_TRUE(WaitUntil([&] { return table->item(row, column)->text() == QString::fromLatin1(text); }))
        << table->item(row, column)->text().toStdString();
  }

  static QString SourceShown(ImportWindow& dialog, int row, int column) {
    return dialog.SettingsTable->item(row, column)->data(Qt::AccessibleTextRole).toString();
  }

  QTemporaryDir folder;
  test::FormRecorder recorder;
  std::unique_ptr<TForm1> form;
};

// The CSV export states no setting: the dialog says what is missing,
// refuses to take the scan without a gate time in its own line, and takes
// the cells typed in; the scan stands in the list as measured.
TEST_F(XServerImportTest, WithoutAGateTimeTheScanIsRefusedAndTheCellsTypedInAreTaken) {
  ImportWindow* dialog = ImportThroughTheButton({LabFile("import/fixtures/export.csv")});
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->Recognised->text().contains(QStringLiteral("Fehlt: Anodenspannung, Röhrenstrom, Torzeit")))
      << dialog->Recognised->text().toStdString();
  EXPECT_EQ(SourceShown(*dialog, 0, 2), QStringLiteral("Torzeit (s): – (fehlt)"));
  EXPECT_TRUE(WaitUntil([&] { return dialog->AnodeChoice->hasFocus(); })) << "the focus at the first choice";

  Click(dialog->TakeButton);
  ASSERT_TRUE(WaitUntil([&] { return !dialog->Message->text().isEmpty(); }));
  EXPECT_TRUE(dialog->Message->text().startsWith(QStringLiteral("export.csv: Die Datei nennt keine Torzeit.")))
      << dialog->Message->text().toStdString();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(Station().Session().Scans().empty());

  ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*dialog, 0, 2, "10"));
  ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*dialog, 0, 0, "35"));
  ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*dialog, 0, 1, "0,8"));
  EXPECT_EQ(SourceShown(*dialog, 0, 2), QStringLiteral("Torzeit (s): 10 (angegeben)"));
  EXPECT_TRUE(dialog->Recognised->text().contains(QStringLiteral("Fehlt: nichts")))
      << dialog->Recognised->text().toStdString();

  QPointer<ImportWindow> shown = dialog;
  Click(dialog->TakeButton);
  ASSERT_TRUE(WaitUntil([&] { return shown == nullptr || !shown->isVisible(); })) << "the dialog closes";
  ASSERT_EQ(Station().Session().Scans().size(), 1u) << Window().StationMessage->Caption().toStdString();
  const ImportedScan& scan = *Station().Session().Scans()[0].imported;
  EXPECT_EQ(scan.gateS.value, 10.0);
  EXPECT_EQ(scan.gateS.source, SettingSource::User);
  EXPECT_EQ(scan.currentMa.value, 0.8);
  // 23.4 per second in 10 s.
  EXPECT_EQ(scan.rows.front().counts, 234);
  const std::vector<form::ListItem> lines = Station().Items(Control::ScanList);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].text.find("gemessen"), std::string::npos) << lines[0].text;
  EXPECT_EQ(Window().StationMessage->Caption(), QStringLiteral("export.csv geöffnet: Messung 1."));
}

// A report page and its .txt chosen together: the page's settings stand in
// the cells as the file's; Escape is "Abbrechen", nothing is added and the
// focus is back at the button.
TEST_F(XServerImportTest, AReportPageWithItsTxtShowsItsSettingsAndEscapeCancels) {
  ImportWindow* dialog = ImportThroughTheButton(
      {LabFile("realdata/heidelberg-2016/LiF.htm"), LabFile("realdata/heidelberg-2016/LiF.txt")});
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->Recognised->text().startsWith(
      QStringLiteral("LiF.txt: Messprotokollseite (LiF.htm) mit den Werten ihrer .txt")))
      << dialog->Recognised->text().toStdString();
  EXPECT_TRUE(dialog->Recognised->text().contains(
      QStringLiteral("Aus der Datei: Anodenspannung 35 kV, Röhrenstrom 1 mA, Torzeit 5 s")));
  for (const auto& [column, shown] :
       {std::pair{0, "Anodenspannung (kV): 35 (aus der Datei)"}, std::pair{1, "Röhrenstrom (mA): 1 (aus der Datei)"},
        std::pair{2, "Torzeit (s): 5 (aus der Datei)"}}) {
    EXPECT_EQ(SourceShown(*dialog, 0, column), QString::fromUtf8(shown));
  }
  EXPECT_EQ(dialog->Content().Preview().series[0].points.size(), 96u);
  // The preview on the screen is the core's chart, pixel for pixel.
  EXPECT_EQ(test::DifferingPixels(test::ScreenPixels(dialog->Preview),
                                  test::Picture(DrawScanChart(dialog->Content().Preview()))),
            0);

  QPointer<ImportWindow> shown = dialog;
  XDoTool({"key", "Escape"});
  ASSERT_TRUE(WaitUntil([&] { return shown == nullptr || !shown->isVisible(); }));
  EXPECT_TRUE(Station().Session().Scans().empty());
  EXPECT_TRUE(WaitUntil([&] { return Window().ImportButton->hasFocus(); })) << "back at the button";
}

// Files dropped onto the station (as a file manager drops them: their
// URLs) open the dialog, a report page with its .txt as one.
TEST_F(XServerImportTest, FilesDroppedOntoTheStationOpenTheDialog) {
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile(LabFile("realdata/heidelberg-2016/LiF_K_a.htm")),
                 QUrl::fromLocalFile(LabFile("realdata/heidelberg-2016/LiF_K_a.txt"))});
  const QPoint at = Window().ScanList->mapTo(&Window(), Window().ScanList->rect().center());
  QDragEnterEvent enter(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&Window(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(at), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&Window(), &drop);
  ASSERT_TRUE(WaitUntil([&] { return Window().ImportShown() != nullptr && Window().ImportShown()->isVisible(); }))
      << Window().StationMessage->Caption().toStdString();
  EXPECT_TRUE(Window().ImportShown()->Recognised->text().startsWith(
      QStringLiteral("LiF_K_a.txt: Messprotokollseite (LiF_K_a.htm)")));
  Window().ImportShown()->reject();
}

// A file that cannot be read is named in the station's message line.
TEST_F(XServerImportTest, AFileThatCannotBeReadIsNamed) {
  Window().OpenImport({folder.filePath(QStringLiteral("weg.xry"))});
  EXPECT_EQ(Window().ImportShown(), nullptr);
  EXPECT_EQ(Window().StationMessage->Caption(), QStringLiteral("weg.xry: die Datei lässt sich nicht lesen"));
}

TEST(XServerImportStartTest, TheProgramStartedWithImportOpensTheStationWithTheDialog) {
  QTemporaryDir data;
  QProcess velmora;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
  velmora.setProcessEnvironment(environment);
  velmora.start(QStringLiteral(VELMORA_PROGRAM_PATH), {"--import", LabFile("import/fixtures/halves.xry")});
  ASSERT_TRUE(velmora.waitForStarted(5000));
  int exitCode = 0;
  const QByteArray found = test::RunProgram(
      QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^Messung importieren$"}, exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_FALSE(found.trimmed().isEmpty()) << "the import dialog shows";
  velmora.kill();
  velmora.waitForFinished(5000);
}

}  // namespace
}  // namespace velmora::import_xserver
