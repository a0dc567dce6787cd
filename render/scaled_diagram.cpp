#include "render/scaled_diagram.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/diagram_geometry.h"
#include "base/numerics.h"
#include "render/antialiased_line.h"
#include "render/axis_background.h"
#include "render/background_layout.h"
#include "render/colours.h"
#include "render/diagram.h"
#include "render/label_glyphs.h"
#include "render/scaled_text.h"
#include "render/shape_fill.h"
#include "text/text_catalogue.h"

namespace velmora {
namespace {

namespace layout = background_layout;

// ---------------------------------------------------------------------------
// The curves.

double PixelsPerAxisUnit(const SweepResult& result) {
  switch (result.axis) {
    case AxisMode::Angle: return kPixelsPerDegree;
    case AxisMode::Wavelength: return kPixelsPerPicometre;
    case AxisMode::Energy: return PixelsPerKeV(result.energyScale);
  }
  return kPixelsPerDegree;
}

double CurveValue(const StepValues& step, Curve curve) {
  switch (curve) {
    case Curve::Spectrum: return step.spectrum;
    // The filter curve shows the transmission times 500, formed as the
    // sweeps form it.
    case Curve::Filter: return static_cast<double>(static_cast<Extended>(step.transmission) * 500.0L);
    case Curve::Filtered: return step.filtered;
  }
  return step.spectrum;
}

void TraceCurveAt(const DrawingSurface& target, const PixelGrid& grid, const SweepResult& result, Curve curve,
                  std::uint32_t colour) {
  const int count = result.pointCount;
  if (count < 3) return;
  LayoutPoint from = CurvePoint(result, curve, 1);
  for (int k = 2; k < count; ++k) {
    const LayoutPoint to = CurvePoint(result, curve, k);
    DrawAntialiasedSegment(target, colour, grid.X(from.x), grid.Y(from.y), grid.X(to.x), grid.Y(to.y));
    from = to;
  }
}

// ---------------------------------------------------------------------------
// The texts of the background.

FontFace FontFaceOf(layout::Face face) {
  return face == layout::Face::ScriptTheta ? FontFace::SerifBoldItalic : FontFace::Sans;
}

// A text laid out along its line at its natural spacing, in device pixels:
// the glyphs with ink, each `along` its pen from the line's start and
// `across` its run's baseline shift.
struct LaidText {
  std::vector<PlacedGlyph> glyphs;
  double inkStart = 0;  // the first ink along the line, from its start
  double inkEnd = 0;    // the last
  double InkLength() const { return inkEnd - inkStart; }
};

// The runs set at `scaleAlong` and `scaleAcross` device pixels per layout
// pixel.
LaidText LayOut(const std::vector<layout::Run>& runs, double scaleAlong, double scaleAcross) {
  LaidText text;
  double pen = 0;
  bool first = true;
  for (const layout::Run& run : runs) {
    const FontFace face = FontFaceOf(run.face);
    const Font& font = Font::Of(face);
    const double emAlong = layout::PixelSizeOf(run.face) * scaleAlong;
    const double emAcross = layout::PixelSizeOf(run.face) * scaleAcross;
    for (std::size_t i = 0; i < run.text.size();) {
      const int glyph = font.GlyphOf(NextUtf8Character(run.text, i));
      const GlyphInk ink = font.Ink(glyph, emAlong);
      if (!ink.empty) {
        text.glyphs.push_back({face, glyph, emAlong, emAcross, pen, run.baselineShift * scaleAcross});
        text.inkStart = first ? pen + ink.left : std::min(text.inkStart, pen + ink.left);
        text.inkEnd = first ? pen + ink.right : std::max(text.inkEnd, pen + ink.right);
        first = false;
      }
      pen += font.Advance(glyph, emAlong);
    }
  }
  return text;
}

// Spreads `extra` device pixels evenly over the gaps between the glyphs
// (the 1x pictures fit their texts to their columns so, a pixel at a time),
// or centres a single glyph on its room.
void Spread(LaidText& text, double extra) {
  const auto gaps = static_cast<double>(text.glyphs.size()) - 1;
  if (gaps <= 0) {
    text.inkStart -= extra / 2;
    text.inkEnd += extra / 2;
    return;
  }
  for (std::size_t i = 0; i < text.glyphs.size(); ++i) text.glyphs[i].along += extra * i / gaps;
  text.inkEnd += extra;
}

// Draws a laid-out text with its ink starting at the device edge
// `inkStart` along the line (an x for a line to the right, a y for one
// reading upwards, which runs towards smaller y) and its baseline at the
// device edge `baseline` across it.
void Draw(const DrawingSurface& target, const LaidText& text, TextDirection direction, double inkStart,
          double baseline) {
  for (const PlacedGlyph& g : text.glyphs) {
    PlacedGlyph placed = g;
    const double fromInk = g.along - text.inkStart;
    placed.along = direction == TextDirection::Upwards ? inkStart - fromInk : inkStart + fromInk;
    placed.across = baseline + g.across;
    DrawGlyph(target, placed, direction, kBlackRgb);
  }
}

// A text whose ink spans the columns inkLeft..inkRight of the layout.
void PlaceFitted(const DrawingSurface& target, const PixelGrid& grid, const std::vector<layout::Run>& runs, int inkLeft,
                 int inkRight, int baselineRow) {
  LaidText text = LayOut(runs, grid.ScaleX(), grid.ScaleY());
  if (text.glyphs.empty()) return;
  const double left = grid.EdgeX(inkLeft);
  Spread(text, grid.EdgeX(inkRight + 1) - left - text.InkLength());
  // The baseline below the last row of the letters.
  Draw(target, text, TextDirection::Rightwards, left, grid.EdgeY(baselineRow + 1));
}

void PlaceTitleWord(const DrawingSurface& target, const PixelGrid& grid, const layout::TitleWord& word,
                    Language language) {
  const std::vector<layout::Run> runs = {{layout::Face::Sans, Text(language, word.msgid)}};
  if (language == Language::German) {
    PlaceFitted(target, grid, runs, word.germanLeft, word.inkRight, word.baselineRow);
    return;
  }
  // Natural spacing, ending on the title's last column.
  const LaidText text = LayOut(runs, grid.ScaleX(), grid.ScaleY());
  if (text.glyphs.empty()) return;
  Draw(target, text, TextDirection::Rightwards, grid.EdgeX(word.inkRight + 1) - text.InkLength(),
       grid.EdgeY(word.baselineRow + 1));
}

// The y-axis title, turned a quarter counter-clockwise: its ink from the
// lower edge of the layout's first row upwards, the baseline right of the
// column of the letters' last row.
void PlaceTurnedTitle(const DrawingSurface& target, const PixelGrid& grid, Language language) {
  const std::vector<layout::Run> runs = {{layout::Face::Sans, Text(language, layout::kTurnedTitle)}};
  LaidText text = LayOut(runs, grid.ScaleY(), grid.ScaleX());
  if (text.glyphs.empty()) return;
  if (language == Language::German) Spread(text, layout::kTurnedTitleGermanLength * grid.ScaleY() - text.InkLength());
  Draw(target, text, TextDirection::Upwards, grid.EdgeY(layout::kTurnedTitleFirstRow + 1),
       grid.EdgeX(layout::kTurnedTitleTopColumn + layout::kTurnedTitleBaselineRow + 1));
}

// An energy label as WriteLabel writes it (label_text.h): an opaque white
// cell as wide as the digits' advances, the digits on the baseline the
// table's ascent below the cell's top, each pen where the 1x advances put
// it.
void WriteScaledLabel(RgbImage& target, const PixelGrid& grid, int cellLeft, int cellTop, const std::string& digits) {
  int width = 0;
  for (char c : digits) width += kLabelFont.digits[static_cast<std::size_t>(c - '0')].advance;
  const DeviceRect cell = grid.Snap(cellLeft, cellTop, cellLeft + width - 1, cellTop + kLabelFont.cellHeight - 1);
  target.FillRect(cell.left, cell.top, cell.right - 1, cell.bottom - 1, kWhiteRgb);
  // The digits stand on the row below their ink, the same for all ten.
  const LabelGlyph& zero = kLabelFont.digits[0];
  const int baseline = cellTop + zero.inkTop + zero.inkHeight;
  const Font& font = Font::Of(FontFace::Sans);
  const double emX = layout::PixelSizeOf(layout::Face::Sans) * grid.ScaleX();
  const double emY = layout::PixelSizeOf(layout::Face::Sans) * grid.ScaleY();
  int pen = cellLeft;
  for (char c : digits) {
    DrawGlyph(target.Surface(),
              {FontFace::Sans, font.GlyphOf(static_cast<char32_t>(c)), emX, emY, grid.EdgeX(pen), grid.EdgeY(baseline)},
              TextDirection::Rightwards, kBlackRgb);
    pen += kLabelFont.digits[static_cast<std::size_t>(c - '0')].advance;
  }
}

// ---------------------------------------------------------------------------
// The background.

void FillLayoutRect(RgbImage& target, const PixelGrid& grid, int left, int top, int right, int bottom) {
  const DeviceRect r = grid.Snap(left, top, right, bottom);
  target.FillRect(r.left, r.top, r.right - 1, r.bottom - 1, kBlackRgb);
}

// The arrowheads, as triangles over the pairs of pixels that form them at
// 1x (background_layout.h): each reaches the outer corners of those pairs.
void DrawArrowheads(RgbImage& target, const PixelGrid& grid, int arrowTip) {
  constexpr int u = kOutlineUnitsPerPixel;
  constexpr int steps = layout::kArrowSteps;
  // y: the tip on the top edge between the axis' two columns, the base
  // 2 x steps rows down, steps columns wider each side than the axis.
  const OutlineStep up[] = {{OutlineStep::Move, 0, 0},
                            {OutlineStep::Line, (steps + 1) * u, 2 * steps * u},
                            {OutlineStep::Line, -(steps + 1) * u, 2 * steps * u},
                            {OutlineStep::Line, 0, 0}};
  FillOutline(target.Surface(), grid, kOriginColumn, 0, up, kBlackRgb);
  // x: the base on the arrow's first column, the tip past its last, on the
  // edge between the axis' two rows.
  const OutlineStep right[] = {{OutlineStep::Move, 0, -steps * u},
                               {OutlineStep::Line, 2 * steps * u, 0},
                               {OutlineStep::Line, 0, steps * u},
                               {OutlineStep::Line, 0, -steps * u}};
  FillOutline(target.Surface(), grid, layout::ArrowStart(arrowTip), kBaselineRow, right, kBlackRgb);
}

void DrawScaledBackground(RgbImage& target, const PixelGrid& grid, AxisMode axis, int energyScale, Language language) {
  std::memset(target.Bytes().data(), 255, target.Bytes().size());
  const layout::AxisPicture picture = layout::LayoutOf(axis);
  const DrawingSurface surface = target.Surface();

  FillLayoutRect(target, grid, layout::kYAxisLeft, layout::kYAxisTop, kOriginColumn, layout::kYAxisBottom);
  FillLayoutRect(target, grid, layout::kXAxisLeft, layout::kXAxisTop, layout::ArrowStart(picture.arrowTip) - 1,
                 kBaselineRow);
  DrawArrowheads(target, grid, picture.arrowTip);
  PlaceTurnedTitle(surface, grid, language);

  for (const layout::Tick& tick : picture.ticks)
    FillLayoutRect(target, grid, tick.column, layout::kTickFirstRow, tick.column, tick.lastRow);
  for (const layout::TextPlacement& label : picture.labels)
    PlaceFitted(surface, grid, label.runs, label.inkLeft, label.inkRight, label.baselineRow);
  PlaceTitleWord(surface, grid, picture.title, language);
  for (const layout::TextPlacement& unit : picture.units)
    PlaceFitted(surface, grid, unit.runs, unit.inkLeft, unit.inkRight, unit.baselineRow);

  if (axis != AxisMode::Energy || (energyScale != 1 && energyScale != 2)) return;
  for (int k = 0; k <= 8; ++k) {
    WriteScaledLabel(target, grid, EnergyLabelCellLeft(k), kEnergyLabelCellTop,
                     std::to_string(10 * (k + 1) / energyScale));
  }
}

// A background drawn for one grid, with the stretches of its bytes that
// are not white: a recompute fills white and copies those, as
// CopyBackground does at 1x.
struct ScaledBackground {
  AxisMode axis;
  int energyScale;
  Language language;
  int width;
  int height;
  RgbImage picture;
  std::vector<std::pair<std::size_t, std::size_t>> inkRuns;  // offset, length
};

std::shared_ptr<const ScaledBackground> MakeBackground(const PixelGrid& grid, AxisMode axis, int energyScale,
                                                       Language language) {
  auto background = std::make_shared<ScaledBackground>(ScaledBackground{
      axis, energyScale, language, grid.Width(), grid.Height(), RgbImage(grid.Width(), grid.Height()), {}});
  DrawScaledBackground(background->picture, grid, axis, energyScale, language);
  const std::span<const std::uint8_t> bytes = background->picture.Bytes();
  constexpr std::uint64_t kWhiteWord = ~std::uint64_t{0};
  for (std::size_t i = 0; i < bytes.size();) {
    // Most of the picture is white: eight bytes at a time past it.
    std::uint64_t word = 0;
    if (i + sizeof word <= bytes.size() && (std::memcpy(&word, &bytes[i], sizeof word), word == kWhiteWord)) {
      i += sizeof word;
      continue;
    }
    if (bytes[i] == 255) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < bytes.size() && bytes[i] != 255) ++i;
    background->inkRuns.emplace_back(start, i - start);
  }
  return background;
}

// The last few backgrounds drawn (a view shows one ratio, and switches
// between axes and languages now and then), most recent first; safe from
// any thread.
std::shared_ptr<const ScaledBackground> BackgroundFor(const PixelGrid& grid, AxisMode axis, int energyScale,
                                                      Language language) {
  // Only the energy axis has labels that depend on the scale.
  if (axis != AxisMode::Energy) energyScale = 0;
  constexpr std::size_t kKept = 4;
  static std::mutex mutex;
  static std::vector<std::shared_ptr<const ScaledBackground>> kept;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    for (std::size_t i = 0; i < kept.size(); ++i) {
      const ScaledBackground& b = *kept[i];
      if (b.axis == axis && b.energyScale == energyScale && b.language == language && b.width == grid.Width() &&
          b.height == grid.Height()) {
        std::rotate(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(i),
                    kept.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return kept.front();
      }
    }
  }
  std::shared_ptr<const ScaledBackground> made = MakeBackground(grid, axis, energyScale, language);
  const std::lock_guard<std::mutex> lock(mutex);
  kept.insert(kept.begin(), made);
  if (kept.size() > kKept) kept.pop_back();
  return made;
}

}  // namespace

