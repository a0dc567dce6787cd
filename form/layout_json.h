#pragma once
// The layout table as JSON, for a view written in another language (the web
// page builds its elements from it): the window's measures and colours, and
// every control with its kind, name, parent, place, caption, font, colours,
// keyboard order, hint and initial state, in creation order; then the focus
// order by name. Colours are CSS "#rrggbb" texts, font sizes in pixels.

#include <string>

namespace velmora::form {

std::string LayoutJson();

}  // namespace velmora::form
