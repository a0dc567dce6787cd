#pragma once
// A paint box: an area with no picture of its own. Whatever it shows is
// painted by its paint handler, each time the window system asks for it;
// pointer moves over it are passed to its mouse-move handler.

#include <QPainter>
#include <QWidget>
#include <functional>

namespace velmora {

class PaintBox : public QWidget {
  Q_OBJECT

 public:
  PaintBox(QWidget* parent, const QString& name, const QRect& bounds);

  using PaintHandler = std::function<void(QPainter&)>;
  // Pointer position in pixels of the box, origin top left; buttons held.
  using MouseMoveHandler = std::function<void(Qt::MouseButtons, int x, int y)>;

  void SetOnPaint(PaintHandler handler) { onPaint_ = std::move(handler); }
  void SetOnMouseMove(MouseMoveHandler handler) { onMouseMove_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  PaintHandler onPaint_;
  MouseMoveHandler onMouseMove_;
};

}  // namespace velmora
