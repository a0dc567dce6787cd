// The window on a real X server: real mouse clicks through the server
// (xdotool), the diagram as the server shows it, the clipboard as another
// program reads it (xclip), and start-up under a window manager.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>

#include "form_recorder.h"
#include "ui/bitmap_image.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "ui_test_support.h"
#include "xserver_support.h"

namespace velmora {
namespace {

using test::ClickAt;
using test::DifferingPixels;
using test::FormRecorder;
using test::Settle;
using test::WaitUntil;
using test::XDoTool;
using Strings = std::vector<std::string>;

QPoint OnScreen(QWidget* control, QPoint at) { return control->mapToGlobal(at); }
QPoint CentreOnScreen(QWidget* control) { return OnScreen(control, control->rect().center()); }

QImage ScreenPixels(QRect area) {
  return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

QRect PaintBoxOnScreen(TForm1& form) { return QRect(form.PaintBox1->mapToGlobal(QPoint(0, 0)), QSize(720, 520)); }

// The pixels of the diagram area that the window-type controls lying above
// PaintBox1 (the readout boxes, the energy-scale control) leave visible,
// taken from an image of the area; the rest is painted black.
QImage DiagramAreaOnly(TForm1& form, QImage image) {
  image = test::AsRgb888(image);
  for (QWidget* above :
       {static_cast<QWidget*>(form.Edit4), static_cast<QWidget*>(form.Edit5), static_cast<QWidget*>(form.UpDown1)}) {
    if (above->isHidden()) continue;
    const QRect area = above->geometry().translated(-form.PaintBox1->pos());
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) image.setPixelColor(x, y, Qt::black);
    }
  }
  return image;
}

// Whether the screen shows the diagram bitmap wherever PaintBox1 is not
// covered.
long DifferingFromDiagram(TForm1& form) {
  return DifferingPixels(DiagramAreaOnly(form, ScreenPixels(PaintBoxOnScreen(form))),
                         DiagramAreaOnly(form, ViewOf(form.Diagram())));
}

class XServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool is needed";
    ASSERT_FALSE(QStandardPaths::findExecutable("xclip").isEmpty()) << "xclip is needed";
    // Without a window manager the window stands where it is put.
    form->move(0, 0);
    form->resize(1300, 800);
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return form->isVisible() && form->windowHandle()->isExposed(); }));
    // Even without a window manager the window takes the input focus when
    // asked, and with it its first activation and first diagram.
    form->activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return recorder.presentations >= 1; }));
    Settle();
    recorder.Clear();
  }

  FormRecorder recorder;
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>(&recorder);
};

