// velmora-export: the numbers (and the picture) of one diagram, for teachers
// who want them in a spreadsheet and for checking the engine from outside;
// and the lab report of measurement records as a PDF.
#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/export/export_run.h"
#include "tools/export/report_command.h"
#include "ui/paper_printer.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (velmora::AsksForReport(args)) {
    // The report is drawn by the desktop's own painter, on Qt's offscreen
    // platform: no display needed, and the same PDF as the desktop's. Qt
    // starts only once the options and the records are read, so that a
    // refusal is the tool's one line.
    return velmora::RunReport(
        args,
        [argv](const velmora::paper::Document& document, const std::filesystem::path& file) {
          if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
          int qtArgc = 1;
          QGuiApplication application(qtArgc, argv);
          return velmora::WriteDocumentPdf(document, file);
        },
        stderr);
  }
  return velmora::RunExport(args, stdout, stderr);
}
