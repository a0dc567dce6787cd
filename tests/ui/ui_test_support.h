#pragma once
// Helpers shared by the window tests.

#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <functional>
#include <span>
#include <string>

namespace velmora {
class TForm1;
}

namespace velmora::test {

// Processes events until the condition holds or the time is up; returns
// whether it holds.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Place of a widget in its parent's stack, 0 at the bottom.
int StackIndex(const QWidget* widget);

// The image converted to RGB888, for comparing pixel by pixel.
QImage AsRgb888(const QImage& image);

// Number of pixels in which two images of the same size differ, or -1 if
// their sizes differ.
long DifferingPixels(const QImage& a, const QImage& b);

// Runs a program to its end while this process keeps handling its own
// events (needed when the program talks to this process through the X
// server, as a clipboard reader does). Returns its standard output; sets
// exitCode to -1 if it could not be started or did not end in time.
QByteArray RunProgram(const QString& program, const QStringList& arguments, int& exitCode, int timeoutMs = 10000);

// The place of one part of a horizontal scroll bar (arrows, trough either
// side of the thumb, thumb) in the bar's coordinates, as its style lays it
// out for the bar's present position.
QRect ScrollBarPart(const QScrollBar* bar, QStyle::SubControl part);

// Measures a scan in the open station of the window at "sofort": the
// apparatus and the scan as the state text gives them (with its seed).
void MeasureInStation(TForm1& form, const std::string& stateText);

// The scans of three anodes over their K lines (Fe, Cu, Mo at 35 kV), whose
// evaluation by Moseley's law gives the longest result: the lines, the
// caveat that the law is approximate, the fit.
void MeasureMoseleyLines(TForm1& form);

}  // namespace velmora::test
