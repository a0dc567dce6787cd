#pragma once
// A single-line edit box with a flat 1-pixel border. The program writes
// numbers into it; the user may type into it too, but nothing reads it.

#include <QColor>
#include <QLineEdit>

#include "ui/controls/font_spec.h"

namespace velmora {

class EditBox : public QLineEdit {
  Q_OBJECT

 public:
  EditBox(QWidget* parent, const QString& name, const QRect& bounds, const FontSpec& font, QColor background);

  QColor Background() const { return background_; }
  // The colours of another look (form/palette.h): the fill behind the
  // control and its text.
  void SetColours(QColor background, QColor text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor background_;
};

}  // namespace velmora