TEST_F(XServerTest, RealClicksReachOnlyWhatIsNotCovered) {
  struct Step {
    const char* name;
    std::function<QPoint(TForm1&)> where;
    Strings handlers;
    int sweeps;
  };
  // clang-format off
  const Step steps[] = {
    {"covered filter material", [](TForm1& f) { return CentreOnScreen(f.RadioButton25); }, {}, 0},
    {"covered curve choice", [](TForm1& f) { return CentreOnScreen(f.RadioButton15); }, {}, 0},
    {"filter box", [](TForm1& f) { return CentreOnScreen(f.CheckBox1); }, {"CheckBox1Click"}, 1},
    {"uncovered filter material", [](TForm1& f) { return CentreOnScreen(f.RadioButton25); }, {"RadioButton25Click"}, 1},
    {"uncovered curve choice", [](TForm1& f) { return CentreOnScreen(f.RadioButton15); }, {"RadioButton15Click"}, 1},
    {"heading turns the filter off", [](TForm1& f) { return CentreOnScreen(f.Label12); },
     {"Label12Click", "CheckBox1Click", "RadioButton14Click"}, 2},
    {"voltage arrow right", [](TForm1& f) { return OnScreen(f.ScrollBar1, {f.ScrollBar1->width() - 4, 6}); }, {"ScrollBar1Change"}, 1},
    {"voltage trough right of the thumb", [](TForm1& f) { return OnScreen(f.ScrollBar1, {f.ScrollBar1->width() - 30, 6}); }, {"ScrollBar1Change"}, 1},
    {"energy axis", [](TForm1& f) { return CentreOnScreen(f.RadioButton24); }, {"RadioButton24Click"}, 1},
    {"covered crystal", [](TForm1& f) { return CentreOnScreen(f.RadioButton8); }, {}, 0},
    {"scale left arrow at 1", [](TForm1& f) { return OnScreen(f.UpDown1, {8, 8}); }, {}, 0},
    {"scale right arrow", [](TForm1& f) { return OnScreen(f.UpDown1, {48, 8}); }, {"UpDown1Click"}, 1},
    {"scale right arrow at 2", [](TForm1& f) { return OnScreen(f.UpDown1, {48, 8}); }, {}, 0},
    {"data overlay opened", [](TForm1& f) { return CentreOnScreen(f.Button5); }, {"Button5Click"}, 0},
    {"info button under the overlay", [](TForm1& f) { return CentreOnScreen(f.Button3); }, {}, 0},
    {"data overlay closed", [](TForm1& f) { return CentreOnScreen(f.Button6); }, {"Button6Click"}, 0},
    {"info overlay opened", [](TForm1& f) { return CentreOnScreen(f.Button3); }, {"Button3Click"}, 0},
    {"info overlay closed", [](TForm1& f) { return CentreOnScreen(f.Button4); }, {"Button4Click"}, 0},
  };
  // clang-format on
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    recorder.Clear();
    ClickAt(step.where(*form));
    if (step.handlers.empty()) {
      Settle();
    } else {
      EXPECT_TRUE(WaitUntil([&] { return recorder.handlers.size() >= step.handlers.size(); }));
      Settle();
    }
    EXPECT_EQ(recorder.handlers, step.handlers);
    EXPECT_EQ(static_cast<int>(recorder.sweeps.size()), step.sweeps);
  }
  EXPECT_EQ(form->ScrollBar1->value(), 361);
  EXPECT_EQ(form->UpDown1->Position(), 2);
  EXPECT_EQ(form->ReadControlState().material, FilterMaterial::Beryllium);
  EXPECT_FALSE(form->CheckBox1->isChecked());
}

TEST_F(XServerTest, DraggingTheThumbSweepsAtEveryPositionItTakes) {
  std::vector<int> taken;
  QObject::connect(form->ScrollBar1, &QAbstractSlider::valueChanged, form->ScrollBar1,
                   [&](int position) { taken.push_back(position); });
  // The thumb stands at the left of the trough at position 350.
  const QRect thumb = test::ScrollBarPart(form->ScrollBar1, QStyle::SC_ScrollBarSlider);
  const QPoint start = OnScreen(form->ScrollBar1, thumb.center());
  QStringList commands = {"mousemove", QString::number(start.x()), QString::number(start.y()), "mousedown", "1"};
  for (int step = 1; step <= 8; ++step) {
    commands << "sleep"
             << "0.05"
             << "mousemove" << QString::number(start.x() + 4 * step) << QString::number(start.y());
  }
  commands << "sleep"
           << "0.05"
           << "mouseup"
           << "1";
  XDoTool(commands);
  ASSERT_TRUE(WaitUntil([&] { return taken.size() >= 2 && !form->ScrollBar1->isSliderDown(); }));
  Settle();
  ASSERT_GE(taken.size(), 2u);
  // One sweep for each position, in the order taken, each with its position.
  ASSERT_EQ(recorder.sweeps.size(), taken.size());
  for (std::size_t i = 0; i < taken.size(); ++i) EXPECT_EQ(recorder.sweeps[i].voltagePosition, taken[i]);
  EXPECT_EQ(taken.back(), form->ScrollBar1->value());
  EXPECT_GT(form->ScrollBar1->value(), 350);
}

