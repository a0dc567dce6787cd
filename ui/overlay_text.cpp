/*
 * Sets a page's blocks as child labels of a picture control, at pixel positions worked out from
 * the control's current size. ShowPageText installs the accessibility factory, makes the control
 * white and hands the page to the two-column or the table layout. Both build their texts through
 * Block, which turns the runs into rich text for the eye and plain text for assistive technology.
 * The control must have its final size before the call, because the positions are computed once
 * and do not follow a later resize.
 */
#include "ui/overlay_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/controls/font_spec.h"

namespace velmora {
namespace {

// The info page's geometry in pixels, as its picture had it: the credit
// line (Label20) lies over the white margin right of the title and the
// close button over the top right corner, so the columns start below both.
constexpr int kMarginLeft = 30;
constexpr int kMarginRight = 30;
constexpr int kGutter = 29;
constexpr int kTitleTop = 10;
constexpr int kTitleHeight = 40;
// The title ends at 10 + 40 = 50, so the columns start 12 pixels below it and have 682 - 62 = 620
// pixels for their text.
constexpr int kColumnTop = 62;
constexpr int kColumnBottom = 682;
constexpr int kTextPixels = 12;
constexpr int kTitlePixels = 26;
constexpr int kLinePitch = 15;
constexpr int kParagraphSpace = 7;
constexpr int kFormulaSpace = 4;
constexpr int kNoteSpace = 2;
constexpr int kNoteIndent = 14;

// The data table's: leads above ruled tables, the whole centred upright.
constexpr int kTableMargin = 24;
constexpr int kTablePixels = 15;
// The pitch from row to row: 29 pixels of cell and one of black rule.
constexpr int kRowHeight = 30;
constexpr int kLeadHeight = 20;
constexpr int kLeadToTable = 10;
constexpr int kTableToLead = 36;
constexpr int kCellPadding = 10;     // either side of the text in the first column
constexpr int kMinimumSideRoom = 6;  // either side of a centred entry, at least

// A piece of the page's text, with the part it plays for assistive
// technology: a heading, a paragraph, a table's header or cell.
class TextBlock : public QLabel {
  Q_OBJECT

 public:
  // The role and the plain text are kept beside the label's HTML because TextBlockAccessible reads
  // them from here.
  TextBlock(QWidget* parent, QAccessible::Role role, const QString& richText, const QString& plain)
      : QLabel(richText, parent), role_(role), plain_(plain) {
    setTextFormat(Qt::RichText);
    // Selected with the mouse and copied (Ctrl+C, the context menu); a
    // click gives it the focus for the copy, the Tab key passes it by.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
  }
  QAccessible::Role Role() const { return role_; }
  const QString& Plain() const { return plain_; }

 private:
  QAccessible::Role role_;
  QString plain_;  // without markup and soft hyphens
};

// A ruled table of TextBlock cells, for assistive technology a table.
class TextTable : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

// Gives the plain text as the name, so that neither tags nor soft hyphens are read out. The role
// is taken from the block when the interface is made; the other kinds of text come from the base
// class.
class TextBlockAccessible : public QAccessibleWidget {
 public:
  explicit TextBlockAccessible(TextBlock* block) : QAccessibleWidget(block, block->Role()) {}
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<TextBlock*>(widget())->Plain();
    return QAccessibleWidget::text(kind);
  }
};

// Matches by Qt class name, which is why both classes need Q_OBJECT: without it they would inherit
// the name of QLabel or QWidget, the tests would match those plain widgets too, and the casts
// would be wrong. Null leaves the object to Qt's other factories.
QAccessibleInterface* PageTextAccessibility(const QString& className, QObject* object) {
  if (className == QLatin1String(TextBlock::staticMetaObject.className()))
    return new TextBlockAccessible(static_cast<TextBlock*>(object));
  if (className == QLatin1String(TextTable::staticMetaObject.className()))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Table);
  return nullptr;
}

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Sized in pixels, not points, so that the text keeps its proportion to the fixed pixel geometry
// whatever the screen's resolution.
QFont PageFont(int pixels, bool bold = false) {
  QFont font(QString::fromLatin1(kWindowFontFamily));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setStyleHint(QFont::SansSerif, QFont::PreferMatch);
  return font;
}

