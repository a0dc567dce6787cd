// The main window's speed: from a change of the voltage slider to the new
// diagram drawn in PaintBox1, as while the thumb is dragged; and the start-up
// to the first diagram with the resident memory after it. The window runs
// on Qt's offscreen platform, so no display is needed.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <memory>
#include <unistd.h>

#include "ui/main_window.h"

namespace {

QApplication& Application() {
  static int argc = 1;
  static char name[] = "velmora-bench";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *application;
}

class PresentationCounter : public velmora::FormObserver {
 public:
  void DiagramPresented() override { ++presented; }
  int presented = 0;
};

// Shows the window and waits for the first diagram, as at start-up.
void ShowAndWaitForFirstDiagram(velmora::TForm1& form, PresentationCounter& counter) {
  form.show();
  form.activateWindow();
  while (counter.presented == 0) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  }
  return -1;
}

// One voltage position after another, up and down the range, each drawn.
void BM_VoltageSliderToDiagram(benchmark::State& state) {
  Application();
  PresentationCounter counter;
  velmora::TForm1 form(&counter);
  ShowAndWaitForFirstDiagram(form, counter);
  int position = form.ScrollBar1->value();
  int step = 1;
  for (auto _ : state) {
    if (position + step > form.ScrollBar1->maximum() || position + step < form.ScrollBar1->minimum()) step = -step;
    position += step;
    form.ScrollBar1->setValue(position);
  }
  state.counters["diagrams"] = counter.presented - 1;
}
BENCHMARK(BM_VoltageSliderToDiagram)->Unit(benchmark::kMillisecond);

// From creating the window to its first diagram on screen.
void BM_StartupToFirstDiagram(benchmark::State& state) {
  Application();
  long resident = 0;
  for (auto _ : state) {
    PresentationCounter counter;
    auto form = std::make_unique<velmora::TForm1>(&counter);
    ShowAndWaitForFirstDiagram(*form, counter);
    state.PauseTiming();
    resident = ResidentKilobytes();
    form.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["resident_kB_after_start"] = static_cast<double>(resident);
}
BENCHMARK(BM_StartupToFirstDiagram)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
