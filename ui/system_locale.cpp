#include "ui/system_locale.h"

#include <QLocale>

namespace velmora {

char SystemDecimalSeparator() {
  const QString separator = QLocale::system().decimalPoint();
  // The number texts are plain ASCII; a separator outside it (none of the
  // locales in use has one) falls back to the point.
  if (separator.size() == 1 && separator.at(0).unicode() < 128) return static_cast<char>(separator.at(0).unicode());
  return '.';
}

}  // namespace velmora