// Makes one label from the runs. With `wrap` it is a justified paragraph that breaks to the width
// it is given; without, one left-aligned line for titles, cells and formula parts, whose callers
// often set another alignment or font afterwards. The runs are filled into the pattern last, so a
// percent sign in them is not taken for a placeholder.
TextBlock* Block(QWidget* parent, QAccessible::Role role, const form::Runs& runs, int pixels, bool wrap) {
  // Running text at the page's line pitch (as the web page sets it).
  const QString text =
      wrap ? QStringLiteral("<p style=\"line-height: %1px; margin: 0\">%2</p>").arg(kLinePitch).arg(RichText(runs))
           : RichText(runs);
  auto* block = new TextBlock(parent, role, text, Utf8(form::PlainText(runs)));
  block->setFont(PageFont(pixels));
  block->setWordWrap(wrap);
  block->setAlignment(wrap ? Qt::AlignJustify | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
  return block;
}

// A formula's line, centred: running text and fractions (the numerator
// over a rule over the denominator).
QWidget* FormulaLine(QWidget* parent, const form::PageBlock& formula) {
  auto* line = new QWidget(parent);
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // This stretch and the equal one after the last part share the spare width, which centres the
  // formula.
  row->addStretch(1);
  for (const form::FormulaPart& part : formula.formula) {
    // An empty denominator marks running text; `over` and `under` together make a fraction.
    if (part.over.empty()) {
      row->addWidget(Block(line, QAccessible::StaticText, part.text, kTextPixels, false), 0, Qt::AlignVCenter);
      continue;
    }
    auto* fraction = new QWidget(line);
    auto* stack = new QVBoxLayout(fraction);
    stack->setContentsMargins(2, 0, 2, 0);
    stack->setSpacing(1);
    TextBlock* over = Block(fraction, QAccessible::StaticText, part.over, kTextPixels, false);
    TextBlock* under = Block(fraction, QAccessible::StaticText, part.under, kTextPixels, false);
    // The stack gives both labels the width of the wider one, so the narrower has to be centred
    // within it.
    over->setAlignment(Qt::AlignHCenter);
    under->setAlignment(Qt::AlignHCenter);
    // The rule is a frame without a style, one pixel high; what shows is its background, filled
    // black.
    auto* rule = new QFrame(fraction);
    rule->setFixedHeight(1);
    rule->setAutoFillBackground(true);
    QPalette black = rule->palette();
    black.setColor(QPalette::Window, Qt::black);
    rule->setPalette(black);
    stack->addWidget(over);
    stack->addWidget(rule);
    stack->addWidget(under);
    // Read as one: numerator, "/", denominator.
    fraction->setAccessibleName(over->Plain() + QStringLiteral(" / ") + under->Plain());
    row->addWidget(fraction, 0, Qt::AlignVCenter);
  }
  row->addStretch(1);
  return line;
}

QWidget* NoteLine(QWidget* parent, const form::PageBlock& note) {
  auto* line = new QWidget(parent);
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // A plain label outside the TextBlock, so the dash is not selected with the note. Its fixed
  // width makes a hanging indent: wrapped lines start 14 pixels in, level with the first.
  auto* dash = new QLabel(QStringLiteral("–"), line);
  dash->setFont(PageFont(kTextPixels));
  dash->setFixedWidth(kNoteIndent);
  row->addWidget(dash, 0, Qt::AlignTop);
  row->addWidget(Block(line, QAccessible::Paragraph, note.runs, kTextPixels, true), 1);
  return line;
}

// The gap above a block, by its neighbour: 4 pixels next to a formula on either side, 2 for a note
// after a heading or another note, else 7. A note after a paragraph thus gets 7. The formula test
// comes first, so a note after a formula gets 4.
int SpaceBefore(form::BlockKind kind, form::BlockKind previous) {
  using form::BlockKind;
  if (kind == BlockKind::Formula || previous == BlockKind::Formula) return kFormulaSpace;
  if (kind == BlockKind::Note && previous != BlockKind::Paragraph) return kNoteSpace;
  return kParagraphSpace;
}

void ShowInfoPage(Picture& picture, const form::OverlayPage& page) {
  const int width = picture.width();
  // At 965 pixels wide this is (965 - 30 - 30 - 29) / 2 = 438. The left column spans 30 to 468 and
  // the right starts at 965 - 30 - 438 = 497, which leaves the gutter of 29. An odd pixel from the
  // division widens the gutter, not a margin.
  const int columnWidth = (width - kMarginLeft - kMarginRight - kGutter) / 2;
  QVBoxLayout* columns[2] = {};
  for (int c = 0; c < 2; ++c) {
    auto* column = new QWidget(&picture);
    const int left = c == 0 ? kMarginLeft : width - kMarginRight - columnWidth;
    column->setGeometry(left, kColumnTop, columnWidth, kColumnBottom - kColumnTop);
    column->setObjectName(QStringLiteral("column%1").arg(c + 1));
    columns[c] = new QVBoxLayout(column);
    columns[c]->setContentsMargins(0, 0, 0, 0);
    columns[c]->setSpacing(0);
  }
  // The starting values are not used for spacing: a column's first block gets no space before it,
  // and then sets its own kind here.
  form::BlockKind previous[2] = {form::BlockKind::Heading, form::BlockKind::Heading};
  for (const form::PageBlock& block : page.blocks) {
    // The title spans both columns, so it is placed on the picture itself and leaves the columns'
    // spacing untouched.
    if (block.kind == form::BlockKind::Title) {
      TextBlock* title = Block(&picture, QAccessible::Heading, block.runs, kTitlePixels, false);
      title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
      title->setGeometry(0, kTitleTop, width, kTitleHeight);
      continue;
    }
    // Must be 0 or 1, as it indexes both arrays directly. Blocks in a column appear in the page's
    // order.
    const int c = block.column;
    QWidget* column = columns[c]->parentWidget();
    const bool first = columns[c]->count() == 0;
    if (!first) columns[c]->addSpacing(SpaceBefore(block.kind, previous[c]));
    switch (block.kind) {
      case form::BlockKind::Formula: columns[c]->addWidget(FormulaLine(column, block)); break;
      case form::BlockKind::Note: columns[c]->addWidget(NoteLine(column, block)); break;
      case form::BlockKind::Heading: {
        TextBlock* heading = Block(column, QAccessible::Heading, block.runs, kTextPixels, false);
        QFont underlined = heading->font();
        underlined.setUnderline(true);
        heading->setFont(underlined);
        columns[c]->addWidget(heading);
        break;
      }
      default: columns[c]->addWidget(Block(column, QAccessible::Paragraph, block.runs, kTextPixels, true)); break;
    }
    previous[c] = block.kind;
  }
  // Takes up the height left at the bottom, so the blocks stay packed at the top instead of
  // spreading out.
  for (QVBoxLayout* column : columns) column->addStretch(1);
}

// Each row is 29 pixels of cell and one of rule, plus one rule to close the table: 5 rows give 5 *
// 30 + 1 = 151. It must agree with the cell height, spacing and margins in RuledTable.
int TableHeight(const form::PageBlock& table) { return static_cast<int>(table.rows.size()) * kRowHeight + 1; }

// A ruled table: black lines of one pixel between white cells, the header
// row bold, the first column flush left and sized to its entries, the
// others centred and sharing the rest equally.
TextTable* RuledTable(QWidget* parent, const form::PageBlock& table, int width) {
  auto* grid = new TextTable(parent);
  // No line is drawn: the table's black background shows through the one-pixel margins and gaps
  // between the cells.
  grid->setAutoFillBackground(true);
  QPalette rules = grid->palette();
  rules.setColor(QPalette::Window, Qt::black);
  grid->setPalette(rules);
  auto* layout = new QGridLayout(grid);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(1);
  // The cells would otherwise inherit the black background, so they get a white palette of their
  // own.
  QPalette white = grid->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const bool header = static_cast<int>(r) < table.headerRows;
    for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
      // The header row wins over the row header, so the top left cell counts as a column header.
      const QAccessible::Role role = header                       ? QAccessible::ColumnHeader
                                     : c == 0 && table.rowHeaders ? QAccessible::RowHeader
                                                                  : QAccessible::Cell;
      TextBlock* cell = Block(grid, role, table.rows[r][c], kTablePixels, false);
      cell->setFont(PageFont(kTablePixels, header));
      cell->setAutoFillBackground(true);
      cell->setPalette(white);
      cell->setFixedHeight(kRowHeight - 1);
      cell->setAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      const int side = c == 0 ? kCellPadding : kMinimumSideRoom;
      cell->setContentsMargins(side, 0, side, 0);
      layout->addWidget(cell, static_cast<int>(r), static_cast<int>(c));
    }
  }
  // Column 0 keeps a stretch of zero and so takes the width its entries ask for.
  for (int c = 1; c < layout->columnCount(); ++c) layout->setColumnStretch(c, 1);
  grid->setFixedSize(width + 1, TableHeight(table));
  return grid;
}

