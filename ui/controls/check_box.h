#pragma once
// A check box as the desktop shows it, its caption right or left of the box.
// Every change of its state, by a click or by Qt's own setChecked(), is
// handed to the window's behaviour, which raises the events.

#include <QCheckBox>
#include <functional>

#include "ui/controls/font_spec.h"
#include "ui/controls/mark_button.h"

namespace velmora {

class CheckBox : public QCheckBox {
  Q_OBJECT

 public:
  CheckBox(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption, const FontSpec& font,
           QColor background, CaptionSide side = CaptionSide::Right);

  // The state changed by a click or by code.
  void SetOnCheckRequest(std::function<void(bool)> handler);
  // Shows a checked state without asking anyone.
  void ShowChecked(bool checked);
  // The colours of another look (form/palette.h): the fill behind the
  // control and its text.
  void SetColours(QColor background, QColor text);

  CaptionSide Side() const { return look_.side; }
  QRect CaptionRect() const { return LayOutMarkButton(size(), look_.side).caption; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  MarkButtonLook look_;
};

}  // namespace velmora