PixelGrid DiagramGrid(double ratio) { return PixelGrid::For(DiagramBitmap::kWidth, DiagramBitmap::kHeight, ratio); }

LayoutPoint CurvePoint(const SweepResult& result, Curve curve, int k) {
  assert(k >= 1 && k < result.pointCount && "a stored step");
  const StepValues& step = result.steps[static_cast<std::size_t>(k)];
  const double x = kOriginColumn + step.axisValue * PixelsPerAxisUnit(result);
  // Zero and negative values lie on the x axis.
  const double y = std::min<double>(kBaselineRow, kBaselineRow - result.zoomFactor * CurveValue(step, curve));
  return {x, y};
}

void TraceSelectedCurves(const DrawingSurface& target, const PixelGrid& grid, const SweepResult& result, bool filterOn,
                         CurveChoice choice) {
  if (!filterOn) {
    TraceCurveAt(target, grid, result, Curve::Spectrum, kBlack);
    return;
  }
  switch (choice) {
    case CurveChoice::Spectrum: TraceCurveAt(target, grid, result, Curve::Filtered, kBlack); break;
    case CurveChoice::FilterCurve: TraceCurveAt(target, grid, result, Curve::Filter, kBlue); break;
    case CurveChoice::FilterAndSpectrum:
      TraceCurveAt(target, grid, result, Curve::Spectrum, kGrey);
      TraceCurveAt(target, grid, result, Curve::Filter, kBlue);
      break;
    case CurveChoice::CompareSpectra:
      TraceCurveAt(target, grid, result, Curve::Spectrum, kLightGrey);
      TraceCurveAt(target, grid, result, Curve::Filtered, kBlack);
      break;
  }
}