// Adds up the height of all blocks first, then places them from the top down at a running `y`.
void ShowDataTable(Picture& picture, const form::OverlayPage& page) {
  const int width = picture.width() - 2 * kTableMargin;
  int contentHeight = 0;
  for (const form::PageBlock& block : page.blocks)
    contentHeight += block.kind == form::BlockKind::Table ? TableHeight(block) : kLeadHeight + kLeadToTable;
  // Expects the blocks in pairs, a lead and its table, with a gap between pairs: four blocks give
  // 4 / 2 - 1 = 1 gap of 36 pixels.
  contentHeight += kTableToLead * static_cast<int>(page.blocks.size() / 2 - 1);
  // Two tables of 5 rows come to 2 * (30 + 151) + 36 = 398; in a height of 687 they start at (687
  // - 398) / 2 = 144.
  int y = (picture.height() - contentHeight) / 2;
  for (const form::PageBlock& block : page.blocks) {
    if (block.kind == form::BlockKind::Table) {
      TextTable* table = RuledTable(&picture, block, width);
      table->move(kTableMargin, y);
      y += TableHeight(block) + kTableToLead;
    } else {
      TextBlock* lead = Block(&picture, QAccessible::Paragraph, block.runs, kTablePixels, false);
      lead->setGeometry(kTableMargin, y, width, kLeadHeight);
      y += kLeadHeight + kLeadToTable;
    }
  }
}

}  // namespace

