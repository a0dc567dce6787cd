#pragma once
// A radio button as the desktop shows it. It holds no rule of its own: a
// click, or a check set through Qt's own setChecked(), is handed to the
// window's behaviour, which decides on the group and the events and then
// shows the outcome with ShowChecked(); an arrow key asks the window to
// move the choice within the group. Assistive technology hears a radio
// button (Qt's own would say a check box: the group is the behaviour's,
// not Qt's).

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
  // An arrow key moved the choice to the next member of the group (+1) or
  // the one before (-1): the key map's RadioNext and RadioPrevious.
  void SetOnArrow(std::function<void(int step)> handler) { onArrow_ = std::move(handler); }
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
  void keyPressEvent(QKeyEvent* event) override;

 private:
  MarkButtonLook look_;
  std::function<void(bool)> onCheckRequest_;
  std::function<void(int)> onArrow_;
};

}  // namespace velmora