void DrawAxisBackground(RgbImage& target, const PixelGrid& grid, AxisMode axis, int energyScale, Language language) {
  assert(target.Width() == grid.Width() && target.Height() == grid.Height() && "a picture of the grid's size");
  if (grid.IsLayoutSize()) {
    DiagramBitmap bitmap;
    DrawAxisBackground(bitmap, axis, energyScale, language);
    std::memcpy(target.Bytes().data(), bitmap.Bytes().data(), bitmap.Bytes().size());
    return;
  }
  const std::shared_ptr<const ScaledBackground> background = BackgroundFor(grid, axis, energyScale, language);
  const std::span<std::uint8_t> to = target.Bytes();
  const std::span<const std::uint8_t> from = background->picture.Bytes();
  std::memset(to.data(), 255, to.size());
  for (const auto& [offset, length] : background->inkRuns)
    std::memcpy(to.data() + offset, from.data() + offset, length);
}

void ComposeDiagram(const ControlState& state, const SweepResult& result, const PixelGrid& grid, RgbImage& target,
                    Language language, std::span<const ScanMark> marks) {
  assert(target.Width() == grid.Width() && target.Height() == grid.Height() && "a picture of the grid's size");
  if (grid.IsLayoutSize()) {
    DiagramBitmap bitmap;
    ComposeDiagram(state, result, bitmap, language);
    DrawScanMarks(bitmap, marks);
    std::memcpy(target.Bytes().data(), bitmap.Bytes().data(), bitmap.Bytes().size());
    return;
  }
  DrawAxisBackground(target, grid, result.axis, result.energyScale, language);
  const DrawingSurface surface = target.Surface();
  TraceSelectedCurves(surface, grid, result, state.filterOn, state.curves);
  DrawScanMarks(surface, grid, marks);
}

