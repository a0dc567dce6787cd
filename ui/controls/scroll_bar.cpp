#include "ui/controls/scroll_bar.h"

#include <QSignalBlocker>

#include "form/form.h"
#include "ui/controls/stacking.h"

namespace velmora {

ScrollBar::ScrollBar(QWidget* parent, const QString& name, const QRect& bounds, int minimum, int maximum, int position)
    : QScrollBar(Qt::Horizontal, parent) {
  setRange(minimum, maximum);
  setSingleStep(form::kScrollArrowStep);
  // The trough step. Qt sizes the thumb by the page step relative to the
  // range; for these ranges that is far below the style's minimum thumb
  // length, so the thumb keeps that fixed length.
  setPageStep(form::kScrollTroughStep);
  setValue(position);
  // Report every position while the thumb is dragged, not only where it is let go.
  setTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  PlaceControl(this, name, bounds, ControlKind::Window);
  // Arrows, trough and the Home and End keys step as the behaviour says.
  QObject::connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
    form::ScrollAction step;
    switch (action) {
      case SliderSingleStepSub: step = form::ScrollAction::ArrowLeft; break;
      case SliderSingleStepAdd: step = form::ScrollAction::ArrowRight; break;
      case SliderPageStepSub: step = form::ScrollAction::TroughLeft; break;
      case SliderPageStepAdd: step = form::ScrollAction::TroughRight; break;
      case SliderToMinimum: step = form::ScrollAction::Home; break;
      case SliderToMaximum: step = form::ScrollAction::End; break;
      default: return;  // a dragged thumb goes where it is dragged
    }
    setSliderPosition(form::PositionAfter(step, value(), this->minimum(), this->maximum()));
  });
}

void ScrollBar::ShowPosition(int position) {
  const QSignalBlocker quiet(this);
  setValue(position);
}

void ScrollBar::SetOnChange(std::function<void()> handler) {
  // valueChanged() comes only when the position really changes.
  QObject::connect(this, &QAbstractSlider::valueChanged, this, [handler = std::move(handler)](int) { handler(); });
}

}  // namespace velmora
