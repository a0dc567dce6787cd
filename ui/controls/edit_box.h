#pragma once
// A single-line edit box with a flat 1-pixel border. The program writes
// numbers into it; where the window takes a typed value, the text typed is
// handed over on Enter or when the box loses the focus (also to another
// window, not to a menu). A box that only shows a value is read-only:
// it still takes the focus, and screen readers read it.

#include <QColor>
#include <QLineEdit>
#include <functional>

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

  // The text as typed, on Enter, or on leaving the box after typing.
  void SetOnCommit(std::function<void(const QString&)> handler) { onCommit_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Commit();

  QColor background_;
  std::function<void(const QString&)> onCommit_;
  bool typed_ = false;  // since the last commit
};

}  // namespace velmora
