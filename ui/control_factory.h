#pragma once
// The desktop's widget for a row of the layout table (form/layout.h), with
// its initial state, as every window builds its controls: nothing forwards
// input yet, so building runs no handler. A picture control comes empty
// (its window gives it its picture); a window's own row (Form2) has no
// widget here: the window is its view.

#include <QRect>
#include <QString>
#include <QWidget>
#include <string_view>

#include "form/layout.h"
#include "settings/contrast.h"
#include "ui/controls/font_spec.h"

namespace velmora {

QWidget* BuildControl(const form::LayoutRow& row, QWidget* parent);

// Gives a control built from `row` the row's colours in the contrast
// (form/palette.h): its fill or pen and its text's.
void ShowColours(QWidget* control, const form::LayoutRow& row, Contrast contrast);

// The layout's values as Qt's.
QString TextOf(std::string_view text);
// A text of the catalogue (text/text_catalogue.h) in the program's
// language (ui/program_language.h).
QString Caption(std::string_view msgid);
QRect BoundsOf(const form::Rect& r);
FontSpec FontOf(const form::Font& font);
QColor ColourOf(form::Colour colour);

}  // namespace velmora
