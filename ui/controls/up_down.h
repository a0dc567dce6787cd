#pragma once
// A horizontal up-down control: two arrow buttons side by side, pointing
// left (one down) and right (one up), holding a position within a range
// without wrapping around. Its click handler runs after an arrow press has
// changed the position; a press towards the outside at either end changes
// nothing and runs nothing. Setting the position from code runs nothing.

#include <QWidget>
#include <functional>

namespace velmora {

enum class UpDownArrow { None, Left, Right };

class UpDown : public QWidget {
  Q_OBJECT


 public:
  UpDown(QWidget* parent, const QString& name, const QRect& bounds, int minimum, int maximum, int position);

  int Position() const { return position_; }
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  // Clamped to the range; runs no handler.
  void SetPosition(int position);

  // The handler receives the arrow that was pressed.
  void SetOnClick(std::function<void(UpDownArrow)> handler) { onClick_ = std::move(handler); }

  // The arrow under a point of the control.
  UpDownArrow ArrowAt(QPoint point) const;
  QRect ArrowRect(UpDownArrow arrow) const;

  // What a press of an arrow does, by mouse or keyboard.
  void PressArrow(UpDownArrow arrow);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int minimum_;
  int maximum_;
  int position_;
  UpDownArrow held_ = UpDownArrow::None;
  std::function<void(UpDownArrow)> onClick_;
};

}  // namespace velmora
