// The program at --zoom 200 on an X server of its own whose screen is large
// enough for the whole window at that size (2560 x 2560), as a projector's
// computer with a screen of ratio 1 shows it: the window lies within the
// screen at twice its size, the diagram is the core's picture for ratio 2
// pixel for pixel, and every caption of the window is drawn at the device's
// size, not enlarged: an enlarged picture is made of 2 x 2 blocks of one
// colour, a text set at 200 % has edges that split such blocks.

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <string>

#include "engine/spectrum.h"
#include "form/layout.h"
#include "render/scaled_diagram.h"
#include "settings/state_text.h"
#include "ui_test_support.h"
#include "xserver_support.h"

namespace velmora::large_screen {
namespace {

using test::DifferingPixels;
using test::WaitUntil;

constexpr int kScreen = 2560;
constexpr const char* kState = "anode=Cu&voltage=30&filter=on&material=Ni&thickness=0.02&curves=both";

// An X server of its own, ended with the test.
class OwnServer {
 public:
  OwnServer() {
    number_ = 150;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number_)) ||
           QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number_)))
      ++number_;
    const QString size = QStringLiteral("%1x%1x24").arg(kScreen);
    server_.start(QStringLiteral("Xvfb"), {Display(), "-screen", "0", size, "-nolisten", "tcp"});
    running_ = server_.waitForStarted(5000) &&
               WaitUntil([this] { return QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number_)); }, 10000);
  }
  ~OwnServer() {
    server_.terminate();
    server_.waitForFinished(5000);
  }
  bool Running() const { return running_; }
  QString Display() const { return QStringLiteral(":%1").arg(number_); }

  // A program run against this server, to its end.
  QByteArray Run(const QString& program, const QStringList& arguments) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), Display());
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(20000);
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << " " << arguments.join(' ').toStdString();
    return process.readAllStandardOutput();
  }

  // The whole screen as xwd dumps it: a big-endian header of 25 numbers and
  // the window's name, the colour table, then the rows of pixels of three or
  // four bytes (its bits per pixel), least significant first on this server:
  // blue, green, red.
  QImage Screen() const {
    const QByteArray dump = Run(QStringLiteral("xwd"), {"-root", "-silent"});
    const auto number = [&](int index) {
      const auto* p = reinterpret_cast<const unsigned char*>(dump.constData()) + 4 * index;
      return static_cast<quint32>(p[0]) << 24 | static_cast<quint32>(p[1]) << 16 | static_cast<quint32>(p[2]) << 8 |
             static_cast<quint32>(p[3]);
    };
    if (dump.size() < 100) return QImage();
    const quint32 headerSize = number(0);
    const int width = static_cast<int>(number(4));
    const int height = static_cast<int>(number(5));
    const quint32 byteOrder = number(7);
    const int bytesPerPixel = static_cast<int>(number(11)) / 8;
    const qsizetype bytesPerLine = number(12);
    const quint32 colours = number(19);
    const qsizetype first = headerSize + 12 * colours;
    if ((bytesPerPixel != 3 && bytesPerPixel != 4) || bytesPerLine < bytesPerPixel * width || byteOrder != 0 ||
        dump.size() < first + bytesPerLine * height)
      return QImage();
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const unsigned char*>(dump.constData()) + first + bytesPerLine * y;
      uchar* to = image.scanLine(y);
      for (int x = 0; x < width; ++x) {
        const unsigned char* pixel = row + bytesPerPixel * x;
        to[3 * x] = pixel[2];
        to[3 * x + 1] = pixel[1];
        to[3 * x + 2] = pixel[0];
      }
    }
    return image;
  }

 private:
  QProcess server_;
  int number_ = 0;
  bool running_ = false;
};

// A control's place in the main window's client area, in layout pixels.
QRect InWindow(const form::LayoutRow& row) {
  QRect r(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height);
  for (form::Control parent = row.parent; parent != form::kWindow; parent = form::RowOf(parent).parent) {
    r.translate(form::RowOf(parent).bounds.left, form::RowOf(parent).bounds.top);
  }
  return r;
}

bool ShownAtStart(const form::LayoutRow& row) {
  for (const form::LayoutRow* r = &row;; r = &form::RowOf(r->parent)) {
    if (!r->visible) return false;
    if (r->parent == form::kWindow) return true;
  }
}

// Whether some 2 x 2 block of device pixels within the rectangle, at even
// coordinates, holds more than one colour.
bool SplitsABlock(const QImage& screen, const QRect& r) {
  for (int y = r.top() & ~1; y + 1 <= r.bottom(); y += 2) {
    for (int x = r.left() & ~1; x + 1 <= r.right(); x += 2) {
      const QRgb p = screen.pixel(x, y);
      if (screen.pixel(x + 1, y) != p || screen.pixel(x, y + 1) != p || screen.pixel(x + 1, y + 1) != p) return true;
    }
  }
  return false;
}

