#include "ui/start_up.h"

namespace velmora {

void ApplyStart(TForm1& form, const form::DesktopStart& start, std::FILE* err) {
  form.Behaviour().ApplyControlState(start.settings.controls);
  if (start.problem.empty()) return;
  std::fprintf(err, "velmora: %s\n", start.problem.c_str());
  std::fflush(err);
  form.ShowMessageOnceActive(QString::fromStdString(start.problem));
}

}  // namespace velmora
