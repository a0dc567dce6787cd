#include "ui/paper_printer.h"

#include <qrencode.h>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "render/output_file.h"
#include "text/text_catalogue.h"
#include "text/text_pattern.h"

namespace velmora {

namespace {

using paper::Align;
using paper::RunStyle;

// The page and its margins, in millimetres.
constexpr double kPageWidthMm = 210.0;
constexpr double kPageHeightMm = 297.0;
constexpr double kMarginMm = 20.0;
// The foot line's baseline above the paper's lower edge.
constexpr double kFootMm = 11.0;

// Black for the text, a dark grey for notes, the foot line and the rules:
// dark enough to read on any printer, laser or ink, and in black and white.
const QColor kInk(0, 0, 0);
const QColor kDarkGrey(0x33, 0x33, 0x33);
const QColor kRuleGrey(0x55, 0x55, 0x55);
const QColor kHeaderFill(0xe4, 0xe4, 0xe4);

QFont Face(double points, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// A piece of text in one style, placed on a line: its left edge from the
// line's start.
struct Piece {
  QString text;
  RunStyle style = RunStyle::Plain;
  double x = 0.0;
};

struct Line {
  std::vector<Piece> pieces;
  double width = 0.0;
};

// How a text of one base face is measured and drawn: subscripts and
// superscripts in a face of 70 %, lowered or raised from the baseline.
class TextSetter {
 public:
  TextSetter(const QPaintDevice& device, QFont base)
      : device_(&device), base_(base), bold_(base), small_(base), baseMetrics_(base, &device) {
    bold_.setBold(true);
    small_.setPointSizeF(base.pointSizeF() * 0.7);
  }

  const QFont& FontOf(RunStyle style) const {
    switch (style) {
      case RunStyle::Bold: return bold_;
      case RunStyle::Subscript:
      case RunStyle::Superscript: return small_;
      case RunStyle::Plain: break;
    }
    return base_;
  }
  double Width(const QString& text, RunStyle style) const {
    return QFontMetricsF(FontOf(style), device_).horizontalAdvance(text);
  }
  double Shift(RunStyle style) const {
    if (style == RunStyle::Subscript) return 0.3 * baseMetrics_.ascent();
    if (style == RunStyle::Superscript) return -0.42 * baseMetrics_.ascent();
    return 0.0;
  }
  double Ascent() const { return baseMetrics_.ascent(); }
  double LineHeight() const { return baseMetrics_.lineSpacing() * 1.18; }

  // The runs broken into lines of at most `width`: at spaces, and a word
  // wider than a line (a file's long name) where it must, after a slash,
  // an underscore, a hyphen or a point where there is one.
  std::vector<Line> Wrap(const std::vector<paper::Run>& runs, double width) const {
    // Words: the pieces between spaces, a word running across runs of
    // another style (λ followed by its subscript "min").
    std::vector<std::vector<Piece>> words(1);
    for (const paper::Run& run : runs) {
      const QString text = QString::fromStdString(run.text);
      QString part;
      for (const QChar c : text) {
        if (c == u' ' || c == u'\n') {
          if (!part.isEmpty()) words.back().push_back(Piece{part, run.style, 0});
          part.clear();
          if (!words.back().empty()) words.emplace_back();
        } else {
          part += c;
        }
      }
      if (!part.isEmpty()) words.back().push_back(Piece{part, run.style, 0});
    }
    if (words.back().empty()) words.pop_back();

    const double space = Width(QStringLiteral(" "), RunStyle::Plain);
    std::vector<Line> lines(1);
    auto place = [&](const std::vector<Piece>& word, double wordWidth) {
      Line& line = lines.back();
      double x = line.pieces.empty() ? 0.0 : line.width + space;
      if (!line.pieces.empty() && x + wordWidth > width) {
        lines.emplace_back();
        x = 0.0;
      }
      for (const Piece& piece : word) {
        lines.back().pieces.push_back(Piece{piece.text, piece.style, x});
        x += Width(piece.text, piece.style);
      }
      lines.back().width = x;
    };
    for (const auto& word : words) {
      double wordWidth = 0.0;
      for (const Piece& piece : word) wordWidth += Width(piece.text, piece.style);
      if (wordWidth <= width) {
        place(word, wordWidth);
        continue;
      }
      for (const auto& part : BreakWord(word, width)) {
        double partWidth = 0.0;
        for (const Piece& piece : part) partWidth += Width(piece.text, piece.style);
        if (!lines.back().pieces.empty()) lines.emplace_back();
        place(part, partWidth);
      }
    }
    if (lines.back().pieces.empty() && lines.size() > 1) lines.pop_back();
    return lines;
  }

 private:
  // A word too wide for a line in parts that fit.
  std::vector<std::vector<Piece>> BreakWord(const std::vector<Piece>& word, double width) const {
    struct Letter {
      QString text;
      RunStyle style;
      double width;
    };
    std::vector<Letter> letters;
    for (const Piece& piece : word) {
      for (qsizetype i = 0; i < piece.text.size(); ++i) {
        const qsizetype n = piece.text[i].isHighSurrogate() && i + 1 < piece.text.size() ? 2 : 1;
        const QString letter = piece.text.mid(i, n);
        letters.push_back(Letter{letter, piece.style, Width(letter, piece.style)});
        i += n - 1;
      }
    }
    std::vector<std::vector<Piece>> parts;
    std::size_t start = 0;
    while (start < letters.size()) {
      double used = 0.0;
      std::size_t end = start;
      std::size_t lastBreak = start;
      while (end < letters.size() && (end == start || used + letters[end].width <= width)) {
        used += letters[end].width;
        const QString& t = letters[end].text;
        ++end;
        if (t == u"/" || t == u"\\" || t == u"_" || t == u"-" || t == u".") lastBreak = end;
      }
      if (end < letters.size() && lastBreak > start + (end - start) / 3) end = lastBreak;
      std::vector<Piece> part;
      for (std::size_t i = start; i < end; ++i) {
        if (!part.empty() && part.back().style == letters[i].style) {
          part.back().text += letters[i].text;
        } else {
          part.push_back(Piece{letters[i].text, letters[i].style, 0});
        }
      }
      parts.push_back(std::move(part));
      start = end;
    }
    return parts;
  }

  const QPaintDevice* device_;
  QFont base_;
  QFont bold_;
  QFont small_;
  QFontMetricsF baseMetrics_;
};

void DrawLine(QPainter& painter, const TextSetter& setter, const Line& line, double left, double baseline) {
  for (const Piece& piece : line.pieces) {
    painter.setFont(setter.FontOf(piece.style));
    painter.drawText(QPointF(left + piece.x, baseline + setter.Shift(piece.style)), piece.text);
  }
}

using PageDrawing = std::vector<std::function<void(QPainter&)>>;

// Lays the blocks out page by page, as drawings to run once the number of
// pages is known.
class PageFlow {
 public:
  explicit PageFlow(const QPaintDevice& device)
      : device_(device), perMm_(device.logicalDpiX() / 25.4), perMmY_(device.logicalDpiY() / 25.4) {
    left_ = kMarginMm * perMm_;
    width_ = (kPageWidthMm - 2 * kMarginMm) * perMm_;
    top_ = kMarginMm * perMmY_;
    bottom_ = (kPageHeightMm - kMarginMm) * perMmY_;
    pages_.emplace_back();
    y_ = top_;
  }

  double X(double mm) const { return mm * perMm_; }
  double Y(double mm) const { return mm * perMmY_; }
  const QPaintDevice& Device() const { return device_; }

  // `keep`: how much of what follows must fit below the heading on its
  // page (a picture whole, else the start of a table or paragraph).
  void Heading(const paper::Heading& heading, double keep) {
    const double points = heading.level <= 1 ? 17.0 : heading.level == 2 ? 13.0 : 11.0;
    const double before = heading.level <= 1 ? 0.0 : heading.level == 2 ? Y(5.0) : Y(3.0);
    const double after = heading.level <= 1 ? Y(3.0) : Y(1.8);
    auto setter = std::make_shared<TextSetter>(device_, Face(points, true));
    const auto lines = setter->Wrap({paper::Run{heading.text, RunStyle::Bold}}, width_);
    const double height = lines.size() * setter->LineHeight();
    if (!AtTop()) y_ += before;
    // A heading stays with the start of what it heads.
    if (!AtTop() && y_ + height + std::max(keep, Y(28.0)) > bottom_) NewPage();
    for (const Line& line : lines) {
      const double baseline = y_ + setter->Ascent();
      Add([setter, line, left = left_, baseline](QPainter& p) {
        p.setPen(kInk);
        DrawLine(p, *setter, line, left, baseline);
      });
      y_ += setter->LineHeight();
    }
    y_ += after;
  }

  void Paragraph(const paper::Paragraph& paragraph) {
    auto setter = std::make_shared<TextSetter>(device_, Face(paragraph.small ? 8.5 : 10.5, false));
    const QColor colour = paragraph.small ? kDarkGrey : kInk;
    for (const Line& line : setter->Wrap(paragraph.runs, width_)) {
      Fit(setter->LineHeight());
      const double baseline = y_ + setter->Ascent();
      Add([setter, line, left = left_, baseline, colour](QPainter& p) {
        p.setPen(colour);
        DrawLine(p, *setter, line, left, baseline);
      });
      y_ += setter->LineHeight();
    }
    y_ += Y(2.2);
  }

  void Table(const paper::Table& table) {
    auto setter = std::make_shared<TextSetter>(device_, Face(9.0, false));
    std::size_t columns = 0;
    for (const auto& row : table.header) columns = std::max(columns, row.size());
    for (const auto& row : table.rows) columns = std::max(columns, row.size());
    if (columns == 0) return;
    const double pad = X(1.6);
    const double padY = Y(0.9);

    // Each column as wide as its widest cell where the page allows; else
    // every column at least as wide as its longest word, the rest shared by
    // what each would need beyond that.
    std::vector<double> natural(columns, 0.0);
    std::vector<double> least(columns, 0.0);
    auto measure = [&](const std::vector<std::string>& row, RunStyle style) {
      for (std::size_t c = 0; c < row.size(); ++c) {
        const QString text = QString::fromStdString(row[c]);
        natural[c] = std::max(natural[c], setter->Width(text, style) + 2 * pad);
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
          least[c] = std::max(least[c], setter->Width(word, style) + 2 * pad);
        }
      }
    };
    for (const auto& row : table.header) measure(row, RunStyle::Bold);
    for (const auto& row : table.rows) measure(row, RunStyle::Plain);
    // A short column ("U / kV") is not broken at all.
    for (std::size_t c = 0; c < columns; ++c) least[c] = std::max(least[c], std::min(natural[c], X(18.0)));
    std::vector<double> widths = natural;
    double total = 0.0;
    for (double w : natural) total += w;
    if (total > width_) {
      double leastTotal = 0.0;
      for (double w : least) leastTotal += w;
      if (leastTotal >= width_) {
        for (std::size_t c = 0; c < columns; ++c) widths[c] = least[c] * width_ / leastTotal;
      } else {
        const double spare = width_ - leastTotal;
        const double wanted = total - leastTotal;
        for (std::size_t c = 0; c < columns; ++c) widths[c] = least[c] + (natural[c] - least[c]) * spare / wanted;
      }
      total = width_;
    }

    // A device pixel to spare, so that the widest cell's text is not broken
    // by the rounding of its measured width.
    constexpr double kSlack = 1.0;
    struct Row {
      std::vector<std::vector<Line>> cells;
      double height = 0.0;
      bool header = false;
    };
    auto layRow = [&](const std::vector<std::string>& cells, bool header) {
      Row row{{}, 0.0, header};
      std::size_t most = 1;
      for (std::size_t c = 0; c < columns; ++c) {
        const std::string text = c < cells.size() ? cells[c] : std::string();
        row.cells.push_back(setter->Wrap({paper::Run{text, header ? RunStyle::Bold : RunStyle::Plain}},
                                         std::max(1.0, widths[c] - 2 * pad + kSlack)));
        most = std::max(most, row.cells.back().size());
      }
      row.height = most * setter->LineHeight() + 2 * padY;
      return row;
    };
    std::vector<Row> header;
    double headerHeight = 0.0;
    for (const auto& cells : table.header) {
      header.push_back(layRow(cells, true));
      headerHeight += header.back().height;
    }
    auto drawRow = [setter, widths, pad, padY, align = table.align, left = left_, total](
                       QPainter& p, const Row& row, double top, bool ruleBelowStrong) {
      if (row.header) p.fillRect(QRectF(left, top, total, row.height), kHeaderFill);
      double x = left;
      p.setPen(kInk);
      for (std::size_t c = 0; c < row.cells.size(); ++c) {
        const Align a = c < align.size() ? align[c] : Align::Left;
        double baseline = top + padY + setter->Ascent();
        for (const Line& line : row.cells[c]) {
          double lineLeft = x + pad;
          if (a == Align::Right) lineLeft = x + widths[c] - pad - line.width;
          if (a == Align::Centre) lineLeft = x + (widths[c] - line.width) / 2;
          DrawLine(p, *setter, line, lineLeft, baseline);
          baseline += setter->LineHeight();
        }
        x += widths[c];
      }
      QPen pen(ruleBelowStrong ? kInk : kRuleGrey);
      pen.setWidthF(ruleBelowStrong ? p.device()->logicalDpiY() / 25.4 * 0.3 : p.device()->logicalDpiY() / 25.4 * 0.12);
      p.setPen(pen);
      p.drawLine(QPointF(left, top + row.height), QPointF(left + total, top + row.height));
    };
    auto startOnPage = [&](double first) {
      // The header on top of every page the table runs on.
      if (!AtTop() && y_ + headerHeight + first > bottom_) NewPage();
      const double top = y_;
      Add([left = left_, total, top, p = perMmY_](QPainter& painter) {
        QPen pen(kInk);
        pen.setWidthF(0.3 * p);
        painter.setPen(pen);
        painter.drawLine(QPointF(left, top), QPointF(left + total, top));
      });
      for (std::size_t i = 0; i < header.size(); ++i) {
        const double rowTop = y_;
        Add([drawRow, row = header[i], rowTop, strong = i + 1 == header.size()](QPainter& p) {
          drawRow(p, row, rowTop, strong);
        });
        y_ += header[i].height;
      }
    };
    std::vector<Row> rows;
    for (const auto& cells : table.rows) rows.push_back(layRow(cells, false));
    startOnPage(rows.empty() ? 0.0 : rows.front().height);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (y_ + rows[r].height > bottom_) {
        NewPage();
        startOnPage(rows[r].height);
      }
      const double rowTop = y_;
      Add([drawRow, row = rows[r], rowTop, last = r + 1 == rows.size()](QPainter& p) {
        drawRow(p, row, rowTop, last);
      });
      y_ += rows[r].height;
    }
    y_ += Y(3.0);
  }

