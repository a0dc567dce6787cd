// What the page generators hand back to the tool's main program.
#pragma once

#include <QImage>
#include <QStringList>

namespace velmora::overlay {

struct PageResult {
  QImage image;
  QStringList report;  // layout notes: column breaks, loose or overfull lines
  bool ok = true;      // false when the content does not fit the page
};

}  // namespace velmora::overlay
