// The student's lab report as it reaches paper, from the desktop's
// "Protokoll drucken …" and from velmora-export --report: the PDF read back
// with pdftotext (the head, every result line, each scan's settings) and
// its pages drawn by pdftoppm at 50 dpi beside committed reference pages;
// six scans with long file names inside their pages; both languages.
//
// The reference pages (tests/ui/report_pages/) are those of a Duane-Hunt
// evaluation of four records of fixed seeds. A page matches when at most
// 0.5 % of its pixels differ by more than a quarter of the grey scale:
// another FreeType or poppler may set a letter's edge a pixel aside (a few
// hundred pixels of a page's 240 000 at 50 dpi), while a line of text
// moved, a number changed or a chart missing changes thousands. With
// VELMORA_WRITE_REPORT_PAGES=FOLDER the test writes the pages there
// instead, to be looked at and committed.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "form/context_menu.h"
#include "form/scan_session.h"
#include "form/station.h"
#include "lab/counting_model.h"
#include "lab/import/imported_scan.h"
#include "lab/measurement_record.h"
#include "paper/lab_report.h"
#include "tests/ui/paper_pages.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "ui/report_dialog.h"
#include "ui/station_window.h"
#include "ui_test_support.h"

namespace velmora {
namespace report_test {

using form::Control;

constexpr int kVoltages[] = {20, 25, 30, 35};
constexpr const char* kDate = "03.01.2027";

// A Duane-Hunt record of Mo at `kilovolts`, counted with the seed of its
// voltage, in the language.
std::string DuaneHuntRecord(int kilovolts, Language language) {
  ControlState state;
  state.voltagePosition = 10 * kilovolts;
  ScanSettings settings;
  settings.from = 3;
  settings.to = 12;
  settings.step = 0.1;
  settings.gateTimeS = 2;
  settings.seed = static_cast<std::uint32_t>(kilovolts);
  const Scan scan = CheckScan(state, settings).Value();
  return WriteMeasurementRecord({scan, "2027-01-03", MeasureScan(scan), language});
}

// The records written into the folder: their names, as the tool is given
// them in that folder (and as the report names them).
std::vector<QString> WriteRecords(const QTemporaryDir& folder, Language language) {
  std::vector<QString> names;
  for (int kilovolts : kVoltages) {
    const QString name = QStringLiteral("mo%1.csv").arg(kilovolts);
    std::ofstream(QFile::encodeName(folder.filePath(name)).toStdString(), std::ios::binary)
        << DuaneHuntRecord(kilovolts, language);
    names.push_back(name);
  }
  return names;
}

QString ExportProgram() { return QStringLiteral(VELMORA_EXPORT_PATH); }

// velmora-export --report with the arguments, run in `folder`; its exit
// status.
int RunReportTool(const QTemporaryDir& folder, const QStringList& arguments, QString* errors = nullptr) {
  int exitCode = 0;
  QProcess process;
  process.setWorkingDirectory(folder.path());
  process.start(ExportProgram(), arguments);
  if (!process.waitForFinished(60000)) return -1;
  exitCode = process.exitCode();
  if (errors != nullptr) *errors = QString::fromUtf8(process.readAllStandardError());
  return exitCode;
}

// Compares the report's first pages with the committed ones (or writes
// them, see above).
void ExpectPagesAsCommitted(const QString& pdf, const QString& name) {
  const std::vector<QImage> pages = test::PdfPages(pdf, 50);
  ASSERT_GE(pages.size(), 2u);
  const QByteArray writeTo = qgetenv("VELMORA_WRITE_REPORT_PAGES");
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i + 1);
    const QString file = QStringLiteral("%1-%2.png").arg(name).arg(i + 1);
    if (!writeTo.isEmpty()) {
      pages[i].save(QDir(QString::fromUtf8(writeTo)).filePath(file));
      continue;
    }
    const QImage reference =
        QImage(QStringLiteral(VELMORA_REPORT_PAGES "/") + file).convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(reference.isNull()) << file.toStdString();
    ASSERT_EQ(reference.size(), pages[i].size());
    long differing = 0;
    for (int y = 0; y < reference.height(); ++y) {
      const uchar* a = reference.constScanLine(y);
      const uchar* b = pages[i].constScanLine(y);
      for (int x = 0; x < 3 * reference.width(); x += 3) {
        int most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int{a[x + c]} - int{b[x + c]}));
        if (most > 64) ++differing;
      }
    }
    EXPECT_LE(differing, reference.width() * reference.height() / 200) << file.toStdString();
  }
}

// The appendix's page: the pages before it hold the report itself.
int PagesBeforeAppendix(const QStringList& pages, const QString& appendixTitle) {
  for (qsizetype i = 0; i < pages.size(); ++i) {
    if (test::Flattened(pages[i]).contains(appendixTitle)) return static_cast<int>(i);
  }
  return -1;
}

