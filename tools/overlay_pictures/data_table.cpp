#include "data_table.h"

#include "typesetter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmora::overlay {

namespace {

constexpr int kPageWidth = 661;
constexpr int kPageHeight = 687;
constexpr int kMargin = 24;         // left and right, pixels
constexpr double kTextSize = 15.0;  // pixels
constexpr int kRowHeight = 30;
constexpr int kLeadHeight = 20;  // one line of lead text
constexpr int kLeadToTable = 10;
constexpr int kTableToLead = 36;
constexpr int kCellPadding = 10;     // either side of the text in the first column
constexpr int kMinimumSideRoom = 6;  // either side of a centred entry, at least

// Cells in markup: *bold*, _{subscript}. Greek line names are set as
// subscripts of K and L. The values are printed as they stand in the
// program's line and edge lists, with one exception: the L2 edge of
// gadolinium is 7,94 keV (L1 8,39 > L2 7,94 > L3 7,25 keV; the model's
// boundary between the L1 and L2 ranges, 1.56e-10 m, is 7,95 keV).
using Row = std::vector<QString>;

const QString kLineLead =
    QStringLiteral("Das Programm verwendet die folgenden Energien für die *charakteristischen Linien*:");

const std::vector<Row> kLineTable = {
    {"Anodenmaterial", "K_{α}", "K_{β}", "L_{α}", "L_{β1}", "L_{β2}"},
    {"Eisen (Fe)", "6,404 keV", "7,058 KeV", "-", "-", "-"},
    {"Kupfer (Cu)", "8,048 keV", "8,905 KeV", "-", "-", "-"},
    {"Molybdän (Mo)", "17,479 keV", "19,608 keV", "-", "-", "-"},
    {"Rhodium (Rh)", "20,216 keV", "22,723 keV", "-", "-", "-"},
    {"Silber (Ag)", "22,163 keV", "24,943 keV", "-", "-", "-"},
    {"Wolfram (W)", "59,318 keV", "67,244 keV", "8,335 keV", "9,672 keV", "9,962 keV"},
};

const QString kEdgeLead = QStringLiteral("*Absorptionskanten* der Filtermaterialien:");

const std::vector<Row> kEdgeTable = {
    {"Filter", "K-Kante", "L1-Kante", "L2-Kante", "L3-Kante"},
    {"Beryllium", "-", "-", "-", "-"},
    {"Aluminium", "-", "-", "-", "-"},
    {"Nickel", "8,33 keV", "-", "-", "-"},
    {"Kupfer", "8,99 keV", "-", "-", "-"},
    {"Zirkonium", "18 keV", "-", "-", "-"},
    {"Molybdän", "20 keV", "-", "-", "-"},
    {"Rhodium", "23,3 keV", "-", "-", "-"},
    {"Palladium", "24,4 keV", "-", "-", "-"},
    {"Gadolinium", "50,3keV", "8,39 keV", "7,94 keV", "7,25 keV"},
};

int TableHeight(const std::vector<Row>& rows) { return static_cast<int>(rows.size()) * kRowHeight + 1; }

// Draws a ruled table with its top left corner at (left, top) and the given
// width. The header row is bold; the first column is set flush left, the
// others centred. The first column takes what its longest entry needs, the
// other columns share the rest equally.
void DrawTable(QPainter& painter, const Typeface& face, const std::vector<Row>& rows, int left, int top, int width,
               QStringList& report) {
  const std::size_t columns = rows.front().size();
  auto cellText = [&](std::size_t row, std::size_t column) {
    const Text text = ParseMarkup(rows[row][column]);
    return row == 0 ? Bold(text) : text;
  };
  std::vector<double> needed(columns, 0.0);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < columns; ++c)
      needed[c] = std::max(needed[c], face.Width(cellText(r, c)) + 2.0 * (c == 0 ? kCellPadding : kMinimumSideRoom));
  std::vector<int> edges(columns + 1);
  edges[0] = left;
  edges[1] = left + static_cast<int>(std::ceil(needed[0]));
  const double share = static_cast<double>(left + width - edges[1]) / static_cast<double>(columns - 1);
  for (std::size_t c = 2; c <= columns; ++c)
    edges[c] = edges[1] + static_cast<int>(std::lround(share * static_cast<double>(c - 1)));
  for (std::size_t c = 1; c < columns; ++c)
    if (needed[c] > edges[c + 1] - edges[c]) report << QStringLiteral("table column %1 too narrow").arg(c + 1);

  const QColor rule = Qt::black;
  const int bottom = top + static_cast<int>(rows.size()) * kRowHeight;
  for (std::size_t r = 0; r <= rows.size(); ++r)
    painter.fillRect(QRect(left, top + static_cast<int>(r) * kRowHeight, width + 1, 1), rule);
  for (int x : edges) painter.fillRect(QRect(x, top, 1, bottom - top + 1), rule);

  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int rowTop = top + static_cast<int>(r) * kRowHeight;
    const double baseline = rowTop + std::round((kRowHeight + face.CapHeight()) / 2);
    for (std::size_t c = 0; c < columns; ++c) {
      const Text text = cellText(r, c);
      const double x =
          c == 0 ? edges[0] + kCellPadding : std::round(edges[c] + (edges[c + 1] - edges[c] - face.Width(text)) / 2);
      face.Draw(painter, QPointF(x, baseline), text);
    }
  }
}

}  // namespace

PageResult MakeDataTable() {
  PageResult result;
  const Typeface face(kTextSize);
  const int width = kPageWidth - 2 * kMargin;

  const int contentHeight = kLeadHeight + kLeadToTable + TableHeight(kLineTable) + kTableToLead + kLeadHeight +
                            kLeadToTable + TableHeight(kEdgeTable);
  if (contentHeight > kPageHeight) {
    result.ok = false;
    result.report << QStringLiteral("tables do not fit the page");
  }
  for (const QString& lead : {kLineLead, kEdgeLead})
    if (face.Width(ParseMarkup(lead)) > width) result.report << QStringLiteral("lead too wide: %1").arg(lead);

  result.image = QImage(kPageWidth, kPageHeight, QImage::Format_RGB32);
  result.image.fill(Qt::white);
  QPainter painter(&result.image);
  painter.setPen(Qt::black);

  int y = (kPageHeight - contentHeight) / 2;
  const double leadBaseline = std::round((kLeadHeight + face.CapHeight()) / 2);
  face.Draw(painter, QPointF(kMargin, y + leadBaseline), ParseMarkup(kLineLead));
  y += kLeadHeight + kLeadToTable;
  DrawTable(painter, face, kLineTable, kMargin, y, width, result.report);
  y += TableHeight(kLineTable) + kTableToLead;
  face.Draw(painter, QPointF(kMargin, y + leadBaseline), ParseMarkup(kEdgeLead));
  y += kLeadHeight + kLeadToTable;
  DrawTable(painter, face, kEdgeTable, kMargin, y, width, result.report);
  result.report << QStringLiteral("tables end at y %1 of %2").arg(y + TableHeight(kEdgeTable)).arg(kPageHeight);
  return result;
}

}  // namespace velmora::overlay
