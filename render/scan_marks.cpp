#include "render/scan_marks.h"

#include <cassert>
#include <iterator>
#include <vector>

#include "render/shape_fill.h"

namespace velmora {
namespace {

// clang-format off
constexpr const char* kShapes[kMarkSlots][kScanMarkSize] = {
    {"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."},  // disc
    {".......", ".#####.", ".#####.", ".#####.", ".#####.", ".#####.", "......."},  // square
    {"...#...", "...#...", "..###..", "..###..", ".#####.", ".#####.", "#######"},  // triangle up
    {"...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#..."},  // diamond
    {"#######", ".#####.", ".#####.", "..###..", "..###..", "...#...", "...#..."},  // triangle down
    {"##...##", "###.###", ".#####.", "..###..", ".#####.", "###.###", "##...##"},  // cross
};
// clang-format on

constexpr int kHalf = kScanMarkSize / 2;

// The shapes as outlines for a ratio above 1, in 1/64 of a layout pixel
// from the centre of the mark's pixel: the cell reaches 3.5 pixels (224)
// each way.
using Step = OutlineStep;
constexpr int kReach = 224;  // 3.5 pixels
// The disc: a circle through the cell's edges, eight quadratic arcs of 45
// degrees, each through its control point on the bisector at
// reach / cos(22.5 degrees): 224 x (cos, sin) of 45 degrees is 158.4, the
// control points lie at 224 x (1, tan 22.5 degrees) = (224, 92.8).
constexpr Step kDisc[] = {
    {Step::Move, 224, 0},
    {Step::Curve, 158, 158, 224, 93},
    {Step::Curve, 0, 224, 93, 224},
    {Step::Curve, -158, 158, -93, 224},
    {Step::Curve, -224, 0, -224, 93},
    {Step::Curve, -158, -158, -224, -93},
    {Step::Curve, 0, -224, -93, -224},
    {Step::Curve, 158, -158, 93, -224},
    {Step::Curve, 224, 0, 224, -93},
};
// The square: the inner 5 x 5 pixels.
constexpr Step kSquare[] = {
    {Step::Move, -160, -160}, {Step::Line, 160, -160},  {Step::Line, 160, 160},
    {Step::Line, -160, 160},  {Step::Line, -160, -160},
};
constexpr Step kTriangleUp[] = {
    {Step::Move, 0, -kReach}, {Step::Line, kReach, kReach}, {Step::Line, -kReach, kReach}, {Step::Line, 0, -kReach}};
constexpr Step kDiamond[] = {
    {Step::Move, 0, -kReach}, {Step::Line, kReach, 0},  {Step::Line, 0, kReach},
    {Step::Line, -kReach, 0}, {Step::Line, 0, -kReach},
};
constexpr Step kTriangleDown[] = {{Step::Move, -kReach, -kReach},
                                  {Step::Line, kReach, -kReach},
                                  {Step::Line, 0, kReach},
                                  {Step::Line, -kReach, -kReach}};
// The cross: the bands |x - y| <= 1.25 and |x + y| <= 1.25 pixels (80)
// within the cell, both outlined the same way round, so that the middle
// where they cross is filled once.
constexpr int kBar = 80;
constexpr Step kCross[] = {
    {Step::Move, -kReach, -kReach},       {Step::Line, -kReach + kBar, -kReach}, {Step::Line, kReach, kReach - kBar},
    {Step::Line, kReach, kReach},         {Step::Line, kReach - kBar, kReach},   {Step::Line, -kReach, -kReach + kBar},
    {Step::Line, -kReach, -kReach},       {Step::Move, kReach, -kReach},         {Step::Line, kReach, -kReach + kBar},
    {Step::Line, -kReach + kBar, kReach}, {Step::Line, -kReach, kReach},         {Step::Line, -kReach, kReach - kBar},
    {Step::Line, kReach - kBar, -kReach}, {Step::Line, kReach, -kReach},
};

std::span<const OutlineStep> OutlineOf(int slot) {
  switch (slot) {
    case 0: return kDisc;
    case 1: return kSquare;
    case 2: return kTriangleUp;
    case 3: return kDiamond;
    case 4: return kTriangleDown;
    default: return kCross;
  }
}

constexpr int kCrossSlot = 5;

bool FilledInks(int slot, int x, int y) {
  return x >= 0 && x < kScanMarkSize && y >= 0 && y < kScanMarkSize && kShapes[slot][y][x] == '#';
}

// The hollow shape for a ratio above 1: the outline, then the shape shrunk
// to half about its centre and run the other way round, which the filling
// leaves out (overlapping contours of opposite turns cancel).
std::vector<OutlineStep> HollowOutline(std::span<const OutlineStep> outline) {
  std::vector<OutlineStep> steps(outline.begin(), outline.end());
  const auto half = [](OutlineStep s) {
    s.x /= 2;
    s.y /= 2;
    s.cx /= 2;
    s.cy /= 2;
    return s;
  };
  // Each contour: a move to p0 and steps to p1 .. pn = p0. Backwards: a
  // move to pn, then each step i, from its end back to p(i-1), through its
  // own control point.
  std::size_t start = 0;
  while (start < outline.size()) {
    std::size_t end = start + 1;
    while (end < outline.size() && outline[end].kind != OutlineStep::Move) ++end;
    OutlineStep move = half(outline[end - 1]);
    move.kind = OutlineStep::Move;
    steps.push_back(move);
    for (std::size_t i = end - 1; i > start; --i) {
      OutlineStep back = half(outline[i]);
      const OutlineStep before = half(outline[i - 1]);
      back.x = before.x;
      back.y = before.y;
      steps.push_back(back);
    }
    start = end;
  }
  return steps;
}

}  // namespace

bool MarkInks(int slot, int x, int y, bool hollow) {
  assert(slot >= 0 && slot < kMarkSlots && x >= 0 && x < kScanMarkSize && y >= 0 && y < kScanMarkSize &&
         "a mark's pixel");
  if (!FilledInks(slot, x, y)) return false;
  if (!hollow || slot == kCrossSlot) return true;
  // The outline: the shape's pixels beside one outside it.
  return !FilledInks(slot, x - 1, y) || !FilledInks(slot, x + 1, y) || !FilledInks(slot, x, y - 1) ||
         !FilledInks(slot, x, y + 1);
}

void DrawScanMarks(DiagramBitmap& target, std::span<const ScanMark> marks) {
  for (const ScanMark& mark : marks) {
    const Rgb colour = RgbFromColour(kMarkColours[static_cast<std::size_t>(mark.slot)]);
    for (int y = 0; y < kScanMarkSize; ++y) {
      for (int x = 0; x < kScanMarkSize; ++x) {
        const int column = mark.x - kHalf + x;
        const int row = mark.y - kHalf + y;
        if (MarkInks(mark.slot, x, y, mark.hollow) && target.Contains(column, row)) {
          target.SetPixel(column, row, colour);
        }
      }
    }
  }
}

void DrawMark(RgbImage& target, int x, int y, int slot, bool hollow) {
  const Rgb colour = RgbFromColour(kMarkColours[static_cast<std::size_t>(slot)]);
  for (int dy = 0; dy < kScanMarkSize; ++dy)
    for (int dx = 0; dx < kScanMarkSize; ++dx)
      if (MarkInks(slot, dx, dy, hollow)) target.SetClipped(x - kHalf + dx, y - kHalf + dy, colour);
}

RgbImage MarkSwatch(int swatch) {
  assert(swatch >= 0 && swatch < kMarkSwatches && "a swatch's number");
  RgbImage image(kSwatchSize, kSwatchSize);
  DrawMark(image, kSwatchSize / 2, kSwatchSize / 2, swatch % kMarkSlots, swatch >= kMarkSlots);
  return image;
}

void DrawMark(const DrawingSurface& target, const PixelGrid& grid, int x, int y, int slot, bool hollow) {
  assert(slot >= 0 && slot < kMarkSlots && "a mark's place");
  const Rgb colour = RgbFromColour(kMarkColours[static_cast<std::size_t>(slot)]);
  // The centre of layout pixel (x, y) is the edge point (x + 1/2, y + 1/2).
  if (hollow && slot != kCrossSlot) {
    FillOutline(target, grid, x + 0.5, y + 0.5, HollowOutline(OutlineOf(slot)), colour);
  } else {
    FillOutline(target, grid, x + 0.5, y + 0.5, OutlineOf(slot), colour);
  }
}

void DrawScanMarks(const DrawingSurface& target, const PixelGrid& grid, std::span<const ScanMark> marks) {
  for (const ScanMark& mark : marks) DrawMark(target, grid, mark.x, mark.y, mark.slot, mark.hollow);
}

RgbImage MarkSwatch(int swatch, double ratio) {
  const PixelGrid grid = PixelGrid::For(kSwatchSize, kSwatchSize, ratio);
  if (grid.IsLayoutSize()) return MarkSwatch(swatch);
  RgbImage image(grid.Width(), grid.Height());
  DrawMark(image.Surface(), grid, kSwatchSize / 2, kSwatchSize / 2, swatch % kMarkSlots, swatch >= kMarkSlots);
  return image;
}

}  // namespace velmora
