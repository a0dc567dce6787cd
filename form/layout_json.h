#pragma once
// The layout table as JSON, for a view written in another language (the web
// page builds its elements from it): the window's measures and colours, and
// every control with its kind, name, parent, place, caption, font, colours,
// keyboard order, hint and initial state, in creation order; then the focus
// order by name. Colours are CSS "#rrggbb" texts, font sizes in pixels.

#include <string>

#include "form/layout.h"
#include "settings/contrast.h"
#include "text/language.h"

namespace velmora::form {

// The main window's table (as the page has always read it), or the
// station's: the same members, with "firstId", the number of its first
// control (its window, Form2), whose next ones follow in the order listed.
// Captions and hints in the language, colours in the contrast
// (form/palette.h).
std::string LayoutJson(FormWindow window = FormWindow::Main, Language language = Language::German,
                       Contrast contrast = Contrast::Normal);

}  // namespace velmora::form
