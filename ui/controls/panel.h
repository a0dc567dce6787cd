#pragma once
// A panel: a plain coloured rectangle that holds other controls, with or
// without a raised 1-pixel bevel. Without a bevel and in its parent's colour
// it serves as a cover that hides the controls beneath it from view and from
// the mouse.

#include <QColor>
#include <QWidget>
#include <functional>

namespace velmora {

enum class Bevel { None, Raised };

class Panel : public QWidget {
  Q_OBJECT

 public:
  Panel(QWidget* parent, const QString& name, const QRect& bounds, QColor colour, Bevel bevel);

  QColor Colour() const { return colour_; }
  // The colours of another look (form/palette.h): the fill behind the
  // control and its text.
  void SetColours(QColor background, QColor text);
  Bevel BevelStyle() const { return bevel_; }

  // Pointer moves over the panel's bare surface, in pixels of the panel;
  // setting a handler turns on the reporting of moves without a button held.
  using MouseMoveHandler = std::function<void(Qt::MouseButtons, int x, int y)>;
  void SetOnMouseMove(MouseMoveHandler handler);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QColor colour_;
  Bevel bevel_;
  MouseMoveHandler onMouseMove_;
};

}  // namespace velmora
