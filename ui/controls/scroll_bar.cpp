#include "ui/controls/scroll_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "form/form.h"
#include "ui/controls/key_name.h"
#include "ui/controls/stacking.h"

namespace velmora {
namespace {

// A slider for assistive technology: its value a number (the position) and
// a text with its unit.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ScrollBarAccessible(ScrollBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

  QString text(QAccessible::Text kind) const override {
    const QString value = Bar()->ValueText();
    if (kind == QAccessible::Value && !value.isEmpty()) return value;
    // Qt's bridge to AT-SPI (the Linux desktops' screen readers) passes the
    // value as a number only, the position: there the value with its unit
    // reaches the screen reader as the description's first part.
    if (kind == QAccessible::Description && !value.isEmpty()) {
      const QString hint = QAccessibleWidget::text(kind);
      return hint.isEmpty() ? value : value + QStringLiteral("; ") + hint;
    }
    return QAccessibleWidget::text(kind);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QVariant currentValue() const override { return Bar()->value(); }
  void setCurrentValue(const QVariant& value) override { Bar()->setValue(value.toInt()); }
  QVariant maximumValue() const override { return Bar()->maximum(); }
  QVariant minimumValue() const override { return Bar()->minimum(); }
  QVariant minimumStepSize() const override { return Bar()->singleStep(); }

 private:
  ScrollBar* Bar() const { return static_cast<ScrollBar*>(widget()); }
};

QAccessibleInterface* ScrollBarAccessibility(const QString& className, QObject* object) {
  if (className != QLatin1String(ScrollBar::staticMetaObject.className())) return nullptr;
  return new ScrollBarAccessible(static_cast<ScrollBar*>(object));
}

}  // namespace

ScrollBar::ScrollBar(QWidget* parent, const QString& name, const QRect& bounds, int minimum, int maximum, int position)
    : QScrollBar(Qt::Horizontal, parent) {
  static const bool installed = [] {
    QAccessible::installFactory(ScrollBarAccessibility);
    return true;
  }();
  (void)installed;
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

void ScrollBar::keyPressEvent(QKeyEvent* event) {
  const std::optional<form::KeyAction> key = KeyActionOf(form::Kind::ScrollBar, *event);
  SliderAction action = SliderNoAction;
  switch (key.value_or(form::KeyAction::Press)) {
    case form::KeyAction::ScrollArrowLeft: action = SliderSingleStepSub; break;
    case form::KeyAction::ScrollArrowRight: action = SliderSingleStepAdd; break;
    case form::KeyAction::ScrollTroughLeft: action = SliderPageStepSub; break;
    case form::KeyAction::ScrollTroughRight: action = SliderPageStepAdd; break;
    case form::KeyAction::ScrollHome: action = SliderToMinimum; break;
    case form::KeyAction::ScrollEnd: action = SliderToMaximum; break;
    default: QScrollBar::keyPressEvent(event); return;
  }
  event->accept();
  triggerAction(action);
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