TEST(XServerLargeScreenTest, AtZoom200TheWholeWindowIsOnScreenTwiceAsLargeAndEveryCaptionSharp) {
  const OwnServer server;
  ASSERT_TRUE(server.Running()) << "Xvfb did not start";
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  QProcess velmora;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), server.Display());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
  velmora.setProcessEnvironment(environment);
  velmora.start(QStringLiteral(VELMORA_PROGRAM_PATH), {"--state", kState, "--zoom", "200"});
  ASSERT_TRUE(velmora.waitForStarted(5000));
  const std::unique_ptr<QProcess, void (*)(QProcess*)> ended(&velmora, [](QProcess* p) {
    p->kill();
    p->waitForFinished(5000);
  });
  const QString xdotool = QStringLiteral("xdotool");
  const QString window = QString::fromUtf8(
      server.Run(xdotool, {"search", "--sync", "--onlyvisible", "--name", "^Velmora$"}).split('\n').first());
  // Without a window manager the window becomes active, and draws its first
  // diagram, when it gets the input focus.
  server.Run(xdotool, {"windowmove", "--sync", window, "0", "0"});
  server.Run(xdotool, {"windowfocus", "--sync", window});
  int left = -1;
  int top = -1;
  int width = 0;
  int height = 0;
  for (const QByteArray& line : server.Run(xdotool, {"getwindowgeometry", "--shell", window}).split('\n')) {
    if (line.startsWith("X=")) left = line.mid(2).toInt();
    if (line.startsWith("Y=")) top = line.mid(2).toInt();
    if (line.startsWith("WIDTH=")) width = line.mid(6).toInt();
    if (line.startsWith("HEIGHT=")) height = line.mid(7).toInt();
  }
  // Twice the window's restored size, all of it on the screen.
  EXPECT_EQ(QSize(width, height), QSize(2 * form::kRestoredWidth, 2 * form::kRestoredHeight));
  EXPECT_TRUE(QRect(0, 0, kScreen, kScreen).contains(QRect(left, top, width, height)))
      << left << "," << top << " " << width << " x " << height;

  const Result<StateSettings> state = ParseStateText(kState, Language::English);
  ASSERT_TRUE(state);
  const RgbImage drawn = DrawDiagram(state.Value().controls, ComputeSpectrum(state.Value().controls), 2.0);
  QImage expected = test::Picture(drawn);
  const QRect diagram = InWindow(form::RowOf(form::Control::PaintBox1));
  // The readout boxes over the diagram's corners are left out.
  const auto coverReadouts = [&](QImage& image) {
    QPainter painter(&image);
    for (const form::Control box : {form::Control::Edit4, form::Control::Edit5}) {
      const QRect r = InWindow(form::RowOf(box)).translated(-diagram.topLeft());
      painter.fillRect(2 * r.left(), 2 * r.top(), 2 * r.width(), 2 * r.height(), Qt::black);
    }
  };
  coverReadouts(expected);
  QImage screen;
  QImage shown;
  const bool sharp = WaitUntil(
      [&] {
        screen = server.Screen();
        if (screen.isNull()) return false;
        shown = screen.copy(left + 2 * diagram.left(), top + 2 * diagram.top(), 1440, 1040);
        coverReadouts(shown);
        return DifferingPixels(shown, expected) == 0;
      },
      15000);
  ASSERT_FALSE(screen.isNull()) << "xwd gave no picture of four bytes a pixel";
  EXPECT_TRUE(sharp) << DifferingPixels(shown, expected) << " pixels of the diagram differ";

  // Every caption the window shows at its start, at its place doubled.
  int captions = 0;
  for (const form::LayoutRow& row : form::RowsOf(form::FormWindow::Main)) {
    const bool captioned = row.kind == form::Kind::Label || row.kind == form::Kind::RadioButton ||
                           row.kind == form::Kind::CheckBox || row.kind == form::Kind::PushButton;
    if (!captioned || row.caption.find_first_not_of(' ') == std::string_view::npos) continue;
    if (row.bounds.width == 0 || row.bounds.height == 0 || !ShownAtStart(row)) continue;
    const QRect r = InWindow(row);
    const QRect device(left + 2 * r.left(), top + 2 * r.top(), 2 * r.width(), 2 * r.height());
    ++captions;
    EXPECT_TRUE(SplitsABlock(screen, device)) << row.name << " looks enlarged at 200 %";
  }
  EXPECT_GT(captions, 20);
}

}  // namespace
}  // namespace velmora::large_screen
