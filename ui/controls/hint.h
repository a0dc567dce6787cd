#pragma once
// Hints: a short help text that a control carries. Only a control whose hint
// is switched on shows it as a tooltip when the pointer rests on it.

#include <QString>
#include <QWidget>

namespace velmora {

void SetHint(QWidget* control, const QString& text, bool shown);
QString HintOf(const QWidget* control);
bool HintShown(const QWidget* control);

}  // namespace velmora
