#pragma once
// A picture control: shows an image at its own size from the control's
// top-left corner. Without an image it shows nothing of its own.

#include <QImage>
#include <QWidget>

namespace velmora {

class Picture : public QWidget {
  Q_OBJECT


 public:
  Picture(QWidget* parent, const QString& name, const QRect& bounds);

  void SetImage(QImage image);
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace velmora