namespace {

void AssertRgbaOf(const RgbaPicture& target, const PixelGrid& grid) {
  assert(target.width == grid.Width() && target.height == grid.Height() &&
         target.bytes.size() == static_cast<std::size_t>(grid.Width()) * grid.Height() * 4 &&
         "RGBA of the grid's size");
  (void)target;
  (void)grid;
}

// The layout-size diagram's pixels into RGBA.
void CopyIntoRgba(const DiagramBitmap& bitmap, const RgbaPicture& target) {
  const std::span<const std::uint8_t> from = bitmap.Bytes();
  for (std::size_t i = 0, j = 0; i < from.size(); i += 3, j += 4) {
    std::memcpy(target.bytes.data() + j, from.data() + i, 3);
    target.bytes[j + 3] = 255;
  }
}

}  // namespace

void DrawAxisBackground(const RgbaPicture& target, const PixelGrid& grid, AxisMode axis, int energyScale,
                        Language language) {
  AssertRgbaOf(target, grid);
  if (grid.IsLayoutSize()) {
    DiagramBitmap bitmap;
    DrawAxisBackground(bitmap, axis, energyScale, language);
    CopyIntoRgba(bitmap, target);
    return;
  }
  const std::shared_ptr<const ScaledBackground> background = BackgroundFor(grid, axis, energyScale, language);
  std::memset(target.bytes.data(), 255, target.bytes.size());
  // The pixels of each run of ink, whole: the bytes beside a run are white.
  const std::span<const std::uint8_t> from = background->picture.Bytes();
  for (const auto& [offset, length] : background->inkRuns) {
    const std::size_t last = (offset + length - 1) / 3;
    for (std::size_t pixel = offset / 3; pixel <= last; ++pixel) {
      std::memcpy(target.bytes.data() + 4 * pixel, from.data() + 3 * pixel, 3);
    }
  }
}

