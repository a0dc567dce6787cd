// The data table shown by the data overlay: 661 x 687 pixels.
#pragma once

#include "page_result.h"

namespace overlay {

PageResult MakeDataTable();

}  // namespace overlay
