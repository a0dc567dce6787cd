#pragma once
// A horizontal scroll bar as the desktop shows it. Arrows and trough step
// the position as the window's behaviour says (see form::PositionAfter);
// the thumb keeps a fixed size however wide the range. Every new position,
// also each one the thumb takes while it is dragged, is reported; a scroll
// action that leaves the position as it was reports nothing.

#include <QScrollBar>
#include <functional>

namespace velmora {

class ScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  ScrollBar(QWidget* parent, const QString& name, const QRect& bounds, int minimum, int maximum, int position);

  // Attach after the initial position is set, so that building runs no handler.
  void SetOnChange(std::function<void()> handler);
  // Shows a position without reporting it.
  void ShowPosition(int position);

  // The value as assistive technology reads it, with its unit ("35 kV"):
  // the bar's accessible value text, its number staying the position.
  void SetValueText(const QString& text) { valueText_ = text; }
  const QString& ValueText() const { return valueText_; }

 protected:
  // The key map's keys (form/key_map.h), as the page has them.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString valueText_;
};

}  // namespace velmora