QString RichText(const form::Runs& runs) {
  QString html;
  for (const form::Run& run : runs) {
    // Escaped before the tags go round it, so that a "<" in the text stays a character and opens
    // no tag.
    const QString text = Utf8(run.text).toHtmlEscaped();
    switch (run.style) {
      case form::RunStyle::Plain: html += text; break;
      case form::RunStyle::Bold: html += QStringLiteral("<b>%1</b>").arg(text); break;
      case form::RunStyle::Subscript: html += QStringLiteral("<sub>%1</sub>").arg(text); break;
      case form::RunStyle::Superscript: html += QStringLiteral("<sup>%1</sup>").arg(text); break;
    }
  }
  return html;
}

// Adds new child widgets on each call and removes none.
void ShowPageText(Picture& picture, const form::OverlayPage& page) {
  // The factory serves the whole process, so the static installs it on the first call alone.
  static const bool installed = [] {
    QAccessible::installFactory(PageTextAccessibility);
    return true;
  }();
  (void)installed;
  // White paper, black letters, as the pictures were.
  QPalette paper = picture.palette();
  paper.setColor(QPalette::Window, Qt::white);
  paper.setColor(QPalette::WindowText, Qt::black);
  paper.setColor(QPalette::Text, Qt::black);
  picture.setPalette(paper);
  picture.setAutoFillBackground(true);
  // Any column count other than 2 is set as the data table.
  if (page.columns == 2)
    ShowInfoPage(picture, page);
  else
    ShowDataTable(picture, page);
}

}  // namespace velmora

#include "overlay_text.moc"