class ReportTest : public ::testing::Test {
 protected:
  void TearDown() override { ChooseProgramLanguage(EnvironmentLanguage()); }

  // The desktop's report of the records opened in the station, saved as a
  // PDF through the dialog: its path.
  QString DesktopReport(Language language) {
    ChooseProgramLanguage(language);
    form = std::make_unique<TForm1>();
    form->SetStationFolder(folder.filePath(QStringLiteral("station")));
    form->OpenStation();
    form::Station& station = form->Station()->Behaviour();
    for (int kilovolts : kVoltages) {
      const std::string text = DuaneHuntRecord(kilovolts, language);
      station.OpenRecordText(text, "mo" + std::to_string(kilovolts) + ".csv");
    }
    station.Click(Control::EvaluationButton);
    station.Click(Control::EvaluateDuaneHunt);
    EXPECT_TRUE(station.Evaluation().Report());
    station.Click(Control::PrintReportButton);
    QDialog* dialog = Window().findChild<QDialog*>(QStringLiteral("ReportDialog"));
    if (dialog == nullptr) {
      ADD_FAILURE() << "no report dialog";
      return {};
    }
    dialog->findChild<QLineEdit*>(QStringLiteral("ReportNamesEdit"))
        ->setText(QStringLiteral("Anna Beispiel, Ben Muster"));
    dialog->findChild<QLineEdit*>(QStringLiteral("ReportGroupEdit"))->setText(QStringLiteral("10b, Gruppe 3"));
    dialog->findChild<QLineEdit*>(QStringLiteral("ReportDateEdit"))->setText(QString::fromLatin1(kDate));
    dialog->findChild<QPushButton*>(QStringLiteral("ReportPdfButton"))->click();
    QFileDialog* files = Window().findChild<QFileDialog*>(QStringLiteral("ReportPdfDialog"));
    if (files == nullptr) {
      ADD_FAILURE() << "no file dialog";
      return {};
    }
    const QString pdf = folder.filePath(QStringLiteral("bericht.pdf"));
    emit files->fileSelected(pdf);
    files->reject();
    return pdf;
  }
  TForm2& Window() { return *form->Station(); }

  QTemporaryDir folder;
  std::unique_ptr<TForm1> form;
};