void ComposeDiagram(const ControlState& state, const SweepResult& result, const PixelGrid& grid,
                    const RgbaPicture& target, Language language, std::span<const ScanMark> marks) {
  AssertRgbaOf(target, grid);
  if (grid.IsLayoutSize()) {
    DiagramBitmap bitmap;
    ComposeDiagram(state, result, bitmap, language);
    DrawScanMarks(bitmap, marks);
    CopyIntoRgba(bitmap, target);
    return;
  }
  DrawAxisBackground(target, grid, result.axis, result.energyScale, language);
  const DrawingSurface surface = target.Surface();
  TraceSelectedCurves(surface, grid, result, state.filterOn, state.curves);
  DrawScanMarks(surface, grid, marks);
}

namespace {

// `count` RGB pixels into opaque RGBA, four at a time as little-endian
// words (both builds' byte order), the rest one by one.
void RgbIntoRgba(const std::uint8_t* rgb, std::uint8_t* rgba, std::size_t count) {
  constexpr std::uint32_t kOpaque = 0xFF000000u;
  std::size_t p = 0;
  for (; p + 4 <= count; p += 4) {
    std::uint32_t w[3];
    std::memcpy(w, rgb + 3 * p, sizeof w);
    const std::uint32_t out[4] = {w[0] | kOpaque, (w[0] >> 24) | (w[1] << 8) | kOpaque,
                                  (w[1] >> 16) | (w[2] << 16) | kOpaque, (w[2] >> 8) | kOpaque};
    std::memcpy(rgba + 4 * p, out, sizeof out);
  }
  for (; p < count; ++p) {
    std::memcpy(rgba + 4 * p, rgb + 3 * p, 3);
    rgba[4 * p + 3] = 255;
  }
}

}  // namespace

