#include "ui/controls/hint.h"

#include <QVariant>

namespace velmora {
namespace {
constexpr const char* kHintProperty = "velmoraHint";
}

void SetHint(QWidget* control, const QString& text, bool shown) {
  control->setProperty(kHintProperty, text);
  control->setToolTip(shown ? text : QString());
}

QString HintOf(const QWidget* control) { return control->property(kHintProperty).toString(); }

bool HintShown(const QWidget* control) { return !control->toolTip().isEmpty(); }

}  // namespace velmora
