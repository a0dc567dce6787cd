// The diagram on screen and on the clipboard: PaintBox1 shows the diagram
// bitmap as it stands, a repaint recomputes nothing, and the clipboard gets
// a copy of its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <memory>

#include "form_recorder.h"
#include "ui/bitmap_image.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using test::DifferingPixels;

class PresentationTest : public ::testing::Test {
 protected:
  test::FormRecorder recorder;
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>(&recorder);
  void SetUp() override {
    form->show();
    ASSERT_TRUE(test::WaitUntil([&] { return recorder.presentations >= 1; }));
  }
};

TEST_F(PresentationTest, PaintBoxShowsTheDiagramAndARepaintRecomputesNothing) {
  EXPECT_EQ(DifferingPixels(form->PaintBox1->grab().toImage(), ViewOf(form->Diagram())), 0);
  form->ScrollBar1->setValue(1000);
  EXPECT_EQ(DifferingPixels(form->PaintBox1->grab().toImage(), ViewOf(form->Diagram())), 0);
  recorder.Clear();
  form->PaintBox1->repaint();
  form->Panel11->show();  // an overlay covers the diagram and goes again
  form->Panel11->hide();
  QApplication::processEvents();
  EXPECT_TRUE(recorder.sweeps.empty());
  EXPECT_EQ(DifferingPixels(form->PaintBox1->grab().toImage(), ViewOf(form->Diagram())), 0);
}

TEST_F(PresentationTest, ClipboardHoldsACopyThatLaterSweepsLeaveAlone) {
  QClipboard* clipboard = QApplication::clipboard();
  const QImage before = CopyOf(form->Diagram());
  form->Behaviour().Click(form::Control::Button1);
  form->CheckBox1->setChecked(true);
  form->RadioButton17->setChecked(true);
  form->ScrollBar1->setValue(1200);
  const QImage after = CopyOf(form->Diagram());
  ASSERT_GT(DifferingPixels(before, after), 0);
  const QImage held = clipboard->image();
  EXPECT_EQ(held.size(), QSize(720, 520));
  EXPECT_EQ(DifferingPixels(held, before), 0);
}

}  // namespace
}  // namespace velmora
