// The info and data overlays: shown and hidden by their four buttons only,
// changing nothing else; their pages set as text, selectable, read by
// assistive technology part by part, inside their rectangles.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "form/overlay_pages.h"
#include "form_recorder.h"
#include "text/text_catalogue.h"
#include "ui/bitmap_image.h"
#include "ui/main_window.h"
#include "ui/overlay_text.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using test::DifferingPixels;
using test::FormRecorder;
using test::WaitUntil;
using Strings = std::vector<std::string>;

// A click as the window system reports it: it reaches whatever lies on top
// at that place.
void ClickAt(TForm1& form, QWidget* control) {
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, control->mapTo(&form, control->rect().center()));
}

// A key press for the control that has the keyboard focus.
void SpaceOn(QWidget* control) {
  control->setFocus(Qt::TabFocusReason);
  QTest::keyClick(control, Qt::Key_Space);
}

// Every control of the window is enabled; an overlay disables nothing.
bool AllEnabled(TForm1& form) {
  const auto controls = form.findChildren<QWidget*>();
  return std::all_of(controls.begin(), controls.end(), [](QWidget* w) { return w->isEnabled(); });
}

class OverlaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return recorder.presentations >= 1; }));
    recorder.Clear();
  }

  FormRecorder recorder;
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>(&recorder);
};

TEST_F(OverlaysTest, ButtonsShowAndHideTheOverlaysAndChangeNothingElse) {
  // Inputs away from the defaults, and readout texts, to see they stay.
  form->CheckBox1->setChecked(true);
  form->RadioButton17->setChecked(true);
  form->ScrollBar1->setValue(800);
  form->Edit4->setText(QStringLiteral("12,3"));
  form->Edit5->setText(QStringLiteral("45,6"));
  const ControlState inputs = form->ReadControlState();
  const QImage diagram = CopyOf(form->Diagram());
  const QString voltage = form->Edit1->text();
  const QString thickness = form->Edit3->text();
  recorder.Clear();

  struct Step {
    const char* name;
    std::function<void(TForm1&)> act;
    Strings handlers;
    bool info;
    bool data;
  };
  // clang-format off
  const Step steps[] = {
    {"Info clicked", [](TForm1& f) { ClickAt(f, f.Button3); }, {"Button3Click"}, true, false},
    {"Info pressed again by keyboard", [](TForm1& f) { SpaceOn(f.Button3); }, {"Button3Click"}, true, false},
    {"X clicked", [](TForm1& f) { ClickAt(f, f.Button4); }, {"Button4Click"}, false, false},
    {"Daten clicked", [](TForm1& f) { ClickAt(f, f.Button5); }, {"Button5Click"}, false, true},
    {"Info clicked under the data overlay", [](TForm1& f) { ClickAt(f, f.Button3); }, {}, false, true},
    {"Info pressed by keyboard over the data overlay", [](TForm1& f) { SpaceOn(f.Button3); }, {"Button3Click"}, true, true},
    {"X clicked uncovers the data overlay", [](TForm1& f) { ClickAt(f, f.Button4); }, {"Button4Click"}, false, true},
    {"Tabelle schließen clicked", [](TForm1& f) { ClickAt(f, f.Button6); }, {"Button6Click"}, false, false},
  };
  // clang-format on
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    recorder.Clear();
    step.act(*form);
    QApplication::processEvents();
    EXPECT_EQ(recorder.handlers, step.handlers);
    EXPECT_EQ(form->Panel11->isVisible(), step.info);
    EXPECT_EQ(form->Panel14->isVisible(), step.data);
    if (step.info && step.data) {
      EXPECT_GT(test::StackIndex(form->Panel11), test::StackIndex(form->Panel14));
    }
    EXPECT_TRUE(recorder.sweeps.empty());
    EXPECT_EQ(recorder.presentations, 0);
    EXPECT_EQ(form->ReadControlState(), inputs);
    EXPECT_EQ(DifferingPixels(ViewOf(form->Diagram()), diagram), 0);
    EXPECT_EQ(form->Edit1->text(), voltage);
    EXPECT_EQ(form->Edit3->text(), thickness);
    EXPECT_EQ(form->Edit4->text(), "12,3");
    EXPECT_EQ(form->Edit5->text(), "45,6");
    EXPECT_TRUE(AllEnabled(*form));
    EXPECT_NE(QApplication::focusWidget(), form->Panel11);
    EXPECT_NE(QApplication::focusWidget(), form->Panel14);
  }
}

// Every piece of text the view shows, in the order it was built: what
// assistive technology reads (its name), what the label holds as rich text
// read back as plain text, and where it lies in the picture.
struct Shown {
  QString name;
  QString plain;
  QAccessible::Role role;
  QRect place;
  QSize needed;  // what the text takes at the label's width
};

