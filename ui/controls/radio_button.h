#pragma once
// A radio button. Radio buttons with the same parent form one group:
// checking one unchecks the others. Its click handler runs whenever the
// button becomes checked, by the user or by code; clicking a button that is
// already checked, or a button losing its check to a sibling, runs nothing.

#include <QRadioButton>
#include <functional>

#include "ui/controls/font_spec.h"
#include "ui/controls/mark_button.h"

namespace velmora {

class RadioButton : public QRadioButton {
  Q_OBJECT


 public:
  RadioButton(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption,
              const FontSpec& font, QColor background, CaptionWrap wrap = CaptionWrap::SingleLine);

  // Attach after the initial check is set, so that building runs no handler.
  void SetOnClick(std::function<void()> handler);

  CaptionWrap Wrap() const { return look_.wrap; }
  QRect CaptionRect() const { return LayOutMarkButton(size(), look_.side).caption; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  MarkButtonLook look_;
};

}  // namespace velmora
