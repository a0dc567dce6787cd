// Pours a sequence of lines into columns, top to bottom, left column first.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

namespace velmora::overlay {

struct FlowLine {
  int height = 0;       // pixels
  int spaceBefore = 0;  // pixels; dropped when the line opens a column
  // Draws the line into the box whose top left corner is given.
  std::function<void(QPainter&, QPointF topLeft, double width)> draw;
  int topic = 0;  // which topic of the page the line belongs to
  QString text;   // plain text, for the layout report
};

struct FlowResult {
  struct Slot {
    int column = -1;  // -1: did not fit
    QPointF topLeft;
  };
  std::vector<Slot> placements;    // one per line
  std::vector<double> usedBottom;  // lowest used pixel row + 1, per column
  bool overflow = false;
};

FlowResult PourIntoColumns(const std::vector<FlowLine>& lines, const std::vector<QRectF>& columns);

void DrawFlow(QPainter& painter, const std::vector<FlowLine>& lines, const std::vector<QRectF>& columns,
              const FlowResult& result);

}  // namespace velmora::overlay
