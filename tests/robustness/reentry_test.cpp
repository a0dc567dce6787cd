// Events that arrive while a sweep runs are handled where the sweep lets
// the application process its events, after its curves are drawn; each
// runs a complete nested recompute, which presents its own diagram before
// the outer sweep goes on to present. Whatever the nesting, every sweep
// runs to its presentation, and every presentation shows the diagram of the
// state the controls then hold: the screen ends on the latest state.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/spectrum.h"
#include "render/diagram.h"
#include "tests/robustness/window_driver.h"
#include "tests/ui/ui_test_support.h"
#include "ui/bitmap_image.h"
#include "ui/main_window.h"
#include "ui/program_language.h"

namespace velmora {
namespace {

using test::ScrollBarPart;
using test::WindowDriver;

// What the window shows in PaintBox1's place, taken from the window's
// backing store (the offscreen platform's screen), with the controls that
// lie above the diagram (readout boxes, energy-scale control) painted out;
// and the same masking for an image of the diagram.
QImage MaskAboveDiagram(const TForm1& form, QImage image) {
  image = image.convertToFormat(QImage::Format_RGB888);
  for (const QWidget* above : {static_cast<const QWidget*>(form.Edit4), static_cast<const QWidget*>(form.Edit5),
                               static_cast<const QWidget*>(form.UpDown1)}) {
    if (above->isHidden()) continue;
    const QRect area = above->geometry().translated(-form.PaintBox1->pos());
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y) {
      for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x) {
        image.setPixelColor(x, y, Qt::black);
      }
    }
  }
  return image;
}

QImage ShownDiagram(TForm1& form) {
  const QPoint at = form.PaintBox1->mapTo(&form, QPoint(0, 0));
  const QPixmap shown = form.screen()->grabWindow(form.winId(), at.x(), at.y(), 720, 520);
  return MaskAboveDiagram(form, shown.toImage());
}

// Watches the sweeps as they nest: each presentation must close the
// innermost open sweep, and must show the diagram of the controls' state at
// that moment, in the bitmap and on the screen. Optionally queues the next
// event of a script each time a sweep starts, so that it arrives while that
// sweep runs.
class NestingWatcher : public FormObserver {
 public:
  explicit NestingWatcher(TForm1& form) : form_(form) {}

  std::vector<std::function<void()>> queueDuringSweeps;

  void SweepStarted(const ControlState&) override {
    ++sweeps;
    ++open;
    maxDepth = std::max(maxDepth, open);
    if (next_ < queueDuringSweeps.size()) queueDuringSweeps[next_++]();
  }

  void DiagramPresented() override {
    ++presentations;
    --open;
    if (open < 0) faults.push_back("a presentation without a sweep");
    const ControlState state = form_.ReadControlState();
    DiagramBitmap expected;
    ComposeDiagram(state, ComputeSpectrum(state, DecimalSeparator(ProgramLanguage())), expected);
    if (!(form_.Diagram() == expected)) {
      faults.push_back("presentation " + std::to_string(presentations) + ": the bitmap is not the present state's");
    }
    const long differing = test::DifferingPixels(ShownDiagram(form_), MaskAboveDiagram(form_, ViewOf(expected)));
    if (differing != 0) {
      faults.push_back("presentation " + std::to_string(presentations) + ": the screen differs in " +
                       std::to_string(differing) + " pixels from the present state's diagram");
    }
  }

  int sweeps = 0;
  int presentations = 0;
  int open = 0;
  int maxDepth = 0;
  std::vector<std::string> faults;

 private:
  TForm1& form_;
  std::size_t next_ = 0;
};

class ReentryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    driver = std::make_unique<WindowDriver>(*form);
    watcher = std::make_unique<NestingWatcher>(*form);
    form->SetObserver(watcher.get());
    form->resize(kLayoutWidth + 40, kLayoutHeight + 40);
    form->show();
    // The first diagram, on activation.
    ASSERT_TRUE(test::WaitUntil([&] { return watcher->presentations >= 1; }));
    QCoreApplication::processEvents();
    Restart();
  }

  // Counts from here on.
  void Restart() {
    watcher->sweeps = watcher->presentations = watcher->maxDepth = watcher->open = 0;
    watcher->faults.clear();
  }

  void TearDown() override { form->SetObserver(nullptr); }

  QPoint Centre(const QWidget* w) const { return driver->CentreInWindow(w); }
  QPoint Arrow(const QScrollBar* bar, QStyle::SubControl which) const {
    return driver->InWindow(bar, ScrollBarPart(bar, which).center());
  }

  void ExpectNestedSweepsAllPresentedTheLatestState() {
    // Nothing goes on by itself afterwards (a scroll bar left repeating its
    // step, say, because its button was let go inside a nested sweep).
    const int sweepsSoFar = watcher->sweeps;
    test::WaitUntil([] { return false; }, 800);
    EXPECT_EQ(watcher->sweeps, sweepsSoFar) << "sweeps ran after the last event";
    for (const std::string& fault : watcher->faults) ADD_FAILURE() << fault;
    EXPECT_EQ(watcher->open, 0) << "a sweep never reached its presentation";
    EXPECT_EQ(watcher->sweeps, watcher->presentations);
    for (const std::string& fault : test::InconsistentControls(*form)) ADD_FAILURE() << fault;
    for (const std::string& fault : test::OutputsDifferingFromAFreshRecompute(*form)) ADD_FAILURE() << fault;
    EXPECT_EQ(test::DifferingPixels(ShownDiagram(*form), MaskAboveDiagram(*form, ViewOf(form->Diagram()))), 0);
  }

  std::unique_ptr<TForm1> form;
  std::unique_ptr<WindowDriver> driver;
  std::unique_ptr<NestingWatcher> watcher;
};

