#pragma once
// A PDF read back as a reader gets it: its text through pdftotext and its
// pages drawn by pdftoppm (poppler-utils), for the tests of the printed
// papers.

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace velmora::test {

// The PDF's text as laid out (a table's row on one line), pages divided by
// form feeds; empty (and a test failure) where pdftotext fails.
QString PdfText(const QString& pdf);

// The PDF's pages drawn at `dpi` into RGB images; none (and a test failure)
// where pdftoppm fails.
std::vector<QImage> PdfPages(const QString& pdf, int dpi);

// The text with every run of white space made one space, so that a phrase
// is found however the lines broke it.
QString Flattened(const QString& text);

// The least distance in pixels of a pixel darker than `threshold` (0..255,
// by its lowest channel) from each edge of the image: {left, top, right,
// bottom}; the image's size where nothing is that dark.
struct InkMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
InkMargins InkMarginsOf(const QImage& page, int threshold = 200);

}  // namespace velmora::test
