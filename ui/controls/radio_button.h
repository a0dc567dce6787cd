#pragma once
// A radio button as the desktop shows it. It holds no rule of its own: a
// click, or a check set through Qt's own setChecked(), is handed to the
// window's behaviour, which decides on the group and the events and then
// shows the outcome with ShowChecked().

#include <QRadioButton>
#include <functional>

#include "ui/controls/font_spec.h"
#include "ui/controls/mark_button.h"

namespace velmora {

class RadioButton : public QRadioButton {
  Q_OBJECT

 public:
  RadioButton(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption, const FontSpec& font,
              QColor background, CaptionWrap wrap = CaptionWrap::SingleLine);

  // The user clicked the button (true) or code called setChecked(checked).
  void SetOnCheckRequest(std::function<void(bool)> handler) { onCheckRequest_ = std::move(handler); }
  // Shows a checked state without asking anyone.
  void ShowChecked(bool checked);
  // The colours of another look (form/palette.h): the fill behind the
  // control and its text.
  void SetColours(QColor background, QColor text);

  CaptionWrap Wrap() const { return look_.wrap; }
  QRect CaptionRect() const { return LayOutMarkButton(size(), look_.side).caption; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
  void nextCheckState() override;

 private:
  MarkButtonLook look_;
  std::function<void(bool)> onCheckRequest_;
};

}  // namespace velmora
