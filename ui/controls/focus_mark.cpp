#include "ui/controls/focus_mark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QRegion>

namespace velmora {
namespace {

// The two tones: dark next to the control, light around it.
QColor Tone(form::Colour colour) { return QColor(form::RedOf(colour), form::GreenOf(colour), form::BlueOf(colour)); }

}  // namespace

FocusMark::FocusMark(QWidget* window, QWidget* surface)
    : QFocusFrame(surface->parentWidget()), window_(window), surface_(surface) {
  // Placed by Follow, not by QFocusFrame::setWidget, which would put it in
  // the control's own panel.
  setObjectName(QStringLiteral("FocusMark"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this] { Follow(); });
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // Keys and clicks anywhere in the program: a key that opens the other
    // window brings the focus there by the keyboard.
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
      if (!keyboard_ && watched->isWidgetType()) {
        keyboard_ = true;
        Follow();
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
      if (keyboard_ && watched->isWidgetType()) {
        keyboard_ = false;
        Follow();
      }
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      // The control, or the surface where the window scrolls.
      if (watched == target_ || watched == surface_) Follow();
      break;
    default: break;
  }
  return false;
}

void FocusMark::Follow() {
  QWidget* focus = QApplication::focusWidget();
  target_ = focus != nullptr && focus->window() == window_ && surface_->isAncestorOf(focus) ? focus : nullptr;
  shown_ = keyboard_ && target_ != nullptr && target_->isVisible();
  if (!shown_) {
    if (isVisible()) hide();
    return;
  }
  QWidget* space = parentWidget();
  const QRect control(target_->mapTo(space, QPoint(0, 0)), target_->size());
  const QRect around = control.adjusted(-kWidth, -kWidth, kWidth, kWidth);
  const QRect kept =
      protected_ != nullptr ? QRect(protected_->mapTo(space, QPoint(0, 0)), protected_->size()) : QRect();
  inside_ = kept.intersects(around) && !control.contains(kept);
  outer_ = inside_ ? control : around;
  setGeometry(outer_);
  const QRect local(QPoint(0, 0), outer_.size());
  setMask(QRegion(local).subtracted(QRegion(local.adjusted(kWidth, kWidth, -kWidth, -kWidth))));
  raise();
  show();
  update();
}

void FocusMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect local(QPoint(0, 0), size());
  // Outside the control the light band lies outermost; inside it (over the
  // diagram) the dark band does, next to the diagram's white.
  const QColor dark = Tone(form::kFocusDark);
  const QColor light = Tone(form::kFocusLight);
  const QColor first = inside_ ? dark : light;
  const QColor second = inside_ ? light : dark;
  painter.fillRect(local, first);
  painter.fillRect(local.adjusted(kBand, kBand, -kBand, -kBand), second);
}

}  // namespace velmora
