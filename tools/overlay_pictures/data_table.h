// The data table shown by the data overlay: 661 x 687 pixels.
#pragma once

#include "page_result.h"

namespace velmora::overlay {

PageResult MakeDataTable();

}  // namespace velmora::overlay
