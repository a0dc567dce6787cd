#include "data_table.h"

#include "typesetter.h"

#include "engine/material_data.h"
#include "text/text_catalogue.h"

#include <QPainter>

#include <algorithm>
#include <cassert>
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
// subscripts of K and L. The values come from the material records
// (engine/material_data.h): the lines' energies in whole electronvolts as
// keV with three decimals (silver's K-alpha, 22163.67 eV, as 22,163 keV),
// tungsten's L lines as the angle sweep places them, and the foils' edges
// as the records list them for this table. The words come from the
// catalogue of texts in the page's language, the numbers with its decimal
// separator.
using Row = std::vector<QString>;

constexpr std::string_view kLineLead =
    Msg("Das Programm verwendet die folgenden Energien für die *charakteristischen Linien*:");
constexpr std::string_view kEdgeLead = Msg("*Absorptionskanten* der Filtermaterialien:");
constexpr std::string_view kAnodeHeading = Msg("Anodenmaterial");
constexpr std::string_view kFoilHeading = Msg("Filter");
constexpr std::string_view kEdgeHeadings[] = {Msg("K-Kante"), Msg("L1-Kante"), Msg("L2-Kante"), Msg("L3-Kante")};
const QString kNone = QStringLiteral("-");

// The elements' names in English, by symbol. The catalogue's names are the
// window's captions, which shorten some to fit ("Molybd."); the table
// writes them whole.
struct EnglishName {
  std::string_view symbol;
  const char* name;
};
constexpr EnglishName kEnglishNames[] = {
    {"Be", "Beryllium"}, {"Al", "Aluminium"}, {"Fe", "Iron"},       {"Ni", "Nickel"},
    {"Cu", "Copper"},    {"Zr", "Zirconium"}, {"Mo", "Molybdenum"}, {"Rh", "Rhodium"},
    {"Pd", "Palladium"}, {"Ag", "Silver"},    {"Gd", "Gadolinium"}, {"W", "Tungsten"},
};

QString TextOf(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString TextOf(Language language, std::string_view msgid) { return TextOf(velmora::Text(language, msgid)); }

QString ElementName(Language language, std::string_view symbol, std::string_view germanName) {
  if (language == Language::German) return TextOf(germanName);
  for (const EnglishName& e : kEnglishNames)
    if (e.symbol == symbol) return QString::fromUtf8(e.name);
  assert(false && "every anode and foil has its English name");
  return TextOf(symbol);
}

// The German table keeps two spellings of the one it reproduces: "KeV" in
// the K-beta cells of iron and copper, and no space before the unit of
// gadolinium's K edge. Other languages write the unit alike everywhere.
bool CapitalKeV(Language language, const AnodeData& anode) {
  return language == Language::German && (anode.anode == Anode::Iron || anode.anode == Anode::Copper);
}
bool UnitWithoutSpace(Language language, const FoilData& foil) {
  return language == Language::German && foil.material == FilterMaterial::Gadolinium;
}

// Whole electronvolts as keV with three decimals.
QString LineEnergy(Language language, double ev, const char* unit = " keV") {
  return QString::number(std::floor(ev) / 1000, 'f', 3).replace('.', DecimalSeparator(language)) +
         QString::fromUtf8(unit);
}

// A listed edge in keV with as few digits as it has ("18", "8,33"); "-" for
// none.
QString EdgeEnergy(Language language, double kev, const char* unit = " keV") {
  if (kev == 0) return kNone;
  return QString::number(kev, 'g', 15).replace('.', DecimalSeparator(language)) + QString::fromUtf8(unit);
}

std::vector<Row> LineTable(Language language) {
  std::vector<Row> rows = {{TextOf(language, kAnodeHeading), "K_{α}", "K_{β}", "L_{α}", "L_{β1}", "L_{β2}"}};
  for (const AnodeData& a : kAnodeData) {
    Row row = {QStringLiteral("%1 (%2)").arg(ElementName(language, a.symbol, a.germanName), TextOf(a.symbol)),
               LineEnergy(language, a.kAlphaEv),
               LineEnergy(language, a.kBetaEv, CapitalKeV(language, a) ? " KeV" : " keV")};
    for (double ev : {a.lLinesAngle.alphaEv, a.lLinesAngle.beta1Ev, a.lLinesAngle.beta2Ev}) {
      row.push_back(a.HasLLines() ? LineEnergy(language, ev) : kNone);
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<Row> EdgeTable(Language language) {
  Row heading = {TextOf(language, kFoilHeading)};
  for (std::string_view edge : kEdgeHeadings) heading.push_back(TextOf(language, edge));
  std::vector<Row> rows = {heading};
  for (const FoilData& f : kFoilData) {
    rows.push_back({ElementName(language, f.symbol, f.germanName),
                    EdgeEnergy(language, f.tableKEdgeKev, UnitWithoutSpace(language, f) ? "keV" : " keV"),
                    EdgeEnergy(language, f.tableL1EdgeKev), EdgeEnergy(language, f.tableL2EdgeKev),
                    EdgeEnergy(language, f.tableL3EdgeKev)});
  }
  return rows;
}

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

PageResult MakeDataTable(Language language) {
  PageResult result;
  const Typeface face(kTextSize);
  const int width = kPageWidth - 2 * kMargin;

  const std::vector<Row> lineTable = LineTable(language);
  const std::vector<Row> edgeTable = EdgeTable(language);
  const QString lineLead = TextOf(language, kLineLead);
  const QString edgeLead = TextOf(language, kEdgeLead);
  const int contentHeight = kLeadHeight + kLeadToTable + TableHeight(lineTable) + kTableToLead + kLeadHeight +
                            kLeadToTable + TableHeight(edgeTable);
  if (contentHeight > kPageHeight) {
    result.ok = false;
    result.report << QStringLiteral("tables do not fit the page");
  }
  for (const QString& lead : {lineLead, edgeLead})
    if (face.Width(ParseMarkup(lead)) > width) result.report << QStringLiteral("lead too wide: %1").arg(lead);

  result.image = QImage(kPageWidth, kPageHeight, QImage::Format_RGB32);
  result.image.fill(Qt::white);
  QPainter painter(&result.image);
  painter.setPen(Qt::black);

  int y = (kPageHeight - contentHeight) / 2;
  const double leadBaseline = std::round((kLeadHeight + face.CapHeight()) / 2);
  face.Draw(painter, QPointF(kMargin, y + leadBaseline), ParseMarkup(lineLead));
  y += kLeadHeight + kLeadToTable;
  DrawTable(painter, face, lineTable, kMargin, y, width, result.report);
  y += TableHeight(lineTable) + kTableToLead;
  face.Draw(painter, QPointF(kMargin, y + leadBaseline), ParseMarkup(edgeLead));
  y += kLeadHeight + kLeadToTable;
  DrawTable(painter, face, edgeTable, kMargin, y, width, result.report);
  result.report << QStringLiteral("tables end at y %1 of %2").arg(y + TableHeight(edgeTable)).arg(kPageHeight);
  return result;
}

}  // namespace velmora::overlay
