// The window under a long stretch of random use, from a fixed seed: clicks
// on every control (covered ones too), scroll-bar arrows, trough clicks and
// thumb drags, the energy-scale arrows, the filter heading, the overlays
// opened and closed, the pointer moving over the diagram and the bare
// window. Every event goes through the window as a user's would. Between
// stretches of events the controls must agree with what the window shows,
// and the diagram and number boxes must be those of the present state.

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "render/diagram_bitmap.h"
#include "tests/robustness/window_driver.h"
#include "tests/ui/form_recorder.h"
#include "tests/ui/ui_test_support.h"
#include "ui/bitmap_image.h"
#include "ui/main_window.h"

namespace velmora {
namespace {

using test::ScrollBarPart;
using test::WindowDriver;

// Ten thousand events, in the sanitizer build as well (there they take some
// seven seconds). VELMORA_RANDOM_EVENTS sets another number, for a longer
// soak by hand; the seed and the kinds of events stay the same.
int EventCount() {
  const char* text = std::getenv("VELMORA_RANDOM_EVENTS");
  if (text == nullptr || *text == '\0') return 10000;
  return std::max(1, std::atoi(text));
}

constexpr std::uint32_t kSeed = 20261215;
constexpr int kEventsBetweenChecks = 250;

// A small deterministic source of choices: the same on every platform.
class Choices {
 public:
  explicit Choices(std::uint32_t seed) : engine_(seed) {}
  // 0 .. n-1
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }
  QPoint Inside(const QRect& r) { return {r.left() + Below(r.width()), r.top() + Below(r.height())}; }

