#include "ui/zoom.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <algorithm>

#include "form/command_line.h"

namespace velmora {
namespace {

int startedZoom = 100;

// The user's settings file (~/.config/velmora/velmora.conf on Linux); made
// without the application, which does not exist yet at the start.
QSettings Settings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("velmora"), QStringLiteral("velmora"));
}

constexpr char kZoomKey[] = "view/zoom";

}  // namespace

int RememberedZoom() {
  const QString word = Settings().value(QString::fromLatin1(kZoomKey)).toString();
  return form::ZoomOfWord(word.toStdString()).value_or(100);
}

void RememberZoom(int zoom) {
  QSettings settings = Settings();
  settings.setValue(QString::fromLatin1(kZoomKey), QString::number(zoom));
  settings.sync();
}

void StartWithZoom(std::optional<int> given) {
  startedZoom = given.value_or(RememberedZoom());
  if (given) RememberZoom(*given);
  if (startedZoom == 100) return;
  // On top of a scale factor the user's environment sets already.
  bool set = false;
  const double outer = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
  const double factor = (set && outer > 0 ? outer : 1.0) * startedZoom / 100.0;
  qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
}

int StartedZoom() { return startedZoom; }

}  // namespace velmora