// Clicks made in quick succession are all waiting when the first of them is
// handled: each later one is handled inside the sweep of the one before.
TEST_F(ReentryTest, ClicksQueuedTogetherRunOneInsideTheOther) {
  const int voltageBefore = form->ScrollBar1->value();
  const int currentBefore = form->ScrollBar2->value();
  driver->QueueClick(Centre(form->RadioButton20));                           // tungsten
  driver->QueueClick(Arrow(form->ScrollBar1, QStyle::SC_ScrollBarAddLine));  // voltage + 1
  driver->QueueClick(Centre(form->Label12));                                 // filter on
  driver->QueueClick(Arrow(form->ScrollBar2, QStyle::SC_ScrollBarAddPage));  // current + 10
  driver->QueueClick(Centre(form->RadioButton24));                           // energy axis
  // The application's event loop takes the first; the sweep it runs lets
  // the others in.
  QCoreApplication::processEvents();

  EXPECT_GE(watcher->maxDepth, 2) << "no event was handled inside a sweep";
  EXPECT_EQ(watcher->sweeps, 5);
  const ControlState state = form->ReadControlState();
  EXPECT_EQ(state.anode, Anode::Tungsten);
  EXPECT_EQ(state.voltagePosition, voltageBefore + 1);
  EXPECT_TRUE(state.filterOn);
  EXPECT_EQ(state.currentPosition, currentBefore + 10);
  EXPECT_EQ(state.axis, AxisMode::Energy);
  ExpectNestedSweepsAllPresentedTheLatestState();
}

// Each sweep, while it runs, receives the next user action: the sweeps nest
// as deep as the script is long, and unwind presenting the latest state.
TEST_F(ReentryTest, AnEventArrivingDuringEverySweepNestsAsDeepAsTheyCome) {
  form->CheckBox1->setChecked(true);
  QCoreApplication::processEvents();
  Restart();

  WindowDriver& d = *driver;
  TForm1& f = *form;
  const QRect thumb = ScrollBarPart(f.ScrollBar4, QStyle::SC_ScrollBarSlider);
  const QPoint grip = d.InWindow(f.ScrollBar4, thumb.center());
  watcher->queueDuringSweeps = {
      [&] { d.QueueClick(Centre(f.RadioButton5)); },   // silver
      [&] { d.QueueClick(Centre(f.RadioButton17)); },  // spectra compared
      [&] { d.QueueClick(Centre(f.RadioButton12)); },  // palladium foil
      [&] { d.QueueClick(Centre(f.RadioButton24)); },  // energy axis, which shows the scale control
      [&] { d.QueueClick(d.InWindow(f.UpDown1, f.UpDown1->ArrowRect(UpDownArrow::Right).center())); },
      [&] { d.QueueClick(Centre(f.CheckBox3)); },  // X10
      [&] {                                        // the thickness thumb dragged by two steps of 6 pixels
        d.QueuePress(grip);
        d.QueueMove(grip + QPoint(6, 0), Qt::LeftButton);
        d.QueueMove(grip + QPoint(12, 0), Qt::LeftButton);
        d.QueueRelease(grip + QPoint(12, 0));
      },
  };
  const int thicknessBefore = f.ScrollBar4->value();
  // The first action, delivered at once; everything else arrives during
  // sweeps.
  d.Click(Centre(f.RadioButton7));  // NaCl

  EXPECT_GE(watcher->maxDepth, 8);
  const ControlState state = f.ReadControlState();
  EXPECT_EQ(state.crystal, Crystal::NaCl);
  EXPECT_EQ(state.anode, Anode::Silver);
  EXPECT_EQ(state.curves, CurveChoice::CompareSpectra);
  EXPECT_EQ(state.material, FilterMaterial::Palladium);
  EXPECT_GT(state.thicknessPosition, thicknessBefore);
  EXPECT_EQ(state.axis, AxisMode::Energy);
  EXPECT_EQ(state.energyScale, 2);
  EXPECT_TRUE(state.thicknessTimes10);
  ExpectNestedSweepsAllPresentedTheLatestState();
}

// Turning the filter off with another curve chosen runs two sweeps from one
// handler, the first from inside it; events arriving then nest in the
// first, and the second sweep still presents the latest state.
TEST_F(ReentryTest, EventsDuringTheFilterOffChainEndOnTheLatestState) {
  form->CheckBox1->setChecked(true);
  form->RadioButton16->setChecked(true);
  QCoreApplication::processEvents();
  Restart();

  WindowDriver& d = *driver;
  TForm1& f = *form;
  watcher->queueDuringSweeps = {
      [&] { d.QueueClick(Arrow(f.ScrollBar1, QStyle::SC_ScrollBarSubPage)); },  // voltage - 10
      [&] { d.QueueClick(Centre(f.RadioButton16)); },  // covered again by then: must do nothing
      [&] { d.QueueClick(Centre(f.Label12)); },        // filter on again
  };
  const int voltageBefore = f.ScrollBar1->value();
  d.Click(Centre(f.CheckBox1));  // filter off: "Spektrum" forced, two sweeps

  const ControlState state = f.ReadControlState();
  EXPECT_EQ(state.voltagePosition, voltageBefore - 10);
  EXPECT_EQ(state.curves, CurveChoice::Spectrum);
  EXPECT_TRUE(state.filterOn);
  ExpectNestedSweepsAllPresentedTheLatestState();
}

}  // namespace
}  // namespace velmora
