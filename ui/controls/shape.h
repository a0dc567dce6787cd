#pragma once
// A rectangle outline: a 1-pixel frame in the pen colour along the edge of
// its bounds, with a clear interior that shows what lies beneath.

#include <QColor>
#include <QWidget>

namespace velmora {

class Shape : public QWidget {
  Q_OBJECT

 public:
  Shape(QWidget* parent, const QString& name, const QRect& bounds, QColor pen);

  QColor Pen() const { return pen_; }
  // The pen of another look (form/palette.h).
  void SetPen(QColor pen);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor pen_;
};

}  // namespace velmora
