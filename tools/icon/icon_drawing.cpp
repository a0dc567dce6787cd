#include "tools/icon/icon_drawing.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <cstdio>

namespace velmora::icon {
namespace {

// Intensity over a wavelength scale where the short-wavelength limit is 1:
// Kramers' continuum (zero at the limit, a broad maximum at 1.5) and the
// K-beta and K-alpha lines as narrow peaks standing well above it.
double Spectrum(double lambda) {
  const double continuum = lambda > 1 ? (lambda - 1) / (lambda * lambda * lambda) : 0;
  auto line = [lambda](double centre, double height) {
    const double d = (lambda - centre) / 0.035;
    return height * std::exp(-0.5 * d * d);
  };
  return 2.2 * continuum + line(1.9, 0.55) + line(2.15, 1.0);
}

// Coordinates kept to one decimal, so that the SVG states exactly the
// points that the PNGs are drawn from.
double Tenths(double v) { return std::round(v * 10) / 10; }

constexpr double kLeft = 52, kRight = 222, kBase = 200, kTop = 50;
constexpr double kLambdaFrom = 0.7, kLambdaTo = 3.0;

std::vector<QPointF> Curve() {
  std::vector<QPointF> points;
  const int samples = 170;
  for (int i = 0; i <= samples; ++i) {
    const double lambda = kLambdaFrom + (kLambdaTo - kLambdaFrom) * i / samples;
    const double x = kLeft + 8 + (kRight - kLeft - 8) * i / samples;
    const double y = kBase - (kBase - kTop) * Spectrum(lambda) / 1.02;
    const QPointF p(Tenths(x), Tenths(y));
    // Leave out points on a straight run: the flat start before the limit.
    if (points.size() >= 2 && points.back().y() == p.y() && points[points.size() - 2].y() == p.y()) {
      points.back() = p;
    } else {
      points.push_back(p);
    }
  }
  return points;
}

std::string Number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

std::string PointList(const std::vector<QPointF>& points) {
  std::string out;
  for (const QPointF& p : points) {
    if (!out.empty()) out += ' ';
    out += Number(p.x()) + ',' + Number(p.y());
  }
  return out;
}

}  // namespace

IconDrawing Drawing() {
  IconDrawing d;
  d.tileInset = 8;
  d.tileRadius = 44;
  d.tileColour = "#1b2f4e";
  const std::vector<QPointF> curve = Curve();
  d.area = curve;
  d.area.push_back(QPointF(curve.back().x(), kBase));
  d.area.push_back(QPointF(curve.front().x(), kBase));
  d.areaColour = "#ffb703";
  d.areaOpacity = 0.3;
  d.strokes = {
      {{{kLeft, 36}, {kLeft, kBase + 8}, {kRight + 6, kBase + 8}}, 12, "#e8eef6"},
      {curve, 11, "#ffb703"},
  };
  return d;
}

std::string Svg(const IconDrawing& d) {
  const std::string size = Number(kUnits);
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + ' ' + size + "\">\n";
  const double side = kUnits - 2 * d.tileInset;
  out += "  <rect x=\"" + Number(d.tileInset) + "\" y=\"" + Number(d.tileInset) + "\" width=\"" + Number(side) +
         "\" height=\"" + Number(side) + "\" rx=\"" + Number(d.tileRadius) + "\" fill=\"" + d.tileColour + "\"/>\n";
  out += "  <polygon points=\"" + PointList(d.area) + "\" fill=\"" + d.areaColour + "\" fill-opacity=\"" +
         Number(d.areaOpacity) + "\"/>\n";
  for (const Stroke& s : d.strokes) {
    out += "  <polyline points=\"" + PointList(s.points) + "\" fill=\"none\" stroke=\"" + s.colour +
           "\" stroke-width=\"" + Number(s.width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
  }
  out += "</svg>\n";
  return out;
}

QImage Raster(const IconDrawing& d, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / kUnits, size / kUnits);
  const double side = kUnits - 2 * d.tileInset;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(d.tileColour));
  painter.drawRoundedRect(QRectF(d.tileInset, d.tileInset, side, side), d.tileRadius, d.tileRadius);

  QColor area(d.areaColour);
  area.setAlphaF(d.areaOpacity);
  painter.setBrush(area);
  painter.drawPolygon(d.area.data(), static_cast<int>(d.area.size()));

  painter.setBrush(Qt::NoBrush);
  for (const Stroke& s : d.strokes) {
    painter.setPen(QPen(QColor(s.colour), s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(s.points.data(), static_cast<int>(s.points.size()));
  }
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace velmora::icon
