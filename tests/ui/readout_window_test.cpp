// The cursor readout in the window: pointer moves through the window system
// (Qt finds the control under the pointer, or the one holding the mouse),
// the boxes Edit4 and Edit5, and the decimal separator of the system's
// locale. CTest runs these tests under a German locale and under the C
// locale.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "form_recorder.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using test::FormRecorder;
using Strings = std::vector<std::string>;

// The locale the process runs in, named as the C library and Qt look it up.
std::string LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const QByteArray value = qgetenv(variable);
    if (!value.isEmpty()) return value.toStdString();
  }
  return "C";
}

// The decimal separator of the language the program speaks in that locale:
// German (a comma) in a German locale and in the C locale, the program's
// own language; English (a point) in an English one; none for locales these
// tests do not know.
std::optional<char> ExpectedSeparator() {
  const std::string name = LocaleName();
  if (name.rfind("de_", 0) == 0 || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) return ',';
  if (name.rfind("en_", 0) == 0) return '.';
  return std::nullopt;
}

const QString kBlank = QStringLiteral("     ");

class ReadoutWindowTest : public ::testing::Test {
 public:
  void SetUp() override {
    const std::optional<char> separator = ExpectedSeparator();
    if (!separator) GTEST_SKIP() << "run under LANG=de_DE.UTF-8 or LC_ALL=C, not " << LocaleName();
    separator_ = *separator;
    form->show();
    ASSERT_TRUE(test::WaitUntil([&] { return recorder.presentations >= 1; }));
    recorder.Clear();
  }

  void TearDown() override {
    // Whatever a test left pressed is let go, so the next window starts
    // without a mouse grab.
    if (QApplication::mouseButtons() != Qt::NoButton) {
      QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, QPoint(740, 100));
    }
  }

  // The point `at` of a control, in the window.
  QPoint InWindow(QWidget* control, QPoint at) const { return control->mapTo(form.get(), at); }

  // A pointer move as the window system reports it.
  void MoveTo(QWidget* control, QPoint at) { QTest::mouseMove(form->windowHandle(), InWindow(control, at)); }
  void MoveOverDiagram(int x, int y) { MoveTo(form->PaintBox1, QPoint(x, y)); }
  void MoveOverSurface(int x, int y) { MoveTo(form->ClientSurface(), QPoint(x, y)); }

  // A text of the German tables with the separator of this locale.
  QString Localised(const char* german) const {
    QString text = QString::fromUtf8(german);
    text.replace(QLatin1Char(','), QLatin1Char(separator_));
    return text;
  }

  char separator_ = '.';
  FormRecorder recorder;
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>(&recorder);
};

TEST_F(ReadoutWindowTest, TheBoxesStartEmpty) {
  EXPECT_EQ(form->Edit4->text(), "");
  EXPECT_EQ(form->Edit5->text(), "");
}

TEST_F(ReadoutWindowTest, PositionAlongTheXAxisInTheUnitsOfEachAxisMode) {
  struct Mode {
    const char* name;
    std::function<void(TForm1&)> choose;
    const char* origin;     // X = 10
    const char* leftEdge;   // X = 0
    const char* rightEdge;  // X = 719
  };
  const Mode modes[] = {
      {"wavelength", [](TForm1& f) { f.RadioButton18->setChecked(true); }, "0,0", "-3,3", "236,3"},
      {"angle", [](TForm1& f) { f.RadioButton19->setChecked(true); }, "0", "-0,5", "35,45"},
      {"energy, scale 1", [](TForm1& f) { f.RadioButton24->setChecked(true); }, "0,0", "-1,7", "118,2"},
      {"energy, scale 2", [](TForm1& f) { f.UpDown1->PressArrow(UpDownArrow::Right); }, "0,0", "-0,8", "59,1"},
  };
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    mode.choose(*form);
    const std::pair<int, const char*> columns[] = {{10, mode.origin}, {0, mode.leftEdge}, {719, mode.rightEdge}};
    for (const auto& [x, expected] : columns) {
      SCOPED_TRACE(x);
      MoveOverDiagram(x, 300);
      EXPECT_EQ(form->Edit4->text(), Localised(expected));
    }
  }
}

