// Program entry: the application, its one window, the message loop. The
// program takes no arguments and reads no settings.

#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  velmora::TForm1 form;
  form.showMaximized();
  return QApplication::exec();
}
