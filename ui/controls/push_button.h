#pragma once
// A push button on the desktop's button face colour.

#include <QPushButton>
#include <functional>

#include "ui/controls/font_spec.h"

namespace velmora {

class PushButton : public QPushButton {
  Q_OBJECT

 public:
  PushButton(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption, const FontSpec& font);

  void SetOnClick(std::function<void()> handler);
  // The colours of another look (form/palette.h): its face and its text.
  void SetColours(QColor face, QColor text);
};

}  // namespace velmora
