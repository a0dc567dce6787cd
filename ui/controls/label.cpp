#include "ui/controls/label.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <cassert>

#include "ui/controls/stacking.h"

namespace velmora {

Label::Label(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption, const FontSpec& font,
             QColor background, LabelSizing sizing, bool wraps)
    : QWidget(parent),
      caption_(caption),
      background_(background),
      textColour_(font.colour),
      sizing_(sizing),
      wraps_(wraps) {
  setFont(MakeFont(font));
  QRect placed = bounds;
  if (sizing == LabelSizing::FitText) {
    // Sized to the text: its advance width and the font's line height.
    const QFontMetrics metrics(this->font());
    placed.setSize(QSize(metrics.horizontalAdvance(caption), metrics.height()));
  }
  PlaceControl(this, name, placed, ControlKind::Picture);
  if (background_.isValid()) setAttribute(Qt::WA_OpaquePaintEvent);
}

void Label::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (sizing_ == LabelSizing::FitText) {
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(caption_), metrics.height());
  }
  update();
}

void Label::SetColours(QColor background, QColor text) {
  assert(background.isValid() == background_.isValid() && "a transparent label stays transparent");
  background_ = background;
  textColour_ = text;
  update();
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (background_.isValid()) painter.fillRect(rect(), background_);
  painter.setPen(textColour_);
  painter.setFont(font());
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | (wraps_ ? Qt::TextWordWrap : Qt::TextSingleLine), caption_);
}

void Label::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click && onClick_) onClick_();
}

}  // namespace velmora