struct DiagramFrame::Background {
  std::shared_ptr<const ScaledBackground> picture;
};

DiagramFrame::DiagramFrame() = default;
DiagramFrame::~DiagramFrame() = default;

void DiagramFrame::Forget() { background_.reset(); }

// True where the background is the one drawn last time, so that only what
// that drawing covered needs putting back.
bool DiagramFrame::Prepare(const PixelGrid& grid, AxisMode axis, int energyScale, Language language) {
  assert(!grid.IsLayoutSize() && "a frame is for ratios above 1");
  std::shared_ptr<const ScaledBackground> picture = BackgroundFor(grid, axis, energyScale, language);
  const int bands = (grid.Width() + kBandWidth - 1) / kBandWidth;
  covering_.assign(static_cast<std::size_t>(bands), Rows{grid.Height(), 0});
  if (background_ != nullptr && background_->picture == picture) {
    for (int b = 0; b < bands; ++b) {
      const Rows rows = covered_[static_cast<std::size_t>(b)];
      // The background's RGB, each pixel's A left opaque as it stays.
      const std::size_t left = static_cast<std::size_t>(b) * kBandWidth;
      const std::size_t count = std::min<std::size_t>(kBandWidth, width_ - left);
      const std::uint8_t* from = background_->picture->picture.Bytes().data();
      for (int row = rows.top; row < rows.bottom; ++row) {
        const std::size_t first = static_cast<std::size_t>(row) * width_ + left;
        RgbIntoRgba(from + 3 * first, bytes_.data() + 4 * first, count);
      }
    }
    return true;
  }
  width_ = grid.Width();
  height_ = grid.Height();
  background_ = std::make_unique<Background>(Background{std::move(picture)});
  bytes_.resize(static_cast<std::size_t>(width_) * height_ * 4);
  DrawAxisBackground(RgbaPicture{bytes_, width_, height_}, grid, axis, energyScale, language);
  covered_.assign(static_cast<std::size_t>(bands), Rows{height_, 0});
  return false;
}

