#pragma once
// A list box: lines of text on white in a 1-pixel frame, each with a check
// mark and a swatch, one line selected (highlighted). It holds no rule: a
// click on a line or the arrow keys ask for a line to be selected, a click
// on a check mark or the space bar for a line's mark to be toggled; the
// behaviour answers with ShowItems. It scrolls to keep the selected line in
// view, and with the wheel.

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "form/control_value.h"
#include "ui/controls/font_spec.h"

namespace velmora {

class ListBox : public QWidget {
  Q_OBJECT

 public:
  ListBox(QWidget* parent, const QString& name, const QRect& bounds, const FontSpec& font);

  void SetOnSelect(std::function<void(int line)> handler) { onSelect_ = std::move(handler); }
  void SetOnToggle(std::function<void(int line)> handler) { onToggle_ = std::move(handler); }
  // The lines and the selected one (-1: none).
  void ShowItems(const std::vector<form::ListItem>& items, int selected);

  const std::vector<form::ListItem>& Items() const { return items_; }
  int Selected() const { return selected_; }
  int FirstShown() const { return first_; }
  // Where a line lies, in the list's pixels (it may lie outside the view).
  QRect LineRect(int line) const;
  QRect CheckRect(int line) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  int LinesInView() const;
  void ScrollTo(int first);

  std::vector<form::ListItem> items_;
  int selected_ = -1;
  int first_ = 0;
  QColor textColour_;
  std::function<void(int)> onSelect_;
  std::function<void(int)> onToggle_;
};

}  // namespace velmora
