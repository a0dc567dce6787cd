#pragma once
// A label: one line of left-aligned text from its top-left corner (or, where
// it wraps, lines broken at words and at line breaks), on an opaque
// background or transparent over what lies beneath. A label either keeps
// the size it was given or takes the size of its text. A label that
// scrolls (a text longer than its box: the evaluation's result) shows a
// scroll bar at its right while its text is longer, and scrolls by the
// wheel and, with the focus, by the key map's keys; assistive technology
// reads all of it.

#include <QColor>
#include <QScrollBar>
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
  QColor Background() const { return background_; }
  LabelSizing Sizing() const { return sizing_; }
  QColor TextColour() const { return textColour_; }
  // The colours of another look (form/palette.h): the fill behind the
  // control and its text.
  void SetColours(QColor background, QColor text);

  // Runs when the label is clicked: pressed and released over it.
  void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

  // Makes a fixed, wrapping label scroll where its text is longer than its
  // box; it takes the focus (from the Tab key) for the keys: always, or
  // only while its text is longer than its box (a text without a place of
  // its own in the keyboard order: the station's details and messages, as
  // the page's do).
  void SetScrolls(bool focusOnlyWhileLonger = false);
  // The bar while the text is longer than the box, else nullptr; the text's
  // height at the label's width.
  QScrollBar* VerticalBar() const { return bar_ != nullptr && !bar_->isHidden() ? bar_ : nullptr; }
  int TextHeight() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The rectangle the text wraps in: the label, less the bar where it shows.
  QRect TextRect() const;
  void LayOutBar();

  QString caption_;
  QColor background_;
  QColor textColour_;
  LabelSizing sizing_;
  bool wraps_;
  bool pressed_ = false;
  std::function<void()> onClick_;
  QScrollBar* bar_ = nullptr;  // a scrolling label's
  bool focusOnlyWhileLonger_ = false;
};

}  // namespace velmora