TEST_F(ReadoutWindowTest, HeightAboveTheXAxisIgnoresTheCurrentsZoom) {
  const std::pair<int, const char*> rows[] = {{490, "0,0"}, {10, "100,0"}, {0, "102,1"}, {519, "-6,0"}};
  for (const int current : {31, 500, 1}) {
    form->ScrollBar2->setValue(current);
    for (const auto& [y, expected] : rows) {
      SCOPED_TRACE(std::to_string(current) + ", y " + std::to_string(y));
      MoveOverDiagram(300, y);
      EXPECT_EQ(form->Edit5->text(), Localised(expected));
    }
  }
}

TEST_F(ReadoutWindowTest, MovesReadNothingButThePointerAndRunNoSweep) {
  MoveOverDiagram(719, 0);
  MoveOverSurface(740, 100);
  EXPECT_EQ(recorder.handlers, (Strings{"PaintBox1MouseMove", "FormMouseMove"}));
  EXPECT_TRUE(recorder.sweeps.empty());
  EXPECT_EQ(recorder.presentations, 0);
}

// Only the diagram and the bare window surface write the boxes; moving over
// anything else, the margins of the diagram's panel included, leaves them.
TEST_F(ReadoutWindowTest, OnlyTheDiagramAndTheBareSurfaceWriteTheBoxes) {
  struct Step {
    const char* name;
    std::function<void(ReadoutWindowTest&)> act;
    const char* x;       // nullptr: as before
    const char* height;  // nullptr: as before
  };
  auto over = [](auto control, QPoint at) {
    return [control, at](ReadoutWindowTest& t) { t.MoveTo(control(*t.form), at); };
  };
  auto centreOf = [](auto control) {
    return [control](ReadoutWindowTest& t) {
      QWidget* widget = control(*t.form);
      t.MoveTo(widget, widget->rect().center());
    };
  };
  const char* blank = "     ";
  // clang-format off
  const Step steps[] = {
    {"diagram", [](ReadoutWindowTest& t) { t.MoveOverDiagram(719, 0); }, "35,45", "102,1"},
    {"margin above the diagram", over([](TForm1& f) { return f.Panel2; }, {300, 1}), nullptr, nullptr},
    {"margin right of the diagram", over([](TForm1& f) { return f.Panel2; }, {724, 200}), nullptr, nullptr},
    {"margin below the diagram", over([](TForm1& f) { return f.Panel2; }, {300, 526}), nullptr, nullptr},
    {"x readout box", centreOf([](TForm1& f) { return f.Edit4; }), nullptr, nullptr},
    {"height readout box", centreOf([](TForm1& f) { return f.Edit5; }), nullptr, nullptr},
    {"filter panel", centreOf([](TForm1& f) { return f.Panel5; }), nullptr, nullptr},
    {"a button", centreOf([](TForm1& f) { return f.Button1; }), nullptr, nullptr},
    {"a label", centreOf([](TForm1& f) { return f.Label6; }), nullptr, nullptr},
    {"bare surface between two panels", [](ReadoutWindowTest& t) { t.MoveOverSurface(740, 100); }, blank, blank},
    {"diagram again", [](ReadoutWindowTest& t) { t.MoveOverDiagram(10, 490); }, "0", "0,0"},
    {"energy scale control",
     [](ReadoutWindowTest& t) {
       t.form->RadioButton24->setChecked(true);
       t.MoveTo(t.form->UpDown1, t.form->UpDown1->rect().center());
     },
     nullptr, nullptr},
    {"info overlay over the diagram",
     [](ReadoutWindowTest& t) {
       t.form->Behaviour().Click(form::Control::Button3);
       t.MoveTo(t.form->Panel2, {300, 300});
     },
     nullptr, nullptr},
    {"info overlay over the bare surface", [](ReadoutWindowTest& t) { t.MoveOverSurface(740, 100); }, nullptr, nullptr},
    {"data overlay", [](ReadoutWindowTest& t) {
       t.form->Behaviour().Click(form::Control::Button4);
       t.form->Behaviour().Click(form::Control::Button5);
       t.MoveTo(t.form->Panel2, {300, 300});
     },
     nullptr, nullptr},
    {"overlay closed, bare surface", [](ReadoutWindowTest& t) {
       t.form->Behaviour().Click(form::Control::Button6);
       t.MoveOverSurface(1005, 714);
     },
     blank, blank},
  };
  // clang-format on
  QString x;
  QString height;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act(*this);
    if (step.x != nullptr) x = Localised(step.x);
    if (step.height != nullptr) height = Localised(step.height);
    EXPECT_EQ(form->Edit4->text(), x);
    EXPECT_EQ(form->Edit5->text(), height);
  }
}

