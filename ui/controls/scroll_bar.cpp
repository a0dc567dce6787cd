#include "ui/controls/scroll_bar.h"

#include "ui/controls/stacking.h"

namespace velmora {

ScrollBar::ScrollBar(QWidget* parent, const QString& name, const QRect& bounds, int minimum, int maximum,
                     int position)
    : QScrollBar(Qt::Horizontal, parent) {
  setRange(minimum, maximum);
  setSingleStep(1);
  // The trough step. Qt sizes the thumb by the page step relative to the
  // range; for these ranges that is far below the style's minimum thumb
  // length, so the thumb keeps that fixed length.
  setPageStep(10);
  setValue(position);
  // Report every position while the thumb is dragged, not only where it is let go.
  setTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  PlaceControl(this, name, bounds, ControlKind::Window);
}

void ScrollBar::SetOnChange(std::function<void()> handler) {
  // valueChanged() comes only when the position really changes.
  QObject::connect(this, &QAbstractSlider::valueChanged, this, [handler = std::move(handler)](int) { handler(); });
}

}  // namespace velmora
