#pragma once
// A label: one line of left-aligned text from its top-left corner (or, where
// it wraps, lines broken at words and at line breaks), on an opaque
// background or transparent over what lies beneath. A label either keeps
// the size it was given or takes the size of its text.

#include <QColor>
#include <QWidget>
#include <functional>

#include "ui/controls/font_spec.h"

namespace velmora {

enum class LabelSizing { Fixed, FitText };

class Label : public QWidget {
  Q_OBJECT

 public:
  // background: the fill colour, or an invalid QColor for a transparent label.
  Label(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption, const FontSpec& font,
        QColor background, LabelSizing sizing, bool wraps = false);

  QString Caption() const { return caption_; }
  // A new text; a label sized to its text takes the new text's size.
  void SetCaption(const QString& caption);
  bool Wraps() const { return wraps_; }
  bool Transparent() const { return !background_.isValid(); }
  LabelSizing Sizing() const { return sizing_; }
  QColor TextColour() const { return textColour_; }
  // The colours of another look (form/palette.h): the fill behind the
  // control and its text.
  void SetColours(QColor background, QColor text);

  // Runs when the label is clicked: pressed and released over it.
  void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString caption_;
  QColor background_;
  QColor textColour_;
  LabelSizing sizing_;
  bool wraps_;
  bool pressed_ = false;
  std::function<void()> onClick_;
};

}  // namespace velmora
