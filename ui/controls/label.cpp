#include "ui/controls/label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cassert>

#include "form/key_map.h"
#include "ui/controls/key_name.h"
#include "ui/controls/stacking.h"

namespace velmora {
namespace {

constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop;
// Lines a turn of the wheel scrolls.
constexpr int kWheelLines = 3;

// A label for assistive technology: a static text, named by its text; a
// label that has a name of its own (the evaluation's result) gives its
// text as its description, all of it however far it is scrolled.
class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    const QString caption = static_cast<Label*>(widget())->Caption().trimmed();
    const QString own = widget()->accessibleName();
    if (kind == QAccessible::Name) return own.isEmpty() ? caption : own;
    if (kind == QAccessible::Description && !own.isEmpty() && own != caption) return caption;
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* LabelAccessibility(const QString& className, QObject* object) {
  if (className != QLatin1String(Label::staticMetaObject.className())) return nullptr;
  return new LabelAccessible(static_cast<Label*>(object));
}

}  // namespace

Label::Label(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption, const FontSpec& font,
             QColor background, LabelSizing sizing, bool wraps)
    : QWidget(parent),
      caption_(caption),
      background_(background),
      textColour_(font.colour),
      sizing_(sizing),
      wraps_(wraps) {
  static const bool installed = [] {
    QAccessible::installFactory(LabelAccessibility);
    return true;
  }();
  (void)installed;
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
  if (bar_ != nullptr) {
    // A new text starts at its top.
    LayOutBar();
    bar_->setValue(0);
  }
  if (QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
  update();
}

void Label::SetScrolls(bool focusOnlyWhileLonger) {
  assert(sizing_ == LabelSizing::Fixed && wraps_ && "a box of its own size whose text wraps");
  if (bar_ != nullptr) return;
  bar_ = new QScrollBar(Qt::Vertical, this);
  bar_->setObjectName(objectName() + QStringLiteral("Bar"));
  // The label has the focus; its bar is a thing of the mouse.
  bar_->setFocusPolicy(Qt::NoFocus);
  QObject::connect(bar_, &QScrollBar::valueChanged, this, [this] { update(); });
  focusOnlyWhileLonger_ = focusOnlyWhileLonger;
  setFocusPolicy(Qt::StrongFocus);
  LayOutBar();
}

int Label::TextHeight() const {
  const QFontMetrics metrics(font());
  return metrics.boundingRect(QRect(0, 0, TextRect().width(), 1 << 20), kFlags | Qt::TextWordWrap, caption_).height();
}

QRect Label::TextRect() const {
  if (VerticalBar() == nullptr) return rect();
  return QRect(0, 0, width() - bar_->width(), height());
}

void Label::LayOutBar() {
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar_);
  bar_->setGeometry(width() - extent, 0, extent, height());
  // Measured at the width left beside the bar: a text that fits beside it
  // would also fit without it, but not the other way round.
  const QFontMetrics metrics(font());
  const int tall =
      metrics.boundingRect(QRect(0, 0, width() - extent, 1 << 20), kFlags | Qt::TextWordWrap, caption_).height();
  const bool longer =
      metrics.boundingRect(QRect(0, 0, width(), 1 << 20), kFlags | Qt::TextWordWrap, caption_).height() > height();
  bar_->setVisible(longer);
  if (focusOnlyWhileLonger_) setFocusPolicy(longer ? Qt::StrongFocus : Qt::NoFocus);
  bar_->setRange(0, longer ? tall - height() : 0);
  bar_->setSingleStep(metrics.lineSpacing());
  bar_->setPageStep(std::max(metrics.lineSpacing(), height() - metrics.lineSpacing()));
}

void Label::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (bar_ != nullptr) LayOutBar();
}

void Label::keyPressEvent(QKeyEvent* event) {
  const std::optional<form::KeyAction> action = KeyActionOf(form::Kind::Label, *event);
  if (bar_ == nullptr || !action) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  switch (*action) {
    case form::KeyAction::ScrollArrowLeft: bar_->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case form::KeyAction::ScrollArrowRight: bar_->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case form::KeyAction::ScrollTroughLeft: bar_->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case form::KeyAction::ScrollTroughRight: bar_->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case form::KeyAction::ScrollHome: bar_->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case form::KeyAction::ScrollEnd: bar_->triggerAction(QAbstractSlider::SliderToMaximum); break;
    default: break;
  }
}

void Label::wheelEvent(QWheelEvent* event) {
  if (VerticalBar() == nullptr) {
    QWidget::wheelEvent(event);
    return;
  }
  event->accept();
  const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
  bar_->setValue(bar_->value() - notches * kWheelLines * bar_->singleStep());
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
  const int wrap = wraps_ ? Qt::TextWordWrap : Qt::TextSingleLine;
  if (VerticalBar() != nullptr) {
    painter.drawText(TextRect().translated(0, -bar_->value()).adjusted(0, 0, 0, bar_->maximum()), kFlags | wrap,
                     caption_);
    return;
  }
  painter.drawText(rect(), kFlags | wrap, caption_);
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
