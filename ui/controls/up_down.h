#pragma once
// A horizontal up-down control as the desktop shows it: two arrow buttons
// side by side, pointing left (one down) and right (one up). It shows the
// position the window's behaviour gives it and hands every arrow press,
// by mouse or keyboard, to that behaviour, which steps the position within
// its range and raises the events.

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
  // Shows a position; asks nothing of anyone.
  void ShowPosition(int position);

  // The handler receives the arrow that was pressed.
  void SetOnPress(std::function<void(UpDownArrow)> handler) { onPress_ = std::move(handler); }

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
  std::function<void(UpDownArrow)> onPress_;
};

}  // namespace velmora