 private:
  std::mt19937 engine_;
};

class RandomUseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>(&recorder);
    // Large enough for the whole layout: nothing scrolls.
    form->resize(kLayoutWidth + 40, kLayoutHeight + 40);
    form->show();
    ASSERT_TRUE(test::WaitUntil([&] { return recorder.presentations >= 1; }));
    driver = std::make_unique<WindowDriver>(*form);
  }

  // Every control of the window that a click can be aimed at, "Ende"
  // excepted (it ends the program): radio buttons, check boxes, headings
  // and other labels, scroll bars, the energy-scale control, buttons, the
  // number boxes, the diagram, the covers and the overlays' parts.
  std::vector<QWidget*> ClickTargets() const {
    std::vector<QWidget*> targets;
    for (QWidget* w : form->ClientSurface()->findChildren<QWidget*>()) {
      if (w == form->Button2) continue;
      targets.push_back(w);
    }
    return targets;
  }

  // Overlays and covers: a click on them must run nothing.
  bool IsCover(const QWidget* w) const {
    for (const QWidget* inert : {static_cast<const QWidget*>(form->Panel8), static_cast<const QWidget*>(form->Panel9),
                                 static_cast<const QWidget*>(form->Panel13), static_cast<const QWidget*>(form->Panel11),
                                 static_cast<const QWidget*>(form->Panel14), static_cast<const QWidget*>(form->Panel12),
                                 static_cast<const QWidget*>(form->Image2), static_cast<const QWidget*>(form->Image5),
                                 static_cast<const QWidget*>(form->Label20)}) {
      if (w == inert) return true;
    }
    return false;
  }

  // Handlers run since the recorder held `from` of them, the readout's
  // pointer moves left out.
  std::vector<std::string> HandlersSince(std::size_t from) const {
    std::vector<std::string> handlers;
    for (std::size_t i = from; i < recorder.handlers.size(); ++i) {
      const std::string& h = recorder.handlers[i];
      if (h != "PaintBox1MouseMove" && h != "FormMouseMove") handlers.push_back(h);
    }
    return handlers;
  }

  // A click at the window position, unless "Ende" lies there. Checks that a
  // click on a cover or an open overlay runs nothing.
  void ClickAt(QPoint at) {
    QWidget* hit = driver->WidgetAt(at);
    if (hit == form->Button2) return;
    driver->MoveTo(at);
    const std::size_t handlersBefore = recorder.handlers.size();
    const std::size_t sweepsBefore = recorder.sweeps.size();
    driver->Press(at);
    driver->Release(at);
    if (hit != nullptr && IsCover(hit)) {
      const std::vector<std::string> ran = HandlersSince(handlersBefore);
      EXPECT_TRUE(ran.empty()) << "a click on " << hit->objectName().toStdString() << " ran " << ran.front();
      EXPECT_EQ(recorder.sweeps.size(), sweepsBefore)
          << "a click on " << hit->objectName().toStdString() << " ran a sweep";
    }
  }

  QScrollBar* AnyScrollBar(Choices& choose) const {
    QScrollBar* bars[] = {form->ScrollBar1, form->ScrollBar2, form->ScrollBar4};
    return bars[choose.Below(3)];
  }

  void ScrollBarPartClick(Choices& choose, QStyle::SubControl part) {
    QScrollBar* bar = AnyScrollBar(choose);
    const QRect r = ScrollBarPart(bar, part);
    if (r.isEmpty()) return;  // no trough on that side of the thumb
    ClickAt(driver->InWindow(bar, choose.Inside(r)));
  }

  void ThumbDrag(Choices& choose) {
    QScrollBar* bar = AnyScrollBar(choose);
    const QRect thumb = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    if (thumb.isEmpty()) return;
    QPoint at = driver->InWindow(bar, thumb.center());
    if (driver->WidgetAt(at) == form->Button2) return;
    driver->MoveTo(at);
    driver->Press(at);
    const int moves = 1 + choose.Below(8);
    for (int i = 0; i < moves; ++i) {
      // Mostly along the bar, now and then off it, as a hand does.
      at += QPoint(choose.Below(41) - 20, choose.Chance(20) ? choose.Below(31) - 15 : 0);
      driver->MoveTo(at);
    }
    driver->Release(at);
  }

  void UpDownPress(Choices& choose) {
    const QRect half = form->UpDown1->ArrowRect(choose.Chance(50) ? UpDownArrow::Left : UpDownArrow::Right);
    ClickAt(driver->InWindow(form->UpDown1, choose.Inside(half)));
  }

  // Points of the window surface that no panel covers.
  QPoint BareWindowPoint(Choices& choose) const {
    const QRect gaps[] = {
        QRect(0, 0, 8, kLayoutHeight),     // left margin
        QRect(737, 6, 7, 528),             // between the diagram and the filter panel
        QRect(8, 534, 993, 8),             // below the diagram
        QRect(0, 711, kLayoutWidth, 6),    // bottom margin
        QRect(1001, 0, 8, kLayoutHeight),  // right margin
    };
    Choices local(static_cast<std::uint32_t>(choose.Below(1 << 30)));
    const QRect& r = gaps[local.Below(5)];
    return driver->InWindow(form->ClientSurface(), local.Inside(r));
  }

  void OneRandomEvent(Choices& choose, const std::vector<QWidget*>& targets) {
    const int kind = choose.Below(100);
    if (kind < 40) {
      // Anywhere on any control, covered or not.
      QWidget* target = targets[static_cast<std::size_t>(choose.Below(static_cast<int>(targets.size())))];
      if (target->width() <= 0 || target->height() <= 0) return;
      const QPoint local = choose.Chance(50) ? target->rect().center() : choose.Inside(target->rect());
      ClickAt(driver->InWindow(target, local));
    } else if (kind < 52) {
      ScrollBarPartClick(choose, choose.Chance(50) ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
    } else if (kind < 60) {
      ScrollBarPartClick(choose, choose.Chance(50) ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
    } else if (kind < 65) {
      ThumbDrag(choose);
    } else if (kind < 70) {
      UpDownPress(choose);
    } else if (kind < 73) {
      ClickAt(driver->CentreInWindow(form->Label12));
    } else if (kind < 79) {
      // The overlays' closing buttons, or where they would be. "Info" and
      // "Daten" are among the controls above; without these clicks the
      // overlays would lie over the window most of the time.
      ClickAt(driver->CentreInWindow(choose.Chance(50) ? static_cast<QWidget*>(form->Button4)
                                                       : static_cast<QWidget*>(form->Button6)));
    } else if (kind < 90) {
      driver->MoveTo(driver->InWindow(form->PaintBox1, choose.Inside(form->PaintBox1->rect())));
    } else if (kind < 95) {
      driver->MoveTo(BareWindowPoint(choose));
    } else {
      ClickAt(driver->InWindow(form->ClientSurface(), choose.Inside(QRect(0, 0, kLayoutWidth, kLayoutHeight))));
    }
  }

  void ExpectConsistent(int afterEvents) {
    SCOPED_TRACE("after " + std::to_string(afterEvents) + " events");
    for (const std::string& fault : test::InconsistentControls(*form)) ADD_FAILURE() << fault;
    for (const std::string& fault : test::OutputsDifferingFromAFreshRecompute(*form)) ADD_FAILURE() << fault;
    // Every sweep ran to its presentation, nested ones included.
    EXPECT_EQ(static_cast<long>(recorder.sweeps.size()), static_cast<long>(recorder.presentations));
  }

  test::FormRecorder recorder;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<WindowDriver> driver;
};

TEST_F(RandomUseTest, ControlsStayConsistentAndTheDiagramShowsThePresentState) {
  const std::vector<QWidget*> targets = ClickTargets();
  for (const QWidget* control :
       {static_cast<const QWidget*>(form->RadioButton25), static_cast<const QWidget*>(form->Label12),
        static_cast<const QWidget*>(form->UpDown1), static_cast<const QWidget*>(form->Button4),
        static_cast<const QWidget*>(form->Panel13), static_cast<const QWidget*>(form->PaintBox1)}) {
    ASSERT_NE(std::find(targets.begin(), targets.end(), control), targets.end()) << control->objectName().toStdString();
  }
  Choices choose(kSeed);
  const int events = EventCount();
  recorder.Clear();
  for (int i = 1; i <= events; ++i) {
    OneRandomEvent(choose, targets);
    if (i % kEventsBetweenChecks == 0 || i == events) ExpectConsistent(i);
    if (HasFailure()) break;
  }
  ASSERT_TRUE(form->isVisible());
  // A run that hardly changes anything proves little.
  EXPECT_GT(static_cast<long>(recorder.sweeps.size()), events / 10);

  // PaintBox1 shows the diagram of the final state.
  EXPECT_EQ(test::DifferingPixels(form->PaintBox1->grab().toImage(), ViewOf(form->Diagram())), 0);
}

}  // namespace
}  // namespace velmora
