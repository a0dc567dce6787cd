#include "ui/start_up.h"

#include <QTimer>

#include "ui/station_window.h"

namespace velmora {

void ApplyStart(TForm1& form, const form::DesktopStart& start, std::FILE* err) {
  form.Behaviour().ApplyControlState(start.settings.controls);
  // --contrast wins over the state text's contrast=.
  form.SetContrast(start.contrast.value_or(start.settings.contrast));
  // A scan in the state: the station opens, ready to measure it.
  if (start.settings.scan) {
    // Once the main window shows, the station beside it.
    QTimer::singleShot(0, &form, [&form, scan = *start.settings.scan] {
      form.OpenStation();
      form.Station()->Behaviour().ShowSettings(scan);
    });
  }
  // --import: the station opens with the import dialog for the files.
  if (!start.importFiles.empty()) {
    QStringList paths;
    for (const std::string& file : start.importFiles) paths << QString::fromLocal8Bit(file.c_str());
    QTimer::singleShot(0, &form, [&form, paths] {
      form.OpenStation();
      form.Station()->OpenImport(paths);
    });
  }
  if (start.problem.empty()) return;
  std::fprintf(err, "velmora: %s\n", start.problem.c_str());
  std::fflush(err);
  form.ShowMessageOnceActive(QString::fromStdString(start.problem));
}

}  // namespace velmora
