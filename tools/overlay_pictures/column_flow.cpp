#include "column_flow.h"

namespace velmora::overlay {

FlowResult PourIntoColumns(const std::vector<FlowLine>& lines, const std::vector<QRectF>& columns) {
  FlowResult result;
  result.placements.resize(lines.size());
  result.usedBottom.assign(columns.size(), 0.0);
  std::size_t column = 0;
  double y = columns.empty() ? 0 : columns[0].top();
  bool columnEmpty = true;
  for (std::size_t i = 0; i < lines.size() && column < columns.size(); ++i) {
    const FlowLine& line = lines[i];
    double top = columnEmpty ? y : y + line.spaceBefore;
    if (top + line.height > columns[column].bottom()) {
      ++column;
      if (column == columns.size()) break;
      top = columns[column].top();
    }
    result.placements[i] = {static_cast<int>(column), QPointF(columns[column].left(), top)};
    y = top + line.height;
    result.usedBottom[column] = y;
    columnEmpty = false;
  }
  result.overflow = !lines.empty() && result.placements.back().column < 0;
  return result;
}

void DrawFlow(QPainter& painter, const std::vector<FlowLine>& lines, const std::vector<QRectF>& columns,
              const FlowResult& result) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const FlowResult::Slot& slot = result.placements[i];
    if (slot.column < 0) continue;
    lines[i].draw(painter, slot.topLeft, columns[static_cast<std::size_t>(slot.column)].width());
  }
}

}  // namespace velmora::overlay
