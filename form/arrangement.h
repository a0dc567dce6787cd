#pragma once
// The page's two arrangements of the main window: the window as the
// desktop shows it, scaled to the browser's width, and the compact one for
// screens on which the window would shrink too far (a phone, a tablet held
// upright): the diagram at the screen's width, the window's groups as
// blocks under it (LayoutRow::block; the layout JSON gives each control its "compactBlock"), the station and its
// evaluation as screens of their own. The desktop program always shows the window.

#include <optional>
#include <string>

#include "form/controls.h"
#include "settings/state_text.h"

namespace velmora::form {

// Below this scale of the window (the smaller of the browser's width over
// the layout's 1009 and its height over 717) captions and targets are too
// small to read and to hit: the compact arrangement takes over.
inline constexpr double kCompactBelowScale = 0.8;
// The compact arrangement's least size of a target to tap and of a text,
// in CSS pixels.
inline constexpr int kLeastTargetCssPx = 44;
inline constexpr int kLeastTextCssPx = 12;

// The arrangement for a browser window of this size in CSS pixels: the one
// the user chose (the menu's "Kompakte Anordnung", layout= in the state
// text), or else the compact one where the window would show at less than
// kCompactBelowScale of its size.
Arrangement ArrangementFor(double widthCssPx, double heightCssPx, std::optional<Arrangement> chosen);

// The compact arrangement's block a control of the main window stands in:
// its own block where it heads one, else its nearest enclosing panel's;
// -1 for the info and data pages (screens of their own there) and the
// credit line.
int CompactBlockOf(Control id);

// The rule's numbers for the page: {"compactBelowScale":0.8,...}.
std::string ArrangementJson();

}  // namespace velmora::form
