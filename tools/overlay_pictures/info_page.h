// The explanatory page shown by the info overlay: 965 x 700 pixels.
#pragma once

#include "page_result.h"

namespace velmora::overlay {

PageResult MakeInfoPage();

}  // namespace velmora::overlay
