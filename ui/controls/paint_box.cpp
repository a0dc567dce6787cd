#include "ui/controls/paint_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QTouchEvent>
#include <cmath>

#include "ui/controls/key_name.h"
#include "ui/controls/stacking.h"

namespace velmora {
namespace {

// The box for assistive technology: its value the last announcement.
class PaintBoxAccessible : public QAccessibleWidget {
 public:
  explicit PaintBoxAccessible(PaintBox* box) : QAccessibleWidget(box) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return static_cast<PaintBox*>(widget())->Announcement();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* PaintBoxAccessibility(const QString& className, QObject* object) {
  if (className != QLatin1String(PaintBox::staticMetaObject.className())) return nullptr;
  return new PaintBoxAccessible(static_cast<PaintBox*>(object));
}

}  // namespace

PaintBox::PaintBox(QWidget* parent, const QString& name, const QRect& bounds) : QWidget(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(PaintBoxAccessibility);
    return true;
  }();
  (void)installed;
  PlaceControl(this, name, bounds, ControlKind::Picture);
  setCursor(Qt::CrossCursor);
  // Moves are reported with or without a button held.
  setMouseTracking(true);
  // A place in the keyboard order, so that the Menu key can reach the
  // diagram's menu; a click leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_AcceptTouchEvents);
  longPress_.setSingleShot(true);
  connect(&longPress_, &QTimer::timeout, this, [this] { AskForMenu(pressedAt_.toPoint()); });
}

void PaintBox::SetLongPress(int milliseconds, int slopPx) {
  longPress_.setInterval(milliseconds);
  slopPx_ = slopPx;
}

void PaintBox::SetKeyboardMenuAt(QPoint at) { keyboardMenuAt_ = at; }

void PaintBox::Announce(const QString& text) {
  announcement_ = text;
  QAccessibleValueChangeEvent event(this, text);
  QAccessible::updateAccessibility(&event);
}

void PaintBox::paintEvent(QPaintEvent*) {
  if (!onPaint_) return;
  QPainter painter(this);
  // Every pixel is the handler's: the focus is marked around the box
  // (ui/controls/focus_mark.h), never over its picture.
  onPaint_(painter);
}

void PaintBox::ReportMove(QPointF at, Qt::MouseButtons buttons) {
  if (onMouseMove_) onMouseMove_(buttons, static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

void PaintBox::ReportPress(QPointF at, bool pressed) {
  if (onPress_) onPress_(pressed, static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  ReportMove(event->position(), event->buttons());
}

// Presses and releases stop here, so that a button held over the box keeps
// the moves coming to the box beyond its edges.
void PaintBox::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) ReportPress(event->position(), true);
}
void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) ReportPress(event->position(), false);
}

void PaintBox::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  // The keys are taken in keyPressEvent, whether or not the platform also
  // turns them into a context-menu event.
  if (event->reason() == QContextMenuEvent::Keyboard) return;
  AskForMenu(event->pos());
}

void PaintBox::keyPressEvent(QKeyEvent* event) {
  const std::optional<form::KeyAction> action = KeyActionOf(form::Kind::PaintBox, *event);
  if (action == form::KeyAction::OpenMenu) {
    event->accept();
    AskForMenu(keyboardMenuAt_);
  } else if (action && onCursorKey_) {
    event->accept();
    onCursorKey_(*action);
  } else {
    QWidget::keyPressEvent(event);
  }
}

bool PaintBox::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
      auto* touch = static_cast<QTouchEvent*>(event);
      event->accept();
      if (touch->points().isEmpty() || touch->points().size() > 1 || event->type() == QEvent::TouchCancel) {
        longPress_.stop();
        if (event->type() == QEvent::TouchCancel && !touch->points().isEmpty()) {
          ReportPress(touch->points().first().position(), false);
        }
        return true;
      }
      const QPointF at = touch->points().first().position();
      if (event->type() == QEvent::TouchBegin) {
        pressedAt_ = at;
        longPress_.start();
        ReportPress(at, true);
      } else if (QLineF(at, pressedAt_).length() > slopPx_) {
        longPress_.stop();
      }
      if (event->type() == QEvent::TouchEnd) longPress_.stop();
      // A touch drives the readout as a held mouse button does.
      ReportMove(at, event->type() == QEvent::TouchEnd ? Qt::NoButton : Qt::LeftButton);
      if (event->type() == QEvent::TouchEnd) ReportPress(at, false);
      return true;
    }
    default: return QWidget::event(event);
  }
}

void PaintBox::AskForMenu(QPoint at) {
  longPress_.stop();
  if (onContextMenu_) onContextMenu_(at);
}

}  // namespace velmora