TEST_F(ReportTest, TheDesktopsReportHoldsTheHeadTheSettingsAndEveryResultLine) {
  const QString pdf = DesktopReport(Language::German);
  ASSERT_TRUE(QFile::exists(pdf));
  const QStringList pages = test::PdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
  const QString text = test::Flattened(pages.join(u' '));
  for (const char* expected : {"Protokoll: Duane–Hunt", "Anna Beispiel, Ben Muster", "10b, Gruppe 3", "03.01.2027",
                               "Velmora 0.1", "Messung 1 Mo LiF 20,0", "Messung 4 Mo LiF 35,0", "3,00 … 12,00°",
                               "Messung 2: simuliert mit dem Startwert 25, aus dem Messprotokoll mo25.csv",
                               "Anhang: Messwerte", "Messung 3: 91 Messpunkte"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
  for (const std::string& line : Window().Behaviour().Evaluation().Report().Value().resultLines) {
    EXPECT_TRUE(text.contains(test::Flattened(QString::fromStdString(line)))) << line;
  }
  // Two or three pages to grade, then the appendix.
  const int before = PagesBeforeAppendix(pages, QStringLiteral("Anhang: Messwerte"));
  EXPECT_GE(before, 2);
  EXPECT_LE(before, 3);
  ExpectPagesAsCommitted(pdf, QStringLiteral("duane-hunt-de"));

  // The head is kept with the stored scans for the next report, and goes
  // with them on "Alle löschen".
  EXPECT_EQ(ReadReportHead(Window().StoreFolder()).names, "Anna Beispiel, Ben Muster");
  Window().Behaviour().Click(Control::CloseEvaluationButton);
  Window().Behaviour().Click(Control::DeleteAllButton);
  EXPECT_EQ(ReadReportHead(Window().StoreFolder()), paper::ReportHead{});
}

TEST_F(ReportTest, TheEnglishDesktopPrintsTheEnglishReport) {
  const QString pdf = DesktopReport(Language::English);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = test::Flattened(test::PdfText(pdf));
  for (const char* expected : {"Lab report: Duane–Hunt", "Names", "Class/group", "Scan 1 Mo LiF 20.0", "Apparatus",
                               "Appendix: measured values", "Page 1 of"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
  for (const std::string& line : Window().Behaviour().Evaluation().Report().Value().resultLines) {
    EXPECT_TRUE(text.contains(test::Flattened(QString::fromStdString(line)))) << line;
  }
  ExpectPagesAsCommitted(pdf, QStringLiteral("duane-hunt-en"));
}

// The command line's report is the desktop's: the same pages.
TEST_F(ReportTest, TheCommandLinesReportIsTheDesktops) {
  for (const Language language : {Language::German, Language::English}) {
    const bool german = language == Language::German;
    SCOPED_TRACE(german ? "de" : "en");
    const QString pdf = folder.filePath(german ? QStringLiteral("de.pdf") : QStringLiteral("en.pdf"));
    QStringList arguments{QStringLiteral("--report"), QStringLiteral("duane-hunt")};
    for (const QString& record : WriteRecords(folder, language)) arguments << record;
    arguments << QStringLiteral("--names") << QStringLiteral("Anna Beispiel, Ben Muster") << QStringLiteral("--group")
              << QStringLiteral("10b, Gruppe 3") << QStringLiteral("--date") << QString::fromLatin1(kDate)
              << QStringLiteral("--lang") << (german ? QStringLiteral("de") : QStringLiteral("en"))
              << QStringLiteral("--pdf") << pdf;
    ASSERT_EQ(RunReportTool(folder, arguments), 0);
    const QString text = test::Flattened(test::PdfText(pdf));
    EXPECT_TRUE(text.contains(german ? QStringLiteral("aus dem Messprotokoll") : QStringLiteral("measurement record")));
    EXPECT_TRUE(text.contains(german ? QStringLiteral("Abweichung") : QStringLiteral("deviation")));
    ExpectPagesAsCommitted(pdf, german ? QStringLiteral("duane-hunt-de") : QStringLiteral("duane-hunt-en"));
  }
}

// Six scans of long file names: every name whole, nothing beyond the
// margins; and refusals as the tool gives them.
TEST_F(ReportTest, SixScansWithLongFileNamesStayInsideThePages) {
  QStringList arguments{QStringLiteral("--report"), QStringLiteral("duane-hunt")};
  std::vector<std::string> names;
  for (int kilovolts : {20, 22, 25, 28, 30, 35}) {
    const std::string name = "Roentgenspektrum_Molybdaenanode_LiF_Kristall_Klasse_10b_Gruppe_3_Versuch_am_Dienstag_" +
                             std::to_string(kilovolts) + "kV.csv";
    const QString path = folder.filePath(QString::fromStdString(name));
    std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary)
        << DuaneHuntRecord(kilovolts, Language::German);
    arguments << path;
    names.push_back(name);
  }
  const QString pdf = folder.filePath(QStringLiteral("six.pdf"));
  arguments << QStringLiteral("--pdf") << pdf;
  ASSERT_EQ(RunReportTool(folder, arguments), 0);
  QString joined = test::PdfText(pdf);
  joined.remove(QRegularExpression(QStringLiteral("\\s")));
  for (const std::string& name : names) EXPECT_TRUE(joined.contains(QString::fromStdString(name))) << name;
  const std::vector<QImage> pages = test::PdfPages(pdf, 50);
  ASSERT_GE(pages.size(), 3u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i + 1);
    // 20 mm is 39 pixels at 50 dpi; the foot line sits 11 mm above the edge.
    const test::InkMargins ink = test::InkMarginsOf(pages[i]);
    EXPECT_GE(ink.left, 37);
    EXPECT_GE(ink.right, 37);
    EXPECT_GE(ink.top, 37);
    EXPECT_GE(ink.bottom, 18);
  }

  QString errors;
  EXPECT_EQ(RunReportTool(
                folder,
                {QStringLiteral("--report"), QStringLiteral("duane-hunt"), folder.filePath(QStringLiteral("none.csv")),
                 QStringLiteral("--pdf"), folder.filePath(QStringLiteral("x.pdf"))},
                &errors),
            2);
  EXPECT_TRUE(errors.startsWith(QStringLiteral("velmora-export: "))) << errors.toStdString();
  EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("x.pdf"))));
}

