#pragma once
// The diagram drawn for a device pixel ratio: what the views call to show
// the diagram sharp on a screen whose layout pixel covers more than one
// device pixel (a tablet's ratio 2, a laptop at 150 %, browser zoom), and
// what "save the diagram at 2x" writes.
//
//   PixelGrid grid = DiagramGrid(ratio);          // round(720 r) x round(520 r)
//   RgbImage picture(grid.Width(), grid.Height());
//   ComposeDiagram(state, result, grid, picture, language, marks);   // on every recompute
//   // or at once: RgbImage picture = DrawDiagram(state, result, ratio, language, marks);
//
// At ratio 1 (any ratio whose backing store is 720 x 520) the pixels are
// exactly those of ComposeDiagram (render/diagram.h) followed by
// DrawScanMarks (render/scan_marks.h), byte for byte: the committed
// background pictures and glyph tables serve it as always.
//
// Above 1 everything is drawn at the device's size in the place its layout
// pixels map to (pixel_ratio.h: the layout point (x, y) at the device
// point ((x + 1/2) sx - 1/2, (y + 1/2) sy - 1/2)):
// - the background: the axes, ticks and the x axis' tick labels where
//   render/background_layout.h puts them, the axes and ticks as whole
//   device pixels (PixelGrid::Snap), the arrowheads as anti-aliased
//   triangles, the labels, titles and units set from the Liberation faces at
//   the device's size (font_faces.h), each text's ink fitted to the columns
//   its 1x ink spans, and on the energy axis its scale's labels. Each
//   background is drawn once and kept for the next recompute;
// - the curves: the polyline through the sweep's step values
//   (SweepResult::steps) mapped by the diagram's geometry
//   (base/diagram_geometry.h), every step a vertex, traced with the
//   anti-aliased line of antialiased_line.h through the real device
//   points, in the colours and order of TraceSelectedCurves;
// - the marks of measured points as outlines (scan_marks.h).
//
// The cursor readout reads the same numbers at every ratio: the device
// pixel d lies in the layout pixel grid.LayoutColumnOf(d) (and
// LayoutRowOf), a pointer at the layout coordinate p in LayoutPixelUnder(p),
// and the readout works on that layout pixel as at ratio 1.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/control_state.h"
#include "engine/sweep_result.h"
#include "render/drawing_surface.h"
#include "render/pixel_ratio.h"
#include "render/rgb_image.h"
#include "render/scan_marks.h"
#include "text/language.h"

namespace velmora {

// The device pixels of the diagram for a device pixel ratio.
PixelGrid DiagramGrid(double ratio);

// A point of a curve in layout pixels, fractional.
struct LayoutPoint {
  double x = 0;
  double y = 0;
};

// The curves of a sweep.
enum class Curve { Spectrum, Filter, Filtered };

// Step k (1 <= k < result.pointCount) of a curve in layout pixels, by the
// diagram's geometry: the column kOriginColumn plus the step's axis value
// times the pixels per degree, picometre or keV (times the energy scale),
// the row kBaselineRow less the zoom factor times the value (the spectrum,
// the filtered spectrum, or the transmission times 500 for the filter
// curve), no lower than the x axis, as the sweeps map them before rounding.
LayoutPoint CurvePoint(const SweepResult& result, Curve curve, int k);

// Traces the curves that the filter switch and the curve choice call for
// (as TraceSelectedCurves in curve_tracing.h: the same curves, colours and
// order) as polylines through every step's CurvePoint, mapped to the
// grid's device points. Pixels outside the surface's clip rectangle are
// left alone.
void TraceSelectedCurves(const DrawingSurface& target, const PixelGrid& grid, const SweepResult& result, bool filterOn,
                         CurveChoice choice);

// Makes every pixel of `target` (grid.Width() x grid.Height()) the
// background of `axis` with its titles in `language`, and on the energy
// axis the tick labels of `energyScale` (see axis_background.h).
void DrawAxisBackground(RgbImage& target, const PixelGrid& grid, AxisMode axis, int energyScale, Language language);

// Replaces `target` (grid.Width() x grid.Height()) with the whole diagram:
// the background of the result's axis mode and energy scale, the curves
// the state's filter switch and curve choice call for, and the marks over
// them, later marks over earlier ones.
void ComposeDiagram(const ControlState& state, const SweepResult& result, const PixelGrid& grid, RgbImage& target,
                    Language language = Language::German, std::span<const ScanMark> marks = {});

// The same two straight into RGBA bytes (grid.Width() x grid.Height()):
// each pixel's R, G and B those of the RGB picture, its A 255. No RGB
// picture is made and turned over, which at ratio 2 would be another 4.5 MB
// written and read on every recompute.
void DrawAxisBackground(const RgbaPicture& target, const PixelGrid& grid, AxisMode axis, int energyScale,
                        Language language);
void ComposeDiagram(const ControlState& state, const SweepResult& result, const PixelGrid& grid,
                    const RgbaPicture& target, Language language = Language::German,
                    std::span<const ScanMark> marks = {});

// The diagram a view keeps on a canvas above ratio 1, drawn again on every
// recompute into the same RGBA bytes. Each time only what the curves and
// marks covered the time before is put back from the background's RGB
// picture, kept for the ratio (instead of all of its pixels, 6 MB at ratio
// 2), and the rectangles that can
// have changed are told, so that only those are handed to the canvas. The
// picture is always the one ComposeDiagram draws into RGBA, byte for byte.
class DiagramFrame {
 public:
  // Device pixels [left, left + width) x [top, top + height).
  struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
  };

  DiagramFrame();
  ~DiagramFrame();
  DiagramFrame(const DiagramFrame&) = delete;
  DiagramFrame& operator=(const DiagramFrame&) = delete;

  // The whole diagram for the grid, as ComposeDiagram into RGBA.
  void Compose(const ControlState& state, const SweepResult& result, const PixelGrid& grid, Language language,
               std::span<const ScanMark> marks);
  // The background of an axis alone, before the first sweep.
  void ShowBackground(const PixelGrid& grid, AxisMode axis, int energyScale, Language language);

  // The RGBA bytes, Width() x Height() pixels.
  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Outside these rectangles every byte is what it was after the drawing
  // before; the whole picture after the first drawing, after Forget, and
  // where the grid, axis, energy scale or language changed.
  std::span<const Rect> Changed() const { return changed_; }
  // The next drawing tells the whole picture as changed (a canvas that was
  // resized, and so cleared).
  void Forget();

 private:
  struct Background;
  // Columns [b kBandWidth, (b + 1) kBandWidth) of band b; in each, the rows
  // [top, bottom) that curves and marks may have covered.
  static constexpr int kBandWidth = 64;
  struct Rows {
    int top = 0;
    int bottom = 0;
  };

  bool Prepare(const PixelGrid& grid, AxisMode axis, int energyScale, Language language);
  void Cover(double left, double top, double right, double bottom);
  void Finish(bool onlyCovered);

  std::unique_ptr<Background> background_;
  std::vector<std::uint8_t> bytes_;
  int width_ = 0;
  int height_ = 0;
  std::vector<Rows> covered_;   // by the last drawing
  std::vector<Rows> covering_;  // by this one
  std::vector<Rect> changed_;
};

// The same into a new picture of DiagramGrid(ratio)'s size.
RgbImage DrawDiagram(const ControlState& state, const SweepResult& result, double ratio,
                     Language language = Language::German, std::span<const ScanMark> marks = {});

}  // namespace velmora
