#pragma once
// Helpers shared by the tests on a real X server: the user's input sent
// through the server (xdotool), the pixels the server shows, and the core's
// pictures as images to compare them with.

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "form/station.h"
#include "form_recorder.h"
#include "render/rgb_image.h"
#include "ui/main_window.h"

namespace velmora {
class TForm2;
}

namespace velmora::test {

// Runs xdotool with the given commands; the events go through the X server.
void XDoTool(const QStringList& arguments);

// A click of the mouse button ("1" left, "3" right) at a point of the
// screen, or at the middle of a widget.
void ClickAt(QPoint at, const char* button = "1");
void Click(QWidget* widget);

// Gives the windows time to receive what the server sends, when the
// expected outcome is that nothing happens or a repaint is due.
void Settle();

// What the screen shows where the widget lies.
QImage ScreenPixels(QWidget* widget);

// The core's RGB picture as an image.
QImage Picture(const RgbImage& image);

// Opens records through the station's "Messprotokoll öffnen …" button and
// its file dialog, with the paths typed into the dialog's name box as a user
// would (several ones each in quotes); the dialog closes.
void OpenRecords(TForm2& station, const QStringList& paths);

// The main window at the screen's top left, its station opened with Ctrl+M
// as a user opens it, the station's files in a folder of the test's own.
class StationOnScreen : public ::testing::Test {
 protected:
  void SetUp() override;

  form::Station& Station();
  TForm2& Window();
  // The text typed into an edit box over what it held.
  void Type(QWidget* box, const char* text);

  QTemporaryDir folder;
  FormRecorder recorder;
  std::unique_ptr<TForm1> form;
};

}  // namespace velmora::test
