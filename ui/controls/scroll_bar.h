#pragma once
// A horizontal scroll bar. An arrow moves the position by 1, a click in the
// trough beside the thumb by 10; the thumb keeps a fixed size however wide
// the range. Every change of position is reported, also each position the
// thumb takes while it is dragged; a scroll action that leaves the position
// as it was (an arrow at either end) reports nothing.

#include <QScrollBar>
#include <functional>

namespace velmora {

class ScrollBar : public QScrollBar {
  Q_OBJECT


 public:
  ScrollBar(QWidget* parent, const QString& name, const QRect& bounds, int minimum, int maximum, int position);

  // Attach after the initial position is set, so that building runs no handler.
  void SetOnChange(std::function<void()> handler);
};

}  // namespace velmora