// The measurements alone: the head, the settings and the rows, no result.
TEST_F(ReportTest, TheMeasurementsAloneHaveTheirSettingsAndRows) {
  QStringList arguments{QStringLiteral("--report"), QStringLiteral("measurements")};
  for (const QString& record : WriteRecords(folder, Language::German)) arguments << record;
  const QString pdf = folder.filePath(QStringLiteral("alone.pdf"));
  arguments << QStringLiteral("--names") << QStringLiteral("Anna") << QStringLiteral("--pdf") << pdf;
  ASSERT_EQ(RunReportTool(folder, arguments), 0);
  const QString text = test::Flattened(test::PdfText(pdf));
  for (const char* expected :
       {"Protokoll: Messungen", "Anna", "Messung 4 Mo LiF 35,0", "Messung 1: 91 Messpunkte", "Startwert 30"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
  EXPECT_FALSE(text.contains(QStringLiteral("Ergebnis")));
}

// The station's chart menu prints the measurements alone; without a
// finished scan the station says why there is nothing to print.
TEST_F(ReportTest, TheStationsChartMenuPrintsTheMeasurementsAlone) {
  form = std::make_unique<TForm1>();
  form->SetStationFolder(folder.filePath(QStringLiteral("station")));
  form->OpenStation();
  Window().RunChartCommand(form::ChartCommand::PrintReport);
  EXPECT_EQ(Window().findChild<QDialog*>(QStringLiteral("ReportDialog")), nullptr);
  EXPECT_EQ(Window().Behaviour().Text(Control::StationMessage), "Für ein Protokoll fehlt noch eine beendete Messung.");

  Window().Behaviour().OpenRecordText(DuaneHuntRecord(30, Language::German), "mo30.csv");
  Window().RunChartCommand(form::ChartCommand::PrintReport);
  QDialog* dialog = Window().findChild<QDialog*>(QStringLiteral("ReportDialog"));
  ASSERT_NE(dialog, nullptr);
  dialog->findChild<QLineEdit*>(QStringLiteral("ReportNamesEdit"))->setText(QStringLiteral("Carla"));
  dialog->findChild<QPushButton*>(QStringLiteral("ReportPdfButton"))->click();
  QFileDialog* files = Window().findChild<QFileDialog*>(QStringLiteral("ReportPdfDialog"));
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->selectedFiles().value(0).section(u'/', -1), QStringLiteral("velmora-messungen.pdf"));
  const QString pdf = folder.filePath(QStringLiteral("messungen.pdf"));
  emit files->fileSelected(pdf);
  files->reject();
  const QString text = test::Flattened(test::PdfText(pdf));
  for (const char* expected : {"Protokoll: Messungen", "Carla", "Messung 1 Mo LiF 30,0", "Messung 1: 91 Messpunkte"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
  EXPECT_TRUE(Window().Behaviour().Text(Control::StationMessage).find("messungen.pdf") != std::string::npos)
      << Window().Behaviour().Text(Control::StationMessage);
}

TEST(ReportRatesTest, SigmaKeepsTwoSignificantDigitsAndTheRateItsPlace) {
  struct Case {
    double rate, sigma;
    Language language;
    const char* rateText;
    const char* sigmaText;
  };
  for (const Case& c :
       {Case{1760.8, 18.765, Language::German, "1761", "19"}, Case{0.5, 0.5, Language::German, "0,50", "0,50"},
        Case{21.5, 3.2787, Language::English, "21.5", "3.3"}, Case{17608, 187.6, Language::German, "17610", "190"},
        Case{0, 0, Language::German, "0", "0"}}) {
    const paper::RateTexts texts = paper::RoundedRate(c.rate, c.sigma, c.language);
    EXPECT_EQ(texts.rate, c.rateText) << c.rate;
    EXPECT_EQ(texts.sigma, c.sigmaText) << c.sigma;
  }
}

// An imported scan's counts are its rates times the gate: where that is
// not whole, the appendix writes the product as the file's digits make it,
// not the double's last digits.
TEST(ReportAppendixTest, AnImportedScansCountsKeepTheFilesDigits) {
  ImportedScan scan;
  scan.kind = ScanKind::Voltage;
  scan.sourceFile = "tab1.txt";
  scan.anode = {Anode::Molybdenum, SettingSource::User, std::nullopt};
  scan.crystal = {Crystal::LiF, SettingSource::User, std::nullopt};
  scan.currentMa = {1, SettingSource::User, std::nullopt};
  scan.gateS = {10, SettingSource::User, std::nullopt};
  scan.angleDegrees = {7.5, SettingSource::User, std::nullopt};
  for (const auto [kilovolts, rate] : {std::pair{21.0, 2.7}, std::pair{22.0, 4.56}, std::pair{23.0, 13.6}}) {
    scan.rows.push_back({kilovolts, rate * 10, 10});
  }
  ASSERT_NE(scan.rows[1].counts, 45.6) << "the product is not the number the file's digits make";
  Result<form::SessionScan> imported = form::ImportedSessionScan(scan, "tab1.txt", Language::German);
  ASSERT_TRUE(imported.Ok()) << imported.Error();
  form::ScanSession session(Language::German);
  session.Add(std::move(imported).Value(), nullptr);
  const paper::Document document = paper::MeasurementsReportDocument(session, {});
  std::vector<std::string> counts;
  for (const paper::Block& block : document.blocks) {
    const auto* table = std::get_if<paper::Table>(&block);
    if (table == nullptr || table->header.empty() || table->header[0].size() < 2 || table->header[0][1] != "N")
      continue;
    for (const std::vector<std::string>& row : table->rows) counts.push_back(row[1]);
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"27", "45,6", "136"}));
}

}  // namespace report_test
}  // namespace velmora
