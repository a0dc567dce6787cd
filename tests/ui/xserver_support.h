#pragma once
// Helpers shared by the tests on a real X server: the user's input sent
// through the server (xdotool), the pixels the server shows, and the core's
// pictures as images to compare them with.

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include "render/rgb_image.h"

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

}  // namespace velmora::test
