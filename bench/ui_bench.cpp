// The main window's speed: from a change of the voltage slider to the new
// diagram drawn in PaintBox1, as while the thumb is dragged, in the start
// state and in the heaviest one; the start-up to the first diagram, within
// this process and as a program of its own, with the resident memory after
// it. The window runs on Qt's offscreen platform, so no display is needed.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/startup_child.h"
#include "ui/main_window.h"

extern char** environ;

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

// The controls as the start leaves them.
void StartState(velmora::TForm1&) {}

// The heaviest state to draw: tungsten, KBr (the longest angle sweep),
// current 500 (the tallest peaks), filter on with "Spektren (Vergleich) "
// (two curves traced); the voltage moves around 120 kV. That is the named
// state tungsten_120kv_full_current_compare (tests/support/named_states.h),
// set here through the controls as a user would.
void HeaviestState(velmora::TForm1& form) {
  form.RadioButton20->setChecked(true);
  form.RadioButton8->setChecked(true);
  form.ScrollBar2->setValue(form.ScrollBar2->maximum());
  form.CheckBox1->setChecked(true);
  form.RadioButton17->setChecked(true);
  form.ScrollBar1->setValue(form.ScrollBar1->maximum());
}

// One voltage position after another, each drawn, bouncing between the
// ends of a stretch of 100 positions that starts at the state's voltage.
void BM_VoltageSliderToDiagram(benchmark::State& state, void (*setUp)(velmora::TForm1&)) {
  Application();
  PresentationCounter counter;
  velmora::TForm1 form(&counter);
  ShowAndWaitForFirstDiagram(form, counter);
  setUp(form);
  QApplication::processEvents();
  const int first = form.ScrollBar1->value();
  const int low = first - 100 >= form.ScrollBar1->minimum() ? first - 100 : first;
  const int high = low + 100;
  int position = first;
  int step = position >= high ? -1 : 1;
  const int before = counter.presented;
  for (auto _ : state) {
    if (position + step > high || position + step < low) step = -step;
    position += step;
    form.ScrollBar1->setValue(position);
  }
  state.counters["diagrams"] = counter.presented - before;
}
BENCHMARK_CAPTURE(BM_VoltageSliderToDiagram, start_state, StartState)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VoltageSliderToDiagram, heaviest_tracing, HeaviestState)->Unit(benchmark::kMillisecond);

// From creating the window to its first diagram on screen, in this process
// (the application object and the libraries are ready).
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

// From starting a program to its first diagram on screen: a new process of
// this binary loads its libraries, creates the application object and the
// window, and reports its resident memory once the first diagram is drawn
// (see startup_child.h). Measured from the spawn to that report.
void BM_ProgramStartToFirstDiagram(benchmark::State& state) {
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) {
    state.SkipWithError("cannot find this program's file");
    return;
  }
  self[length] = '\0';
  long resident = 0;
  for (auto _ : state) {
    int out[2];
    if (pipe(out) != 0) {
      state.SkipWithError("pipe failed");
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char flag[] = "--startup-child";
    char* argv[] = {self, flag, nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
      close(out[0]);
      state.SkipWithError("spawn failed");
      return;
    }
    std::string report;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') report += c;
    const auto reported = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (report.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the started program did not report its first diagram");
      return;
    }
    resident = std::stol(report);
    state.SetIterationTime(std::chrono::duration<double>(reported - start).count());
  }
  state.counters["resident_kB_after_start"] = static_cast<double>(resident);
}
BENCHMARK(BM_ProgramStartToFirstDiagram)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

namespace velmora::bench {

int RunStartupChild() {
  int argc = 1;
  char name[] = "velmora";
  char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  PresentationCounter counter;
  TForm1 form(&counter);
  ShowAndWaitForFirstDiagram(form, counter);
  std::printf("%ld\n", ResidentKilobytes());
  std::fflush(stdout);
  return 0;
}

}  // namespace velmora::bench
