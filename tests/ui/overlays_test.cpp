// The info and data overlays: shown and hidden by their four buttons only,
// changing nothing else; their pictures decoded when first drawn and kept;
// a damaged picture leaves its overlay grey.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "form_recorder.h"
#include "ui/bitmap_image.h"
#include "ui/main_window.h"
#include "ui/overlay_picture/jpeg_picture.h"
#include "ui/overlay_picture/overlay_pictures.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using test::DifferingPixels;
using test::FormRecorder;
using test::WaitUntil;
using Bytes = std::vector<unsigned char>;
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

TEST_F(OverlaysTest, EachPictureIsDecodedWhenItsOverlayIsFirstDrawnAndKept) {
  struct Overlay {
    const char* name;
    Panel* panel;
    Picture* picture;
    Picture* other;
    std::function<void()> open;
    std::function<void()> close;
    std::span<const unsigned char> jpeg;
  };
  const Overlay overlays[] = {
      {"info", form->Panel11, form->Image2, form->Image5, [&] { form->Behaviour().Click(form::Control::Button3); },
       [&] { form->Behaviour().Click(form::Control::Button4); }, InfoPageJpeg()},
      {"data", form->Panel14, form->Image5, form->Image2, [&] { form->Behaviour().Click(form::Control::Button5); },
       [&] { form->Behaviour().Click(form::Control::Button6); }, DataTableJpeg()},
  };
  // Built and shown, with the first diagram drawn: nothing decoded yet, the
  // sizes known from the headers.
  EXPECT_TRUE(form->Image2->LoadPending());
  EXPECT_TRUE(form->Image5->LoadPending());
  EXPECT_EQ(form->Image2->geometry(), QRect(14, 3, 965, 700));
  EXPECT_EQ(form->Image5->geometry(), QRect(8, 8, 661, 687));

  for (const Overlay& overlay : overlays) {
    SCOPED_TRACE(overlay.name);
    const bool otherPending = overlay.other->LoadPending();
    overlay.open();
    ASSERT_TRUE(WaitUntil([&] { return !overlay.picture->LoadPending(); }));
    EXPECT_EQ(overlay.other->LoadPending(), otherPending);
    const QImage expected = test::DecodedJpeg(overlay.jpeg);
    EXPECT_EQ(DifferingPixels(overlay.picture->Image(), expected), 0);
    const qint64 kept = overlay.picture->Image().cacheKey();
    overlay.close();
    overlay.open();
    WaitUntil([] { return false; }, 100);
    EXPECT_EQ(overlay.picture->Image().cacheKey(), kept);
    // What the control draws is the picture itself, at its own size.
    EXPECT_EQ(DifferingPixels(overlay.picture->grab().toImage(), expected), 0);
    overlay.close();
  }
}

// The lines this program wrote among what was captured from stderr (the
// platform may write its own).
Strings ProgramLines(const std::string& captured) {
  Strings lines;
  std::istringstream in(captured);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("velmora:", 0) == 0) lines.push_back(line);
  }
  return lines;
}

TEST(DamagedOverlayPictureTest, LeavesAGreyOverlayAndOneLineOnStderr) {
  const auto intactInfo = InfoPageJpeg();
  const auto intactData = DataTableJpeg();
  // Cut in the middle of the image data: the header reads, decoding fails.
  const Bytes halfInfo(intactInfo.begin(), intactInfo.begin() + intactInfo.size() / 2);
  // Not a JPEG at all: the header does not read.
  Bytes notJpeg(intactData.begin(), intactData.end());
  const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::copy(std::begin(png), std::end(png), notJpeg.begin());

  struct Case {
    const char* name;
    OverlayJpegs jpegs;
    bool infoDamaged;  // otherwise the data table is
    const char* line;
  };
  const Case cases[] = {
      {"info page cut short", {halfInfo, intactData}, true, "velmora: the info page picture cannot be shown: "},
      {"data table not a JPEG", {intactInfo, notJpeg}, false, "velmora: the data table picture cannot be shown: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    {
      FormRecorder recorder;
      TForm1 form(&recorder, c.jpegs);
      form.show();
      ASSERT_TRUE(WaitUntil([&] { return recorder.presentations >= 1; }));
      struct Shown {
        Panel* panel;
        Picture* picture;
        std::function<void()> open;
        std::function<void()> close;
        bool damaged;
        QColor grey;
      };
      const Shown overlays[] = {
          {form.Panel11, form.Image2, [&] { form.Behaviour().Click(form::Control::Button3); },
           [&] { form.Behaviour().Click(form::Control::Button4); }, c.infoDamaged, QColor(85, 85, 85)},
          {form.Panel14, form.Image5, [&] { form.Behaviour().Click(form::Control::Button5); },
           [&] { form.Behaviour().Click(form::Control::Button6); }, !c.infoDamaged, QColor(140, 140, 140)},
      };
      for (int round = 0; round < 2; ++round) {
        for (const Shown& overlay : overlays) {
          overlay.open();
          ASSERT_TRUE(WaitUntil([&] { return !overlay.picture->LoadPending(); }));
          QApplication::processEvents();
          EXPECT_EQ(overlay.picture->Image().isNull(), overlay.damaged);
          // The middle of the page shows the panel's grey, or the page.
          const QPoint middle = overlay.picture->geometry().center();
          const QColor seen = overlay.panel->grab().toImage().pixelColor(middle);
          if (overlay.damaged) {
            EXPECT_EQ(seen, overlay.grey);
          } else {
            EXPECT_EQ(seen, overlay.picture->Image().pixelColor(middle - overlay.picture->pos()));
          }
          overlay.close();
        }
      }
    }
    const Strings lines = ProgramLines(testing::internal::GetCapturedStderr());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << lines[0];
    EXPECT_GT(lines[0].size(), std::string(c.line).size()) << "the reason is missing";
  }
}

}  // namespace
}  // namespace velmora
