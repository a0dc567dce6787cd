// Program entry: the application, its one window, the message loop. The
// command line may set the window's controls (form/command_line.h).

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "form/command_line.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "ui/qt_translations.h"
#include "ui/start_up.h"
#include "ui/zoom.h"

int main(int argc, char** argv) {
  // The usage needs no display: it is answered before Qt starts.
  const velmora::Language language = velmora::EnvironmentLanguage();
  const velmora::form::DesktopCommand given =
      velmora::form::ParseDesktopCommandLine(std::vector<std::string>(argv + 1, argv + argc), language);
  if (std::holds_alternative<velmora::form::ShowDesktopHelp>(given)) {
    std::fputs(velmora::form::DesktopUsage().c_str(), stdout);
    return 0;
  }
  // Qt takes its scale factor as the application is made: the zoom first.
  velmora::StartWithZoom(std::get<velmora::form::DesktopStart>(given).zoom);
  QApplication application(argc, argv);
  // Qt has set the C library's locale to the user's; its numbers stay in
  // the C locale, so that the number texts (text/number_text.h) and the
  // CSV files are written alike everywhere; the boxes get the decimal
  // separator of the program's language from the window.
  std::setlocale(LC_NUMERIC, "C");
  // The arguments Qt has left (it takes its own, such as -platform).
  const velmora::form::DesktopCommand command =
      velmora::form::ParseDesktopCommandLine(std::vector<std::string>(argv + 1, argv + argc), language);
  const velmora::form::DesktopStart& start = std::get<velmora::form::DesktopStart>(command);
  // The window's texts in the language of --lang, else of the state text's
  // lang=, else the environment's.
  velmora::ChooseProgramLanguage(start.language.value_or(start.settings.language.value_or(language)));
  // Qt's own dialogs speak it too.
  velmora::InstallQtTranslations(velmora::ProgramLanguage());
  velmora::TForm1 form;
  velmora::ApplyStart(form, start, stderr);
  form.showMaximized();
  return QApplication::exec();
}
