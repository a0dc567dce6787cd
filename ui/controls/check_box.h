#pragma once
// A check box, its caption right or left of the box. Its click handler runs
// on every change of its state, by the user or by code; setting the state it
// already has runs nothing.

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

  // Attach after the initial state is set, so that building runs no handler.
  void SetOnClick(std::function<void()> handler);

  CaptionSide Side() const { return look_.side; }
  QRect CaptionRect() const { return LayOutMarkButton(size(), look_.side).caption; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  MarkButtonLook look_;
};

}  // namespace velmora
