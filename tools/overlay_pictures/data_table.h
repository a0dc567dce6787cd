// The data table shown by the data overlay: 661 x 687 pixels.
#pragma once

#include "page_result.h"
#include "text/language.h"

namespace velmora::overlay {

// The table in `language`: its words and the elements' names from the
// catalogue of texts, its numbers with the language's decimal separator.
PageResult MakeDataTable(Language language);

}  // namespace velmora::overlay