// A button pressed over the diagram keeps the moves coming to it while the
// pointer is beyond its edges, over other panels or outside the window.
TEST_F(ReadoutWindowTest, AButtonHeldOverTheDiagramKeepsReadingBeyondItsEdges) {
  QWindow* window = form->windowHandle();
  QTest::mousePress(window, Qt::LeftButton, {}, InWindow(form->PaintBox1, {100, 100}));
  recorder.Clear();
  struct Beyond {
    const char* name;
    QPoint at;  // in pixels of the paint box
    const char* x;
    const char* height;
  };
  const Beyond points[] = {
      {"over the filter panel", {800, 98}, "39,5", "81,7"},
      {"over the bare surface", {732, 98}, "36,1", "81,7"},
      {"left of the window", {-150, 300}, "-8", "39,6"},
      {"below the window", {410, 1450}, "20", "-200,0"},
  };
  for (const Beyond& point : points) {
    SCOPED_TRACE(point.name);
    QTest::mouseMove(window, InWindow(form->PaintBox1, point.at));
    EXPECT_EQ(form->Edit4->text(), Localised(point.x));
    EXPECT_EQ(form->Edit5->text(), Localised(point.height));
  }
  EXPECT_EQ(recorder.handlers, Strings(std::size(points), "PaintBox1MouseMove"));
  QTest::mouseRelease(window, Qt::LeftButton, {}, InWindow(form->PaintBox1, {410, 1450}));
  // Released, the panel under the pointer keeps its moves again.
  recorder.Clear();
  MoveTo(form->Panel5, {100, 100});
  EXPECT_TRUE(recorder.handlers.empty());
  EXPECT_EQ(form->Edit4->text(), Localised("20"));
}

TEST_F(ReadoutWindowTest, ChangingAxisModeOrScaleLeavesTheBoxesUntilTheNextMove) {
  MoveOverDiagram(719, 10);
  const QString x = form->Edit4->text();
  const QString height = form->Edit5->text();
  ASSERT_EQ(x, Localised("35,45"));
  const std::function<void(TForm1&)> changes[] = {
      [](TForm1& f) { f.RadioButton18->setChecked(true); },
      [](TForm1& f) { f.RadioButton24->setChecked(true); },
      [](TForm1& f) { f.UpDown1->PressArrow(UpDownArrow::Right); },
      [](TForm1& f) { f.ScrollBar2->setValue(400); },
  };
  for (const auto& change : changes) {
    change(*form);
    EXPECT_EQ(form->Edit4->text(), x);
    EXPECT_EQ(form->Edit5->text(), height);
  }
  MoveOverDiagram(707, 10);
  EXPECT_EQ(form->Edit4->text(), Localised("58,1"));
  EXPECT_EQ(form->Edit5->text(), Localised("100,0"));
}

}  // namespace
}  // namespace velmora
