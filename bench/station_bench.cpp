// The main window's speed while the measuring station runs a scan at "1×":
// a pointer move over the diagram (the readout) and a switch of the x axis
// (a sweep, and on the angle axis the marks over the curve), each from the
// event to the window having shown it, against the same without a scan.
// The scan steps the Bragg angle from 3 to 22 degrees in 0.01 with a gate
// of 0.1 s, so that at 1× a step falls due every 100 ms and the station's
// timer redraws its chart and the marks of up to 1901 points meanwhile.
// The time of those redraws is part of what an event waits for when they
// fall in its way. The windows run on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <memory>

#include "ui/main_window.h"
#include "ui/station_window.h"

namespace velmora {
namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "velmora-bench";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *application;
}

class Presented : public FormObserver {
 public:
  void DiagramPresented() override { ++count; }
  int count = 0;
};

// The main window shown with its first diagram, and with `scanning` the
// station running its fine angle scan at 1×, some seconds in.
struct Windows {
  explicit Windows(bool scanning) {
    form.SetStationFolder(folder.path());
    form.show();
    form.activateWindow();
    while (presented.count == 0) QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!scanning) return;
    form.OpenStation();
    TForm2& station = *form.Station();
    station.Behaviour().SetText(form::Control::StepEdit, "0,01");
    station.Behaviour().SetText(form::Control::GateEdit, "0,1");
    station.Behaviour().Click(form::Control::Speed1);
    station.Behaviour().Click(form::Control::StartButton);
    // A few seconds in: some dozens of points over the curve.
    QElapsedTimer warm;
    warm.start();
    while (warm.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 10);
  }

  QApplication& application = App();
  QTemporaryDir folder;
  Presented presented;
  TForm1 form{&presented};
};

// A pointer move over the diagram, delivered as the window system does, to
// the readout boxes painted.
void BM_ReadoutMove(benchmark::State& state) {
  Windows windows(state.range(0) != 0);
  int x = 100;
  for (auto _ : state) {
    x = x >= 700 ? 100 : x + 3;
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 300), windows.form.PaintBox1->mapToGlobal(QPointF(x, 300)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(windows.form.PaintBox1, &move);
    QApplication::processEvents();
  }
  state.counters["scanning"] = static_cast<double>(state.range(0));
  if (windows.form.Station() != nullptr) {
    state.counters["points"] =
        static_cast<double>(windows.form.Station()->Behaviour().Session().Scans().back().record.rows.size());
  }
}
BENCHMARK(BM_ReadoutMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The x axis switched between the energy and the Bragg angle, each switch a
// sweep drawn (with the marks on the angle axis).
void BM_AxisSwitch(benchmark::State& state) {
  Windows windows(state.range(0) != 0);
  bool energy = false;
  for (auto _ : state) {
    energy = !energy;
    (energy ? windows.form.RadioButton24 : windows.form.RadioButton19)->setChecked(true);
    QApplication::processEvents();
  }
  state.counters["scanning"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_AxisSwitch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
