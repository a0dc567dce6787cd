#include "tests/ui/paper_pages.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>

#include "tests/ui/ui_test_support.h"

namespace velmora::test {

QString PdfText(const QString& pdf) {
  int exitCode = 0;
  const QByteArray text =
      RunProgram(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")},
                 exitCode, 30000);
  EXPECT_EQ(exitCode, 0) << "pdftotext " << pdf.toStdString();
  return QString::fromUtf8(text);
}

std::vector<QImage> PdfPages(const QString& pdf, int dpi) {
  QTemporaryDir folder;
  int exitCode = 0;
  RunProgram(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf,
              folder.filePath(QStringLiteral("page"))},
             exitCode, 60000);
  EXPECT_EQ(exitCode, 0) << "pdftoppm " << pdf.toStdString();
  QStringList names = QDir(folder.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
  // page-1.png ... page-10.png: by their number, not their letters.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return QFileInfo(a).baseName().section(u'-', -1).toInt() < QFileInfo(b).baseName().section(u'-', -1).toInt();
  });
  std::vector<QImage> pages;
  for (const QString& name : names)
    pages.push_back(QImage(folder.filePath(name)).convertToFormat(QImage::Format_RGB888));
  EXPECT_FALSE(pages.empty()) << pdf.toStdString();
  return pages;
}

QString Flattened(const QString& text) { return text.simplified(); }

InkMargins InkMarginsOf(const QImage& page, int threshold) {
  InkMargins margins{page.width(), page.height(), page.width(), page.height()};
  for (int y = 0; y < page.height(); ++y) {
    const uchar* row = page.constScanLine(y);
    for (int x = 0; x < page.width(); ++x) {
      const int least = std::min({row[3 * x], row[3 * x + 1], row[3 * x + 2]});
      if (least >= threshold) continue;
      margins.left = std::min(margins.left, x);
      margins.top = std::min(margins.top, y);
      margins.right = std::min(margins.right, page.width() - 1 - x);
      margins.bottom = std::min(margins.bottom, page.height() - 1 - y);
    }
  }
  return margins;
}

}  // namespace velmora::test