  void Picture(const paper::Picture& picture, const std::vector<paper::Bitmap>& bitmaps) {
    if (picture.key < 0 || static_cast<std::size_t>(picture.key) >= bitmaps.size()) return;
    const paper::Bitmap& bitmap = bitmaps[static_cast<std::size_t>(picture.key)];
    if (bitmap.width <= 0 || bitmap.height <= 0) return;
    const auto [width, height] = PictureSize(picture, bitmap);
    Fit(height);
    // RGB without the opaque alpha channel: no soft mask in the PDF; and
    // drawn losslessly, so that the chart's lines and letters stay as the
    // renderer set them.
    auto image = std::make_shared<QImage>(
        QImage(bitmap.rgba.data(), bitmap.width, bitmap.height, bitmap.width * 4, QImage::Format_RGBA8888)
            .convertToFormat(QImage::Format_RGB888));
    const QRectF target(left_, y_, width, height);
    Add([image, target](QPainter& p) {
      p.setRenderHint(QPainter::LosslessImageRendering);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(target, *image);
    });
    y_ += height + Y(3.0);
  }

  // A picture's size on the page: its width, made smaller only where its
  // height would not fit on a page.
  std::pair<double, double> PictureSize(const paper::Picture& picture, const paper::Bitmap& bitmap) const {
    double width = std::min(X(picture.widthMm), width_);
    double height = width * bitmap.height / bitmap.width * perMmY_ / perMm_;
    const double most = bottom_ - top_;
    if (height > most) {
      width *= most / height;
      height = most;
    }
    return {width, height};
  }

