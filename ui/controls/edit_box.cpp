#include "ui/controls/edit_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include "ui/controls/colour.h"
#include "ui/controls/stacking.h"

namespace velmora {

EditBox::EditBox(QWidget* parent, const QString& name, const QRect& bounds, const FontSpec& font, QColor background)
    : QLineEdit(parent), background_(background) {
  setFont(MakeFont(font));
  setFrame(false);
  // The border takes one pixel on each side; the text keeps one more.
  setContentsMargins(1, 1, 1, 1);
  setTextMargins(1, 0, 1, 0);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, background);
  colours.setColor(QPalette::Text, font.colour);
  setPalette(colours);
  setFocusPolicy(Qt::StrongFocus);
  PlaceControl(this, name, bounds, ControlKind::Window);
  QObject::connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
}

void EditBox::Commit() {
  typed_ = false;
  if (onCommit_) onCommit_(text());
}

void EditBox::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onCommit_ && !isReadOnly()) {
    event->accept();
    Commit();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void EditBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Leaving the box, also for another window, takes what was typed: no
  // number stays in a box that the program does not compute with. A menu
  // over the box (its own, to paste) leaves the typing as it is.
  if (typed_ && onCommit_ && event->reason() != Qt::PopupFocusReason) Commit();
}

void EditBox::SetColours(QColor background, QColor text) {
  background_ = background;
  QPalette colours = palette();
  colours.setColor(QPalette::Base, background);
  colours.setColor(QPalette::Text, text);
  setPalette(colours);
  update();
}

void EditBox::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
  }
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  painter.setPen(WindowTextColour());
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace velmora