TEST_F(XServerTest, TheScreenShowsTheDiagramBitmap) {
  struct Case {
    const char* name;
    std::function<void(TForm1&)> change;
  };
  const Case cases[] = {
      {"start", [](TForm1&) {}},
      {"filter on, spectra compared",
       [](TForm1& f) {
         f.CheckBox1->setChecked(true);
         f.RadioButton17->setChecked(true);
       }},
      {"energy axis, tungsten",
       [](TForm1& f) {
         f.RadioButton24->setChecked(true);
         f.RadioButton20->setChecked(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(*form);
    Settle();
    EXPECT_EQ(DifferingFromDiagram(*form), 0);
  }
}

TEST_F(XServerTest, AnotherProgramPastesTheDiagramFromTheClipboard) {
  const QImage copied = CopyOf(form->Diagram());
  ClickAt(CentreOnScreen(form->Button1));
  ASSERT_TRUE(WaitUntil([&] { return recorder.handlers == Strings{"Button1Click"}; }));
  auto paste = [] {
    int exitCode = 0;
    const QByteArray png =
        test::RunProgram(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", "image/png", "-o"}, exitCode);
    EXPECT_EQ(exitCode, 0);
    return QImage::fromData(png, "PNG");
  };
  const QImage pasted = paste();
  EXPECT_EQ(pasted.size(), QSize(720, 520));
  EXPECT_EQ(DifferingPixels(pasted, copied), 0);
  // A later sweep leaves the clipboard as it was.
  form->ScrollBar1->setValue(1100);
  ASSERT_GT(DifferingPixels(ViewOf(form->Diagram()), copied), 0);
  EXPECT_EQ(DifferingPixels(paste(), copied), 0);
}

// The image with the given areas (in its own pixels) painted black.
QImage Masked(QImage image, std::initializer_list<QRect> areas) {
  image = test::AsRgb888(image);
  for (const QRect& area : areas) {
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y) {
      for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x) {
        image.setPixelColor(x, y, Qt::black);
      }
    }
  }
  return image;
}

TEST_F(XServerTest, RealClicksOpenAndCloseTheOverlaysAndTheScreenShowsTheirPages) {
  // What the page's widgets draw, text on white, is what the screen shows.
  auto drawn = [](Picture* picture) { return test::AsRgb888(picture->grab().toImage()); };
  auto onScreen = [](Picture* picture) {
    return ScreenPixels(QRect(picture->mapToGlobal(QPoint(0, 0)), picture->size()));
  };

  ClickAt(CentreOnScreen(form->Button5));
  ASSERT_TRUE(WaitUntil([&] { return form->Panel14->isVisible() && !form->Image5->LoadPending(); }));
  Settle();
  EXPECT_EQ(DifferingPixels(onScreen(form->Image5), drawn(form->Image5)), 0);

  ClickAt(CentreOnScreen(form->Button6));
  ASSERT_TRUE(WaitUntil([&] { return form->Panel14->isHidden(); }));
  Settle();
  EXPECT_EQ(DifferingFromDiagram(*form), 0);

  ClickAt(CentreOnScreen(form->Button3));
  ASSERT_TRUE(WaitUntil([&] { return form->Panel11->isVisible() && !form->Image2->LoadPending(); }));
  Settle();
  // The credit line and the close button lie over the page.
  const QPoint page = form->Image2->pos();
  const auto covers = {form->Label20->geometry().translated(-page), form->Panel12->geometry().translated(-page)};
  EXPECT_EQ(DifferingPixels(Masked(onScreen(form->Image2), covers), Masked(drawn(form->Image2), covers)), 0);
  // The credit line is drawn: dark text on the white margin of the page.
  const QImage credit =
      test::AsRgb888(ScreenPixels(QRect(form->Label20->mapToGlobal(QPoint(0, 0)), form->Label20->size())));
  long dark = 0;
  for (int y = 0; y < credit.height(); ++y) {
    for (int x = 0; x < credit.width(); ++x) dark += qGray(credit.pixel(x, y)) < 100 ? 1 : 0;
  }
  EXPECT_GT(dark, 50);

  ClickAt(CentreOnScreen(form->Button4));
  ASSERT_TRUE(WaitUntil([&] { return form->Panel11->isHidden(); }));
  Settle();
  EXPECT_EQ(DifferingFromDiagram(*form), 0);
  EXPECT_EQ(recorder.handlers, (Strings{"Button5Click", "Button6Click", "Button3Click", "Button4Click"}));
  EXPECT_TRUE(recorder.sweeps.empty());
}

TEST_F(XServerTest, RealPointerMovesReadOutTheDiagramAndBlankOverTheBareSurface) {
  const char separator = DecimalSeparator(ProgramLanguage());
  auto localised = [&](QString text) { return text.replace(QLatin1Char(','), QLatin1Char(separator)); };
  auto moveTo = [](QPoint at) { XDoTool({"mousemove", QString::number(at.x()), QString::number(at.y())}); };
  auto showing = [&](const QString& x, const QString& height) {
    return WaitUntil([&] { return form->Edit4->text() == x && form->Edit5->text() == height; });
  };

  moveTo(OnScreen(form->PaintBox1, {719, 10}));
  EXPECT_TRUE(showing(localised("35,45"), localised("100,0")));
  moveTo(OnScreen(form->Panel2, {724, 300}));  // the panel's margin
  moveTo(OnScreen(form->ClientSurface(), {740, 100}));
  EXPECT_TRUE(showing("     ", "     "));
  EXPECT_EQ(recorder.handlers.front(), "PaintBox1MouseMove");
  EXPECT_EQ(recorder.handlers.back(), "FormMouseMove");
  EXPECT_EQ(std::count(recorder.handlers.begin(), recorder.handlers.end(), "FormMouseMove"), 1);

  // A button held over the diagram: the moves beyond its edges, even
  // beyond the window, still reach it.
  const QPoint press = OnScreen(form->PaintBox1, {410, 250});
  const QPoint beyond = OnScreen(form->PaintBox1, {410, 1010});
  XDoTool({"mousemove", QString::number(press.x()), QString::number(press.y()), "mousedown", "1", "sleep", "0.1",
           "mousemove", QString::number(beyond.x()), QString::number(beyond.y())});
  EXPECT_TRUE(showing("20", localised("-108,3")));
  XDoTool({"mouseup", "1"});
  Settle();
  EXPECT_TRUE(recorder.sweeps.empty());
}

// Runs openbox for the time of a test; without a window manager a window
// may never become active.
class WindowManager {
 public:
  WindowManager() {
    marker_ = directory_.filePath(QStringLiteral("started"));
    process_.start(QStringLiteral("openbox"), {"--startup", "touch " + marker_});
    started_ = process_.waitForStarted(5000) && WaitUntil([&] { return QFile::exists(marker_); }, 10000);
  }
  ~WindowManager() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
      process_.kill();
      process_.waitForFinished(2000);
    }
  }
  bool Started() const { return started_; }

 private:
  QTemporaryDir directory_;
  QString marker_;
  QProcess process_;
  bool started_ = false;
};