  // What of a block must follow its heading on the same page.
  double KeptWithHeading(const paper::Block& block, const std::vector<paper::Bitmap>& bitmaps) const {
    if (const auto* picture = std::get_if<paper::Picture>(&block)) {
      if (picture->key < 0 || static_cast<std::size_t>(picture->key) >= bitmaps.size()) return 0.0;
      const paper::Bitmap& bitmap = bitmaps[static_cast<std::size_t>(picture->key)];
      if (bitmap.width <= 0 || bitmap.height <= 0) return 0.0;
      return PictureSize(*picture, bitmap).second;
    }
    if (const auto* qr = std::get_if<paper::QrCode>(&block)) return std::min(X(qr->sizeMm), width_);
    return 0.0;
  }

  void QrCode(const paper::QrCode& qr) {
    const double size = std::min(X(qr.sizeMm), width_);
    Fit(size);
    const double top = y_;
    QRcode* code = QRcode_encodeString(qr.text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (code != nullptr) {
      // The modules with the standard's quiet zone of four inside the size.
      const int modules = code->width;
      auto dark = std::make_shared<std::vector<bool>>(static_cast<std::size_t>(modules) * modules);
      for (int i = 0; i < modules * modules; ++i) (*dark)[static_cast<std::size_t>(i)] = code->data[i] & 1;
      QRcode_free(code);
      Add([dark, modules, size, left = left_, top](QPainter& p) {
        const double module = size / (modules + 8);
        for (int row = 0; row < modules; ++row) {
          for (int column = 0; column < modules; ++column) {
            if (!(*dark)[static_cast<std::size_t>(row) * modules + column]) continue;
            // A hair larger than the module, so that neighbours close up.
            p.fillRect(QRectF(left + (column + 4) * module, top + (row + 4) * module, module * 1.02, module * 1.02),
                       kInk);
          }
        }
      });
    }
    y_ += size + Y(2.0);
  }

  void AnswerSpace(const paper::AnswerSpace& answer) {
    const double spacing = Y(8.5);
    for (int i = 0; i < answer.lines; ++i) {
      Fit(spacing);
      y_ += spacing;
      const double at = y_;
      Add([left = left_, width = width_, at, p = perMmY_](QPainter& painter) {
        QPen pen(kRuleGrey);
        pen.setWidthF(0.2 * p);
        painter.setPen(pen);
        painter.drawLine(QPointF(left, at), QPointF(left + width, at));
      });
    }
    y_ += Y(4.0);
  }

  void PageBreak() {
    if (!AtTop()) NewPage();
  }

  std::vector<PageDrawing>& Pages() { return pages_; }

 private:
  bool AtTop() const { return y_ <= top_; }
  void NewPage() {
    pages_.emplace_back();
    y_ = top_;
  }
  // A new page where `height` does not fit below on this one.
  void Fit(double height) {
    if (!AtTop() && y_ + height > bottom_) NewPage();
  }
  void Add(std::function<void(QPainter&)> drawing) { pages_.back().push_back(std::move(drawing)); }

  const QPaintDevice& device_;
  double perMm_;
  double perMmY_;
  double left_ = 0.0;
  double width_ = 0.0;
  double top_ = 0.0;
  double bottom_ = 0.0;
  double y_ = 0.0;
  std::vector<PageDrawing> pages_;
};

void SetA4(QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

}  // namespace

int PaintDocument(const paper::Document& document, QPagedPaintDevice& device) {
  PageFlow flow(device);
  for (std::size_t i = 0; i < document.blocks.size(); ++i) {
    const paper::Block& block = document.blocks[i];
    std::visit(
        [&](const auto& b) {
          using B = std::decay_t<decltype(b)>;
          if constexpr (std::is_same_v<B, paper::Heading>) {
            flow.Heading(b, i + 1 < document.blocks.size()
                                ? flow.KeptWithHeading(document.blocks[i + 1], document.pictures)
                                : 0.0);
          }
          if constexpr (std::is_same_v<B, paper::Paragraph>) flow.Paragraph(b);
          if constexpr (std::is_same_v<B, paper::Table>) flow.Table(b);
          if constexpr (std::is_same_v<B, paper::Picture>) flow.Picture(b, document.pictures);
          if constexpr (std::is_same_v<B, paper::QrCode>) flow.QrCode(b);
          if constexpr (std::is_same_v<B, paper::AnswerSpace>) flow.AnswerSpace(b);
          if constexpr (std::is_same_v<B, paper::PageBreak>) flow.PageBreak();
        },
        block);
  }
  auto& pages = flow.Pages();
  if (pages.size() > 1 && pages.back().empty()) pages.pop_back();

  QPainter painter(&device);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QFont footFace = Face(8.0, false);
  const QFontMetricsF foot(footFace, &device);
  const double left = flow.X(kMarginMm);
  const double right = flow.X(kPageWidthMm - kMarginMm);
  const double baseline = flow.Y(kPageHeightMm - kFootMm);
  const QString title = QString::fromStdString(document.title);
  const std::string count = std::to_string(pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) device.newPage();
    for (const auto& drawing : pages[i]) drawing(painter);
    painter.setFont(footFace);
    painter.setPen(kDarkGrey);
    const QString number = QString::fromStdString(
        FillPattern(Text(document.language, Msg("Seite {0} von {1}")), {std::to_string(i + 1), count}));
    const double numberWidth = foot.horizontalAdvance(number);
    painter.drawText(QPointF(right - numberWidth, baseline), number);
    painter.drawText(QPointF(left, baseline),
                     foot.elidedText(title, Qt::ElideRight, right - left - numberWidth - flow.X(8)));
  }
  painter.end();
  return static_cast<int>(pages.size());
}

Result<void> WriteDocumentPdf(const paper::Document& document, const std::filesystem::path& file) {
  // Drawn into memory, then written whole or not at all: a failed save
  // leaves no half a PDF behind, and an earlier file stays as it was.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    SetA4(writer);
    writer.setResolution(600);
    writer.setTitle(QString::fromStdString(document.title));
    writer.setCreator(QStringLiteral("Velmora"));
    PaintDocument(document, writer);
  }
  const QByteArray& bytes = pdf.data();
  return WriteFileAtomically(file.string(), [&bytes](std::FILE* out) {
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out) ==
           static_cast<std::size_t>(bytes.size());
  });
}

void PrintDocumentOn(const paper::Document& document, QPrinter& printer) {
  // From the paper's corner, whatever the printer cannot reach: the 20 mm
  // margins lie beyond any printer's.
  printer.setFullPage(true);
  SetA4(printer);
  printer.setDocName(QString::fromStdString(document.title));
  PaintDocument(document, printer);
}

void PrintDocument(const paper::Document& document, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);
  SetA4(printer);
  printer.setDocName(QString::fromStdString(document.title));
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintDocumentOn(document, printer);
}

}  // namespace velmora
