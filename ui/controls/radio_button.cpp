#include "ui/controls/radio_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "ui/controls/key_name.h"
#include "ui/controls/stacking.h"

namespace velmora {
namespace {

class RadioButtonAccessible : public QAccessibleWidget {
 public:
  explicit RadioButtonAccessible(RadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    return state;
  }
  QString text(QAccessible::Text kind) const override {
    const QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) return Button()->text().trimmed();
    return text;
  }
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& name) override {
    if (name == pressAction()) {
      Button()->click();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  RadioButton* Button() const { return static_cast<RadioButton*>(widget()); }
};

QAccessibleInterface* RadioButtonAccessibility(const QString& className, QObject* object) {
  if (className != QLatin1String(RadioButton::staticMetaObject.className())) return nullptr;
  return new RadioButtonAccessible(static_cast<RadioButton*>(object));
}

}  // namespace

RadioButton::RadioButton(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption,
                         const FontSpec& font, QColor background, CaptionWrap wrap)
    : QRadioButton(caption, parent),
      look_{QStyle::PE_IndicatorRadioButton, CaptionSide::Right, wrap, background, font.colour} {
  static const bool installed = [] {
    QAccessible::installFactory(RadioButtonAccessibility);
    return true;
  }();
  (void)installed;
  setFont(MakeFont(font));
  // No group of Qt's own: the window's behaviour unchecks the siblings.
  setAutoExclusive(false);
  setFocusPolicy(Qt::StrongFocus);
  QObject::connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
    if (onCheckRequest_) onCheckRequest_(checked);
  });
  PlaceControl(this, name, bounds, ControlKind::Window);
}

void RadioButton::ShowChecked(bool checked) {
  const QSignalBlocker quiet(this);
  setChecked(checked);
}

void RadioButton::nextCheckState() {
  // A click changes nothing by itself; the behaviour answers with
  // ShowChecked.
  if (onCheckRequest_) onCheckRequest_(true);
}

void RadioButton::keyPressEvent(QKeyEvent* event) {
  const std::optional<form::KeyAction> action = KeyActionOf(form::Kind::RadioButton, *event);
  if ((action == form::KeyAction::RadioNext || action == form::KeyAction::RadioPrevious) && onArrow_) {
    event->accept();
    onArrow_(action == form::KeyAction::RadioNext ? 1 : -1);
    return;
  }
  QRadioButton::keyPressEvent(event);
}

void RadioButton::SetColours(QColor background, QColor text) {
  look_.background = background;
  look_.textColour = text;
  update();
}

void RadioButton::paintEvent(QPaintEvent*) { PaintMarkButton(*this, look_); }

bool RadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace velmora
