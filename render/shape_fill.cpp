/*
 * Fills an outline by letting stb_truetype rasterise it into a temporary coverage bitmap, then
 * blending that bitmap onto the surface. The points are measured first to size the bitmap in
 * device pixels. Its left top corner ties the two together: the anchor is shifted by it going in,
 * and each covered pixel is shifted back by it coming out.
 */
#include "render/shape_fill.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/antialiased_line.h"
#include "stb_truetype.h"

namespace velmora {

void FillOutline(const DrawingSurface& target, const PixelGrid& grid, double anchorX, double anchorY,
                 std::span<const OutlineStep> outline, Rgb colour) {
  if (outline.empty()) return;
  // The device box of the outline's points (a quadratic curve stays within
  // the hull of its points), a pixel wider each side.
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool first = true;
  // Without `first` the box would grow from the zeros above and take in the anchor even where the
  // outline lies wholly to one side of it.
  const auto take = [&](int x, int y) {
    if (first || x < minX) minX = x;
    if (first || x > maxX) maxX = x;
    if (first || y < minY) minY = y;
    if (first || y > maxY) maxY = y;
    first = false;
  };
  std::vector<stbtt_vertex> vertices(outline.size());
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const OutlineStep& step = outline[i];
    stbtt_vertex& v = vertices[i];
    v.type = step.kind == OutlineStep::Move ? STBTT_vmove : step.kind == OutlineStep::Line ? STBTT_vline : STBTT_vcurve;
    // A vertex coordinate is a short, so a step must stay within 32767 units, about 511 layout
    // pixels, of the anchor.
    v.x = static_cast<stbtt_vertex_type>(step.x);
    v.y = static_cast<stbtt_vertex_type>(step.y);
    v.cx = static_cast<stbtt_vertex_type>(step.cx);
    v.cy = static_cast<stbtt_vertex_type>(step.cy);
    v.cx1 = 0;
    v.cy1 = 0;
    v.padding = 0;
    take(step.x, step.y);
    if (step.kind == OutlineStep::Curve) take(step.cx, step.cy);
  }
  const double unit = 1.0 / kOutlineUnitsPerPixel;
  const double deviceAnchorX = grid.EdgeX(anchorX);
  const double deviceAnchorY = grid.EdgeY(anchorY);
  // Right and bottom are exclusive. With a device anchor of 6.5, a scale of 1 and points from -224
  // to 224, the shape spans 3 to 10 and the box 2 to 11.
  const int left = static_cast<int>(std::floor(deviceAnchorX + minX * unit * grid.ScaleX())) - 1;
  const int top = static_cast<int>(std::floor(deviceAnchorY + minY * unit * grid.ScaleY())) - 1;
  const int right = static_cast<int>(std::ceil(deviceAnchorX + maxX * unit * grid.ScaleX())) + 1;
  const int bottom = static_cast<int>(std::ceil(deviceAnchorY + maxY * unit * grid.ScaleY())) + 1;
  const int width = right - left;
  const int height = bottom - top;
  // A box wholly outside the clip rectangle ends here, before the bitmap is allocated; one partly
  // outside is still rasterised whole.
  if (right <= target.left || left >= target.right || bottom <= target.top || top >= target.bottom) return;

  std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * height, 0);
  stbtt__bitmap bitmap{width, height, width, coverage.data()};
  // The anchor's place in the box, in device pixels: small numbers, which
  // single precision holds to a millionth of a pixel.
  const auto shiftX = static_cast<float>(deviceAnchorX - left);
  const auto shiftY = static_cast<float>(deviceAnchorY - top);
  // Curves are flattened to within 0.05 of a pixel. The invert argument is 0 because the outline's
  // y already runs downwards, like the bitmap's rows.
  stbtt_Rasterize(&bitmap, 0.05f, vertices.data(), static_cast<int>(vertices.size()),
                  static_cast<float>(unit * grid.ScaleX()), static_cast<float>(unit * grid.ScaleY()), shiftX, shiftY, 0,
                  0, 0, nullptr);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char c = coverage[static_cast<std::size_t>(y) * width + x];
      if (c != 0) BlendPixel(target, left + x, top + y, colour, c / 255.0);
    }
  }
}

}  // namespace velmora
