#include "ui/controls/list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QWheelEvent>
#include <algorithm>
#include <map>
#include <vector>

#include "form/layout.h"
#include "render/pixel_ratio.h"
#include "render/scan_marks.h"
#include "ui/controls/colour.h"
#include "ui/controls/stacking.h"

namespace velmora {
namespace {

// The swatch of a mark drawn for a device pixel ratio (the screen's times
// the desktop's zoom): at ratio 1 the 13 x 13 pixels of the legend, above
// it round(13 r) pixels square, each one device pixel, so that the mark is
// as sharp as the diagram's. Drawn once per ratio.
QImage SwatchImage(int slot, double ratio) {
  static std::map<int, std::vector<QImage>> swatchesBySize;
  const PixelGrid grid = PixelGrid::For(kSwatchSize, kSwatchSize, ratio);
  std::vector<QImage>& swatches = swatchesBySize[grid.Width()];
  if (swatches.empty()) {
    for (int i = 0; i < kMarkSwatches; ++i) {
      const RgbImage swatch = MarkSwatch(i, ratio);
      swatches.push_back(QImage(swatch.Bytes().data(), swatch.Width(), swatch.Height(),
                                static_cast<qsizetype>(swatch.BytesPerRow()), QImage::Format_RGB888)
                             .copy());
    }
  }
  return swatches[static_cast<std::size_t>(slot)];
}

}  // namespace

ListBox::ListBox(QWidget* parent, const QString& name, const QRect& bounds, const FontSpec& font)
    : QWidget(parent), textColour_(font.colour) {
  setFont(MakeFont(font));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  PlaceControl(this, name, bounds, ControlKind::Window);
}

int ListBox::LinesInView() const { return std::max(1, (height() - 2) / form::kListLineHeight); }

QRect ListBox::LineRect(int line) const {
  return QRect(1, 1 + (line - first_) * form::kListLineHeight, width() - 2, form::kListLineHeight);
}

QRect ListBox::CheckRect(int line) const {
  const QRect r = LineRect(line);
  return QRect(r.left() + form::kListCheckLeft, r.top() + (r.height() - 13) / 2, 13, 13);
}

void ListBox::ScrollTo(int first) {
  const int most = std::max(0, static_cast<int>(items_.size()) - LinesInView());
  first_ = std::clamp(first, 0, most);
  update();
}

void ListBox::ShowItems(const std::vector<form::ListItem>& items, int selected) {
  const bool moved = selected != selected_;
  items_ = items;
  selected_ = selected;
  int first = first_;
  if (moved && selected_ >= 0) {
    if (selected_ < first) first = selected_;
    if (selected_ >= first + LinesInView()) first = selected_ - LinesInView() + 1;
  }
  ScrollTo(first);
}

void ListBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), WindowBackgroundColour());
  painter.setClipRect(rect().adjusted(1, 1, -1, -1));
  painter.setFont(font());
  for (int line = first_; line < static_cast<int>(items_.size()) && line < first_ + LinesInView() + 1; ++line) {
    const form::ListItem& item = items_[static_cast<std::size_t>(line)];
    const QRect r = LineRect(line);
    const bool selected = line == selected_;
    if (selected) painter.fillRect(r, ColourFromBgr(form::kHighlight));
    QStyleOptionButton check;
    check.initFrom(this);
    check.rect = CheckRect(line);
    check.state |= item.checked ? QStyle::State_On : QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, &painter, this);
    if (item.swatch >= 0) {
      const QPoint at(r.left() + form::kListSwatchLeft, r.top() + (r.height() - kSwatchSize) / 2);
      const double ratio = devicePixelRatioF();
      const QImage swatch = SwatchImage(item.swatch, ratio);
      if (swatch.width() == kSwatchSize) {
        painter.drawImage(at, swatch);
      } else {
        // Each of its pixels one device pixel.
        painter.drawImage(QRectF(at, QSizeF(swatch.width() / ratio, swatch.height() / ratio)), swatch);
      }
    }
    painter.setPen(selected ? QColor(Qt::white) : textColour_);
    painter.drawText(r.adjusted(form::kListTextLeft, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString::fromStdString(item.text));
    if (selected && hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = r;
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
  }
  painter.setClipping(false);
  painter.setPen(ColourFromBgr(form::kFrameDarkGrey));
  painter.drawRect(0, 0, width() - 1, height() - 1);
}

void ListBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  const QPoint at = event->position().toPoint();
  const int line = first_ + (at.y() - 1) / form::kListLineHeight;
  if (at.y() < 1 || line >= static_cast<int>(items_.size())) return;
  if (at.x() < form::kListSwatchLeft - 1) {
    if (onToggle_) onToggle_(line);
  } else if (onSelect_) {
    onSelect_(line);
  }
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  const int count = static_cast<int>(items_.size());
  int target = -2;
  switch (event->key()) {
    case Qt::Key_Up: target = selected_ - 1; break;
    case Qt::Key_Down: target = selected_ + 1; break;
    case Qt::Key_PageUp: target = selected_ - LinesInView(); break;
    case Qt::Key_PageDown: target = selected_ + LinesInView(); break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = count - 1; break;
    case Qt::Key_Space:
      if (selected_ >= 0 && onToggle_) onToggle_(selected_);
      event->accept();
      return;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
  if (count > 0 && onSelect_) onSelect_(std::clamp(target, 0, count - 1));
}

void ListBox::wheelEvent(QWheelEvent* event) {
  event->accept();
  const int steps = event->angleDelta().y() / 120;
  ScrollTo(first_ - steps);
}

}  // namespace velmora
