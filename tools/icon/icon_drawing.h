#pragma once
// Velmora's icon: an X-ray spectrum on a dark tile, the smooth hump of the
// continuous radiation with the two sharp characteristic lines on it. One
// description in a 256-unit square serves both the SVG and the PNGs, so
// every size shows the same drawing.

#include <string>
#include <vector>

#include <QImage>
#include <QPointF>

namespace velmora::icon {

struct Stroke {
  std::vector<QPointF> points;
  double width;
  const char* colour;  // #rrggbb
};

struct IconDrawing {
  double tileInset;
  double tileRadius;
  const char* tileColour;
  std::vector<QPointF> area;  // closed; filled translucent under the curve
  const char* areaColour;
  double areaOpacity;
  std::vector<Stroke> strokes;  // drawn in this order, round caps and joins
};

constexpr double kUnits = 256;

IconDrawing Drawing();

// The drawing as a scalable SVG document.
std::string Svg(const IconDrawing& drawing);

// The drawing rasterised into a square of size x size pixels, anti-aliased,
// transparent outside the tile.
QImage Raster(const IconDrawing& drawing, int size);

}  // namespace velmora::icon
