// The explanatory page shown by the info overlay: 965 x 700 pixels.
#pragma once

#include "page_result.h"
#include "text/language.h"

namespace velmora::overlay {

// The page in `language`, hyphenated by that language's rules.
PageResult MakeInfoPage(Language language);

}  // namespace velmora::overlay
