#pragma once
// The faces of the background pictures and the energy labels. All come from
// the Liberation fonts (metric-compatible with the usual Windows faces),
// loaded from their files so that no other installed font can stand in.

#include "base/result.h"
#include "tools/background_pictures/text_fitting.h"

namespace velmora::pictures {

// Registers the font files with Qt; fails naming the first one missing.
Result<void> LoadFonts();

// Regular sans-serif at 16 pixels (12 points at 96 dpi): capitals and digits
// come out 12 pixels high, descenders 3 pixels below the baseline.
FontChoice SansSerif();
// The script theta of the angle title, bold italic serif.
FontChoice ScriptTheta();
// The slash between the angle symbol and its unit, 16 pixels tall.
FontChoice TallSlash();

}  // namespace velmora::pictures
