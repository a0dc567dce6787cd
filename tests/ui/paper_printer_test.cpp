// The papers on A4 through the one Qt painter (ui/paper_printer): a table
// longer than a page repeats its header on the next, a file's long name and
// a wide table stay inside the margins, the formula's indices are set
// apart, and every page is numbered.

#include <gtest/gtest.h>

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>

#include "paper/document.h"
#include "tests/ui/paper_pages.h"
#include "ui/paper_printer.h"

namespace velmora {
namespace {

using test::Flattened;

paper::Document LongDocument(Language language) {
  paper::Document document{language, "Paper of many rows", {}, {}};
  document.blocks.push_back(paper::Heading{1, "Paper of many rows"});
  document.blocks.push_back(paper::Paragraph{
      {paper::Run{"h = e·U·λ", paper::RunStyle::Plain}, paper::Run{"min", paper::RunStyle::Subscript},
       paper::Run{"/c with 10", paper::RunStyle::Plain}, paper::Run{"-34", paper::RunStyle::Superscript}},
      false});
  // A name without a space, wider than the line.
  document.blocks.push_back(paper::PlainParagraph(
      "Source: /home/teacher/Messungen/Klasse_10b/Roentgenspektrum_Kupferanode_LiF_Kristall_35kV_1mA_Schrittweite_"
      "0_1_Grad_Torzeit_2s_zweiter_Versuch_nach_der_Pause.xry"));
  paper::Table wide{{{"Scan", "A column with a very long heading that must wrap onto lines", "U / kV", "Source file"}},
                    {},
                    {paper::Align::Left, paper::Align::Left, paper::Align::Right, paper::Align::Left}};
  for (int i = 1; i <= 3; ++i) {
    wide.rows.push_back({std::to_string(i), "words enough to need a second line in a narrow column", "35,0",
                         "Roentgenspektrum_Kupferanode_LiF_Kristall_35kV_1mA_Versuch_" + std::to_string(i) + ".xry"});
  }
  document.blocks.push_back(wide);
  paper::Table rows{{{"Row", "Angle", "Rate"}}, {}, {paper::Align::Right, paper::Align::Right, paper::Align::Right}};
  for (int i = 1; i <= 120; ++i) rows.rows.push_back({"row" + std::to_string(i), std::to_string(i) + ",0", "12,5"});
  document.blocks.push_back(rows);
  document.blocks.push_back(paper::PageBreak{});
  document.blocks.push_back(paper::QrCode{"https://school.example/velmora.html#U=25", 40});
  document.blocks.push_back(paper::AnswerSpace{3});
  return document;
}

TEST(PaperPrinterTest, ATableRunsOnWithItsHeaderAndEveryPageIsNumbered) {
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("long.pdf"));
  const auto written = WriteDocumentPdf(LongDocument(Language::English), pdf.toStdString());
  ASSERT_TRUE(written) << written.Error();
  const QStringList pages = test::PdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 4);
  for (qsizetype i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const QString page = Flattened(pages[i]);
    EXPECT_TRUE(page.contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())));
    // The long table's header on each page it runs on, above its rows.
    const qsizetype firstRow = page.indexOf(QRegularExpression(QStringLiteral("\\brow\\d+\\b")));
    if (firstRow >= 0) {
      EXPECT_LT(page.indexOf(QStringLiteral("Row Angle Rate")), firstRow) << page.toStdString();
    }
  }
  const QString all = Flattened(pages.join(u' '));
  EXPECT_TRUE(all.contains(QStringLiteral("row1 1,0 12,5")));
  EXPECT_TRUE(all.contains(QStringLiteral("row120 120,0 12,5")));
  // The long name, broken where it had to be, is all there.
  QString joined = pages.join(QString());
  joined.remove(QRegularExpression(QStringLiteral("\\s")));
  EXPECT_TRUE(
      joined.contains(QStringLiteral("Roentgenspektrum_Kupferanode_LiF_Kristall_35kV_1mA_Schrittweite_0_1_Grad_"
                                     "Torzeit_2s_zweiter_Versuch_nach_der_Pause.xry")));
  EXPECT_TRUE(joined.contains(QStringLiteral("Roentgenspektrum_Kupferanode_LiF_Kristall_35kV_1mA_Versuch_3.xry")));
}

// The PDF writer and a printer (here one that prints to a PDF file, as the
// print dialog's "Print to File" does) draw the same pages.
TEST(PaperPrinterTest, NothingReachesIntoTheMarginsOnEitherDevice) {
  QTemporaryDir folder;
  const paper::Document document = LongDocument(Language::German);
  const QString written = folder.filePath(QStringLiteral("written.pdf"));
  ASSERT_TRUE(WriteDocumentPdf(document, written.toStdString()));
  const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    PrintDocumentOn(document, printer);
  }
  for (const QString& pdf : {written, printed}) {
    SCOPED_TRACE(pdf.toStdString());
    EXPECT_TRUE(Flattened(test::PdfText(pdf)).contains(QStringLiteral("Seite 1 von 5")));
    // At 50 dpi a millimetre is about 2 pixels: the text and the rules stay
    // within the 20 mm margins (39 pixels), the foot line 11 mm above the
    // paper's edge.
    const std::vector<QImage> pages = test::PdfPages(pdf, 50);
    ASSERT_EQ(pages.size(), 5u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      SCOPED_TRACE(i + 1);
      EXPECT_EQ(pages[i].width(), 414);
      EXPECT_EQ(pages[i].height(), 585);
      const test::InkMargins ink = test::InkMarginsOf(pages[i]);
      EXPECT_GE(ink.left, 37);
      EXPECT_GE(ink.right, 37);
      EXPECT_GE(ink.top, 37);
      EXPECT_GE(ink.bottom, 18);
    }
  }
}

}  // namespace
}  // namespace velmora