TEST(XServerStartupTest, MaximisedWindowShowsTheFirstDiagramOnActivationAndRestoresToItsBounds) {
  WindowManager manager;
  ASSERT_TRUE(manager.Started());
  FormRecorder recorder;
  TForm1 form(&recorder);
  EXPECT_EQ(recorder.handlers, Strings{"FormCreate"});
  form.showMaximized();
  ASSERT_TRUE(WaitUntil([&] { return recorder.presentations >= 1; }, 10000)) << "the window never became active";
  Settle();
  EXPECT_EQ(recorder.handlers, (Strings{"FormCreate", "FormActivate"}));
  EXPECT_EQ(recorder.sweeps.size(), 1u);
  EXPECT_TRUE(form.isMaximized());
  EXPECT_EQ(form.Edit1->text(), "35");
  // The screen is large enough: no scroll bar, the layout at its places.
  EXPECT_FALSE(form.Scroller()->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(form.Scroller()->verticalScrollBar()->isVisible());
  EXPECT_EQ(form.Panel2->mapTo(&form, QPoint(0, 0)), QPoint(8, 6));
  EXPECT_EQ(DifferingFromDiagram(form), 0);

  form.showNormal();
  // The window manager may adjust its frame a moment after the window has
  // set its bounds; the window follows until its outer bounds are right.
  WaitUntil([&] { return !form.isMaximized() && form.frameGeometry() == QRect(109, 307, 1220, 1205); });
  Settle();
  EXPECT_FALSE(form.isMaximized());
  EXPECT_EQ(form.frameGeometry(), QRect(109, 307, 1220, 1205));
  EXPECT_EQ(recorder.sweeps.size(), 1u);
}

}  // namespace
}  // namespace velmora
