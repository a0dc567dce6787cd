#include "xserver_support.h"

#include <gtest/gtest.h>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

#include "form/layout.h"
#include "ui/station_window.h"
#include "ui_test_support.h"

namespace velmora::test {

void XDoTool(const QStringList& arguments) {
  int exitCode = 0;
  RunProgram(QStringLiteral("xdotool"), arguments, exitCode);
  ASSERT_EQ(exitCode, 0) << "xdotool " << arguments.join(' ').toStdString();
}

void ClickAt(QPoint at, const char* button) {
  XDoTool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", button});
}

void Click(QWidget* widget) { ClickAt(widget->mapToGlobal(widget->rect().center())); }

void Settle() {
  WaitUntil([] { return false; }, 300);
}

QImage ScreenPixels(QWidget* widget) {
  const QPoint at = widget->mapToGlobal(QPoint(0, 0));
  return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), widget->width(), widget->height()).toImage();
}

QImage Picture(const RgbImage& image) {
  return QImage(image.Bytes().data(), image.Width(), image.Height(), static_cast<qsizetype>(image.BytesPerRow()),
                QImage::Format_RGB888)
      .copy();
}

void OpenRecords(TForm2& station, const QStringList& paths) {
  Click(station.OpenRecordButton);
  QPointer<QFileDialog> dialog;
  ASSERT_TRUE(WaitUntil([&] {
    dialog = station.findChild<QFileDialog*>(QStringLiteral("RecordOpenDialog"));
    return dialog != nullptr && dialog->isVisible();
  }));
  Settle();
  QLineEdit* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  Click(name);
  const QString typed = paths.size() == 1 ? paths[0] : QLatin1Char('"') + paths.join(QStringLiteral("\" \"")) + '"';
  XDoTool({"key", "ctrl+a", "type", typed});
  XDoTool({"key", "Return"});
  ASSERT_TRUE(WaitUntil([&] { return dialog == nullptr || !dialog->isVisible(); })) << "the dialog closes";
}

void StationOnScreen::SetUp() {
  ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool is needed";
  form = std::make_unique<TForm1>(&recorder);
  form->SetStationFolder(folder.filePath(QStringLiteral("Messplatz")));
  form->move(0, 0);
  form->resize(form::kLayoutWidth, form::kLayoutHeight);
  form->show();
  ASSERT_TRUE(WaitUntil([&] { return form->isVisible() && form->windowHandle()->isExposed(); }));
  form->activateWindow();
  Settle();
  XDoTool({"mousemove", "500", "300"});
  WaitUntil([&] { return form->isActiveWindow(); }, 2000);
  XDoTool({"key", "ctrl+m"});
  ASSERT_TRUE(WaitUntil([&] { return form->Station() != nullptr && form->Station()->isVisible(); }));
  Settle();
}

form::Station& StationOnScreen::Station() { return form->Station()->Behaviour(); }
TForm2& StationOnScreen::Window() { return *form->Station(); }

void StationOnScreen::Type(QWidget* box, const char* text) {
  Click(box);
  XDoTool({"key", "ctrl+a", "type", text});
}

}  // namespace velmora::test
