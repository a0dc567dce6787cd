#include "form/arrangement.h"

#include <algorithm>

#include "form/layout.h"
#include "text/csv_dialect.h"

namespace velmora::form {

Arrangement ArrangementFor(double widthCssPx, double heightCssPx, std::optional<Arrangement> chosen) {
  if (chosen) return *chosen;
  const double scale = std::min(widthCssPx / kLayoutWidth, heightCssPx / kLayoutHeight);
  return scale < kCompactBelowScale ? Arrangement::Compact : Arrangement::Window;
}

int CompactBlockOf(Control id) {
  if (WindowOf(id) != FormWindow::Main) return -1;
  for (Control at = id; at != kWindow; at = RowOf(at).parent) {
    if (RowOf(at).block >= 0) return RowOf(at).block;
  }
  return -1;
}

std::string ArrangementJson() {
  return "{\"compactBelowScale\":" + FormatShortest(kCompactBelowScale, '.') +
         ",\"layoutWidth\":" + std::to_string(kLayoutWidth) + ",\"layoutHeight\":" + std::to_string(kLayoutHeight) +
         ",\"leastTargetCssPx\":" + std::to_string(kLeastTargetCssPx) +
         ",\"leastTextCssPx\":" + std::to_string(kLeastTextCssPx) + "}";
}

}  // namespace velmora::form