// Device pixels [left, right] x [top, bottom] (real coordinates) that a
// drawing may have written, two pixels more on each side.
void DiagramFrame::Cover(double left, double top, double right, double bottom) {
  const int l = std::max(0, static_cast<int>(std::floor(left)) - 2);
  const int r = std::min(width_ - 1, static_cast<int>(std::ceil(right)) + 2);
  const int t = std::max(0, static_cast<int>(std::floor(top)) - 2);
  const int b = std::min(height_, static_cast<int>(std::ceil(bottom)) + 3);
  if (l > r || t >= b) return;
  for (int band = l / kBandWidth; band <= r / kBandWidth; ++band) {
    Rows& rows = covering_[static_cast<std::size_t>(band)];
    rows.top = std::min(rows.top, t);
    rows.bottom = std::max(rows.bottom, b);
  }
}

void DiagramFrame::Finish(bool onlyCovered) {
  changed_.clear();
  if (!onlyCovered) {
    changed_.push_back({0, 0, width_, height_});
  } else {
    for (std::size_t b = 0; b < covering_.size(); ++b) {
      const int top = std::min(covered_[b].top, covering_[b].top);
      const int bottom = std::max(covered_[b].bottom, covering_[b].bottom);
      if (top >= bottom) continue;
      const int left = static_cast<int>(b) * kBandWidth;
      changed_.push_back({left, top, std::min(kBandWidth, width_ - left), bottom - top});
    }
  }
  covered_.swap(covering_);
}

void DiagramFrame::Compose(const ControlState& state, const SweepResult& result, const PixelGrid& grid,
                           Language language, std::span<const ScanMark> marks) {
  const bool onlyCovered = Prepare(grid, result.axis, result.energyScale, language);
  const DrawingSurface surface = RgbaPicture{bytes_, width_, height_}.Surface();
  TraceSelectedCurves(surface, grid, result, state.filterOn, state.curves);
  DrawScanMarks(surface, grid, marks);
  // What the curves drawn may cover: each segment's box between its device
  // end points (the anti-aliased line writes the pixels about its path).
  std::vector<Curve> curves;
  if (!state.filterOn) {
    curves = {Curve::Spectrum};
  } else {
    switch (state.curves) {
      case CurveChoice::Spectrum: curves = {Curve::Filtered}; break;
      case CurveChoice::FilterCurve: curves = {Curve::Filter}; break;
      case CurveChoice::FilterAndSpectrum: curves = {Curve::Spectrum, Curve::Filter}; break;
      case CurveChoice::CompareSpectra: curves = {Curve::Spectrum, Curve::Filtered}; break;
    }
  }
  if (result.pointCount >= 3) {
    for (const Curve curve : curves) {
      LayoutPoint from = CurvePoint(result, curve, 1);
      for (int k = 2; k < result.pointCount; ++k) {
        const LayoutPoint to = CurvePoint(result, curve, k);
        const double x0 = grid.X(from.x);
        const double x1 = grid.X(to.x);
        const double y0 = grid.Y(from.y);
        const double y1 = grid.Y(to.y);
        Cover(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
        from = to;
      }
    }
  }
  // A mark fills its 7 x 7 layout pixels about its own.
  for (const ScanMark& mark : marks) {
    const double half = kScanMarkSize / 2.0 + 1;
    Cover(grid.EdgeX(mark.x + 0.5 - half), grid.EdgeY(mark.y + 0.5 - half), grid.EdgeX(mark.x + 0.5 + half),
          grid.EdgeY(mark.y + 0.5 + half));
  }
  Finish(onlyCovered);
}

void DiagramFrame::ShowBackground(const PixelGrid& grid, AxisMode axis, int energyScale, Language language) {
  const bool onlyCovered = Prepare(grid, axis, energyScale, language);
  Finish(onlyCovered);
}

RgbImage DrawDiagram(const ControlState& state, const SweepResult& result, double ratio, Language language,
                     std::span<const ScanMark> marks) {
  const PixelGrid grid = DiagramGrid(ratio);
  RgbImage picture(grid.Width(), grid.Height());
  ComposeDiagram(state, result, grid, picture, language, marks);
  return picture;
}

}  // namespace velmora