std::vector<Shown> ShownTexts(Picture& picture) {
  std::vector<Shown> shown;
  for (QLabel* label : picture.findChildren<QLabel*>()) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    if (accessible == nullptr || label->text() == QStringLiteral("–")) continue;
    QTextDocument document;
    document.setHtml(label->text());
    shown.push_back(
        {accessible->text(QAccessible::Name), document.toRawText().remove(QChar(0x00AD)), accessible->role(),
         QRect(label->mapTo(&picture, QPoint(0, 0)), label->size()),
         label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->minimumSizeHint()});
  }
  return shown;
}

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// What the page's blocks say, worked out from the core's description: one
// text a title, heading, paragraph or note, a formula's pieces (numerator
// and denominator apart), a table's cells row by row.
std::vector<std::string> ExpectedTexts(const form::OverlayPage& page) {
  std::vector<std::string> texts;
  for (const form::PageBlock& block : page.blocks) {
    if (block.kind == form::BlockKind::Formula) {
      for (const form::FormulaPart& part : block.formula) {
        if (part.over.empty())
          texts.push_back(form::PlainText(part.text));
        else {
          texts.push_back(form::PlainText(part.over));
          texts.push_back(form::PlainText(part.under));
        }
      }
    } else if (block.kind == form::BlockKind::Table) {
      for (const auto& row : block.rows)
        for (const form::Runs& cell : row) texts.push_back(form::PlainText(cell));
    } else {
      texts.push_back(form::PlainText(block.runs));
    }
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

TEST(OverlayTextTest, BothPagesShowTheirTextInsideTheirRectanglesInBothLanguages) {
  struct Case {
    const char* name;
    Language language;
    bool info;
    QRect bounds;
    // Words the page must show as the catalogue and the material records
    // give them, and the roles its parts must have.
    std::vector<QString> words;
    std::vector<QAccessible::Role> roles;
  };
  const Case cases[] = {
      {"info, German",
       Language::German,
       true,
       {14, 3, 965, 700},
       {"Massenschwächungskoeffizienten", "Drehkristallmethode", "λ − λmin", "Anmerkungen:"},
       {QAccessible::Heading, QAccessible::Paragraph}},
      {"info, English",
       Language::English,
       true,
       {14, 3, 965, 700},
       {"Notes:", "tube current", "λ − λmin"},
       {QAccessible::Heading, QAccessible::Paragraph}},
      {"data, German",
       Language::German,
       false,
       {8, 8, 661, 687},
       {"7,058 KeV", "50,3keV", "Kupfer (Cu)", "22,163 keV", "Anodenmaterial"},
       {QAccessible::ColumnHeader, QAccessible::RowHeader, QAccessible::Cell, QAccessible::Paragraph}},
      {"data, English",
       Language::English,
       false,
       {8, 8, 661, 687},
       {"7.058 keV", "50.3 keV", "Copper (Cu)", "Molybdenum (Mo)"},
       {QAccessible::ColumnHeader, QAccessible::RowHeader, QAccessible::Cell, QAccessible::Paragraph}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const form::OverlayPage page = c.info ? form::InfoPage(c.language) : form::DataTablePage(c.language);
    QWidget panel;
    panel.resize(993, 705);
    auto* picture = new Picture(&panel, QStringLiteral("page"), c.bounds);
    ShowPageText(*picture, page);
    panel.show();
    QApplication::processEvents();

    const std::vector<Shown> shown = ShownTexts(*picture);
    std::vector<std::string> names;
    for (const Shown& s : shown) {
      names.push_back(s.name.toStdString());
      EXPECT_EQ(s.plain.toStdString(), s.name.toStdString()) << "the rich text reads as its name";
      // Inside the page, nothing cut off at its foot.
      EXPECT_TRUE(QRect(QPoint(0, 0), picture->size()).contains(s.place)) << s.name.toStdString();
      EXPECT_LE(s.needed.height(), s.place.height()) << s.name.toStdString();
      EXPECT_LE(s.needed.width(), s.place.width()) << s.name.toStdString();
    }
    // Every piece once (the widgets' order is the layout's, not the reading).
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, ExpectedTexts(page));
    QString all;
    for (const std::string& name : names) all += QString::fromStdString(name) + u'\n';
    for (const QString& word : c.words) EXPECT_TRUE(all.contains(word)) << word.toStdString();
    for (QAccessible::Role role : c.roles)
      EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const Shown& s) { return s.role == role; })) << role;
    if (!c.info) {
      EXPECT_EQ(picture->findChildren<QWidget*>().size() > 0, true);
      int tables = 0;
      for (QWidget* child : picture->findChildren<QWidget*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child);
        tables += accessible != nullptr && accessible->role() == QAccessible::Table ? 1 : 0;
      }
      EXPECT_EQ(tables, 2);
    }
    // The page is white paper.
    EXPECT_EQ(picture->grab().toImage().pixelColor(2, picture->height() - 3), QColor(Qt::white));
  }
}

TEST_F(OverlaysTest, TheTextCanBeSelectedAndTheOverlaysOpenOverItsRectangle) {
  EXPECT_EQ(form->Image2->geometry(), QRect(14, 3, 965, 700));
  EXPECT_EQ(form->Image5->geometry(), QRect(8, 8, 661, 687));
  form->Behaviour().Click(form::Control::Button3);
  QApplication::processEvents();
  for (QLabel* label : form->Image2->findChildren<QLabel*>()) {
    if (label->text() == QStringLiteral("–")) continue;
    EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse) << label->text().toStdString();
  }
  // A paragraph selected whole gives its words to the clipboard's copy.
  QLabel* paragraph = nullptr;
  for (QLabel* label : form->Image2->findChildren<QLabel*>())
    if (QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name).contains(QStringLiteral("Kramers")))
      paragraph = label;
  ASSERT_NE(paragraph, nullptr);
  paragraph->setSelection(0, 3);
  EXPECT_EQ(paragraph->selectedText(), QStringLiteral("Die"));
  // Out of the Tab key's way; clicked into, Escape still closes the page.
  EXPECT_FALSE(paragraph->focusPolicy() & Qt::TabFocus);
  QTest::mouseClick(paragraph, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : paragraph, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(form->Panel11->isVisible());
}

}  // namespace
}  // namespace velmora
