// No caption of the window is clipped by its control, and every caption is
// set in the face the layout was fitted to: in German and in English, each
// measured with the window's own font against its own box.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "ui/controls/font_spec.h"
#include "ui/controls/stacking.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "ui/station_window.h"

namespace velmora {
namespace {

// Trailing blanks carry no ink; a control may cut them off.
QString Inked(const QString& caption) {
  QString text = caption;
  while (text.endsWith(' ')) text.chop(1);
  return text;
}

// Where a control paints over what lies beneath it, in its parent's
// coordinates: a radio button or check box only its mark and its caption's
// ink, any other control its whole rectangle.
QRect PaintedArea(QWidget* control) {
  auto* button = dynamic_cast<QAbstractButton*>(control);
  QRect caption;
  CaptionSide side = CaptionSide::Right;
  if (auto* radio = dynamic_cast<RadioButton*>(control)) {
    caption = radio->CaptionRect();
  } else if (auto* box = dynamic_cast<CheckBox*>(control)) {
    caption = box->CaptionRect();
    side = box->Side();
  } else {
    return control->geometry();
  }
  const QFontMetrics metrics(button->font());
  const QRect text = metrics.boundingRect(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, button->text());
  const QRect mark = LayOutMarkButton(control->size(), side).mark;
  return (mark | text).translated(control->pos());
}

class CaptionsTest : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    ChooseProgramLanguage(GetParam());
    form = std::make_unique<TForm1>();
    form->SetStationFolder(folder.filePath(QStringLiteral("Messplatz")));
    form->OpenStation();
    ASSERT_NE(form->Station(), nullptr);
  }

  // The main window and the measuring station.
  std::vector<QWidget*> Windows() const { return {form.get(), form->Station()}; }

  template <typename Control>
  std::vector<Control*> Every() const {
    std::vector<Control*> all;
    for (QWidget* window : Windows()) {
      for (Control* c : window->findChildren<Control*>()) all.push_back(c);
    }
    return all;
  }
  void TearDown() override {
    form.reset();
    ChooseProgramLanguage(EnvironmentLanguage());
  }

  QTemporaryDir folder;
  std::unique_ptr<TForm1> form;
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, CaptionsTest, ::testing::Values(Language::German, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           return info.param == Language::German ? "German" : "English";
                         });

TEST_P(CaptionsTest, TheCaptionsAreInTheLanguage) {
  const bool english = GetParam() == Language::English;
  EXPECT_EQ(form->Label6->Caption(), english ? "Tube voltage (kV)" : "Anodenspannung (KV)");
  EXPECT_EQ(form->RadioButton2->text(), english ? "Copper (Z=29)" : "Kupfer (Z=29)");
  EXPECT_EQ(form->Button1->text(), english ? "Copy diagram" : "Diagramm Clipboard");
  EXPECT_EQ(form->Label3->Caption(), english ? "(d = 201.4 pm)" : "(d = 201,4 pm)");
  // The station's headings and captions, and the lines it writes.
  const TForm2& station = *form->Station();
  EXPECT_EQ(station.ScanHeading->Caption().toStdString(), english ? " Scan settings " : " Messung einstellen ");
  EXPECT_EQ(station.GateLabel->Caption().toStdString(), english ? "Gate time Δt" : "Torzeit Δt");
  EXPECT_EQ(station.EvaluationHeading->Caption().toStdString(), english ? " Evaluation " : " Auswertung ");
  EXPECT_EQ(station.RunStatus->Caption().toStdString(), english ? "ready" : "bereit");
  EXPECT_EQ(station.FromEdit->text().toStdString(), english ? "3.00" : "3,00");
}

TEST_P(CaptionsTest, TheFaceIsInstalledAndUsed) {
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    if (dynamic_cast<Label*>(widget) == nullptr && dynamic_cast<QAbstractButton*>(widget) == nullptr) continue;
    SCOPED_TRACE(widget->objectName().toStdString());
    EXPECT_EQ(QFontInfo(widget->font()).family().toStdString(), kWindowFontFamily);
  }
}

TEST_P(CaptionsTest, FixedSizeLabelsHoldTheirText) {
  int fixed = 0;
  for (Label* label : Every<Label>()) {
    if (label->Sizing() != LabelSizing::Fixed) continue;
    if (label->window() == form.get()) ++fixed;
    SCOPED_TRACE(label->objectName().toStdString());
    const QFontMetrics metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(Inked(label->Caption())), label->width());
    EXPECT_LE(metrics.height(), label->height());
  }
  EXPECT_EQ(fixed, 5) << "the five headings";
}

TEST_P(CaptionsTest, LabelsSizedToTheirTextAreNotCoveredByAControl) {
  for (Label* label : Every<Label>()) {
    if (label->Sizing() != LabelSizing::FitText) continue;
    SCOPED_TRACE(label->objectName().toStdString());
    const QFontMetrics metrics(label->font());
    const QRect ink =
        metrics.tightBoundingRect(label->Caption()).translated(label->pos() + QPoint(0, metrics.ascent()));
    EXPECT_TRUE(label->parentWidget()->rect().contains(ink));
    if (label == form->Label21) continue;  // the hidden credit line, under Panel7 on purpose
    for (QWidget* sibling : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (KindOf(sibling) != ControlKind::Window || sibling->isHidden()) continue;
      if (sibling == form->Panel8) continue;  // the cover, on purpose
      EXPECT_FALSE(PaintedArea(sibling).intersects(ink))
          << sibling->objectName().toStdString() << " ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
          << ink.height() << " control " << sibling->geometry().x() << "," << sibling->geometry().y() << " "
          << sibling->width() << "x" << sibling->height();
    }
  }
}

TEST_P(CaptionsTest, MarkButtonCaptionsFitBesideTheirMarks) {
  auto check = [](QAbstractButton* button, QRect space, bool wraps) {
    SCOPED_TRACE(button->objectName().toStdString());
    const QFontMetrics metrics(button->font());
    const QString text = Inked(button->text());
    if (text.isEmpty()) return;
    if (!wraps) {
      EXPECT_LE(metrics.horizontalAdvance(text), space.width());
      EXPECT_LE(metrics.height(), space.height());
      return;
    }
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
      EXPECT_LE(metrics.horizontalAdvance(word), space.width()) << word.toStdString();
    }
    const QRect needed = metrics.boundingRect(space, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
    EXPECT_LE(needed.height(), space.height());
    EXPECT_GE(needed.height(), 2 * metrics.height()) << "wraps onto two lines";
  };
  for (RadioButton* radio : Every<RadioButton>()) {
    check(radio, radio->CaptionRect(), radio->Wrap() == CaptionWrap::WordWrap);
  }
  for (CheckBox* box : Every<CheckBox>()) check(box, box->CaptionRect(), false);
}

TEST_P(CaptionsTest, PushButtonCaptionsFitInsideTheFrame) {
  for (PushButton* button : Every<PushButton>()) {
    SCOPED_TRACE(button->objectName().toStdString());
    const QFontMetrics metrics(button->font());
    // Two pixels of frame and one of focus mark on each side.
    EXPECT_LE(metrics.horizontalAdvance(button->text()) + 6, button->width());
    EXPECT_LE(metrics.height() + 6, button->height());
  }
}

}  // namespace
}  // namespace velmora
