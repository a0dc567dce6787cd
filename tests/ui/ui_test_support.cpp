#include "ui_test_support.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStyleOptionSlider>
#include <QThread>

#include "settings/state_text.h"
#include "ui/main_window.h"
#include "ui/station_window.h"

namespace velmora::test {

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

int StackIndex(const QWidget* widget) {
  int index = 0;
  for (const QObject* child : widget->parentWidget()->children()) {
    if (child == widget) return index;
    if (child->isWidgetType()) ++index;
  }
  return -1;
}

QImage AsRgb888(const QImage& image) { return image.convertToFormat(QImage::Format_RGB888); }

long DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  const QImage x = AsRgb888(a);
  const QImage y = AsRgb888(b);
  long differing = 0;
  for (int row = 0; row < x.height(); ++row) {
    const uchar* p = x.constScanLine(row);
    const uchar* q = y.constScanLine(row);
    for (int column = 0; column < x.width(); ++column) {
      if (p[3 * column] != q[3 * column] || p[3 * column + 1] != q[3 * column + 1] ||
          p[3 * column + 2] != q[3 * column + 2]) {
        ++differing;
      }
    }
  }
  return differing;
}

QByteArray RunProgram(const QString& program, const QStringList& arguments, int& exitCode, int timeoutMs) {
  QProcess process;
  process.start(program, arguments);
  exitCode = -1;
  if (!process.waitForStarted(timeoutMs)) return {};
  const bool ended = WaitUntil([&] { return process.state() == QProcess::NotRunning; }, timeoutMs);
  if (!ended) {
    process.kill();
    process.waitForFinished(1000);
    return {};
  }
  exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return process.readAllStandardOutput();
}

QRect ScrollBarPart(const QScrollBar* bar, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.subControls = QStyle::SC_None;
  option.activeSubControls = QStyle::SC_None;
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.upsideDown = bar->invertedAppearance();
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

void MeasureInStation(TForm1& form, const std::string& stateText) {
  const Result<StateSettings> settings = ParseStateText(stateText, Language::English);
  ASSERT_TRUE(settings && settings.Value().scan) << stateText;
  form.Behaviour().ApplyControlState(settings.Value().controls);
  form::Station& station = form.Station()->Behaviour();
  station.ShowSettings(*settings.Value().scan);
  station.Click(form::Control::SpeedInstant);
  const std::size_t before = station.Session().Scans().size();
  station.Click(form::Control::StartButton);
  ASSERT_TRUE(WaitUntil([&] { return station.Session().Scans().size() == before + 1 && !station.Running(); }))
      << station.Text(form::Control::StationMessage);
}

void MeasureMoseleyLines(TForm1& form) {
  // Fe's Kβ and Kα near 25.9° and 28.7°, Cu's near 20.2° and 22.5°, Mo's
  // near 9.0° and 10.1° with LiF.
  for (const char* scan : {"anode=Fe&voltage=35&scan=angle&from=25&to=30&step=0.1&gate=1&seed=1",
                           "anode=Cu&voltage=35&scan=angle&from=19&to=24&step=0.1&gate=1&seed=2",
                           "anode=Mo&voltage=35&scan=angle&from=8&to=11&step=0.1&gate=1&seed=3"}) {
    MeasureInStation(form, scan);
  }
}

}  // namespace velmora::test
