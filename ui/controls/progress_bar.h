#pragma once
// A progress bar: a white bar in a 1-pixel frame, filled from the left in
// the highlight colour as far as its position has come towards its maximum.

#include <QColor>
#include <QWidget>

namespace velmora {

class ProgressBar : public QWidget {
  Q_OBJECT

 public:
  ProgressBar(QWidget* parent, const QString& name, const QRect& bounds, int maximum);

  void ShowPosition(int position);
  int Position() const { return position_; }
  // The filled columns inside the frame.
  int FilledWidth() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int maximum_;
  int position_ = 0;
};

}  // namespace velmora
