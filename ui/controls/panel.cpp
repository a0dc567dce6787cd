#include "ui/controls/panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui/controls/colour.h"
#include "ui/controls/reach.h"
#include "ui/controls/stacking.h"

namespace velmora {
namespace {

// A panel for assistive technology: its children as far as they are in
// the tree (ui/controls/reach.h), neither hidden nor under a cover.
class PanelAccessible : public QAccessibleWidget {
 public:
  explicit PanelAccessible(Panel* panel) : QAccessibleWidget(panel) {}

  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr || !child->object()->isWidgetType()) return -1;
    return static_cast<int>(Children().indexOf(static_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> Children() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child != nullptr && !child->isWindow() && InAccessibilityTree(child)) children.append(child);
    }
    return children;
  }
};

QAccessibleInterface* PanelAccessibility(const QString& className, QObject* object) {
  if (className != QLatin1String(Panel::staticMetaObject.className())) return nullptr;
  return new PanelAccessible(static_cast<Panel*>(object));
}

}  // namespace

Panel::Panel(QWidget* parent, const QString& name, const QRect& bounds, QColor colour, Bevel bevel)
    : QWidget(parent), colour_(colour), bevel_(bevel) {
  static const bool installed = [] {
    QAccessible::installFactory(PanelAccessibility);
    return true;
  }();
  (void)installed;
  PlaceControl(this, name, bounds, ControlKind::Window);
  // The panel paints every pixel itself; a panel stops the mouse even where
  // it is empty, which is what makes a cover cover.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_StyledBackground, false);
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colour_);
  if (bevel_ == Bevel::Raised) {
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(BevelLightColour());
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(BevelShadowColour());
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
  }
}

void Panel::SetColours(QColor background, QColor) {
  colour_ = background;
  update();
}

void Panel::SetOnMouseMove(MouseMoveHandler handler) {
  onMouseMove_ = std::move(handler);
  setMouseTracking(static_cast<bool>(onMouseMove_));
}

void Panel::mouseMoveEvent(QMouseEvent* event) {
  // A panel keeps the moves that reach it, as a window of its own does:
  // those that its controls pass on (with a button held) end here and never
  // reach the surface beneath.
  event->accept();
  if (!onMouseMove_) return;
  const QPointF at = event->position();
  onMouseMove_(event->buttons(), static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

}  // namespace velmora
