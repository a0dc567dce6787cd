#include "render/scan_marks.h"

#include <cassert>
#include <iterator>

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

}  // namespace

bool MarkInks(int slot, int x, int y) {
  assert(slot >= 0 && slot < kMarkSlots && x >= 0 && x < kScanMarkSize && y >= 0 && y < kScanMarkSize &&
         "a mark's pixel");
  return kShapes[slot][y][x] == '#';
}

void DrawScanMarks(DiagramBitmap& target, std::span<const ScanMark> marks) {
  for (const ScanMark& mark : marks) {
    const Rgb colour = RgbFromColour(kMarkColours[static_cast<std::size_t>(mark.slot)]);
    for (int y = 0; y < kScanMarkSize; ++y) {
      for (int x = 0; x < kScanMarkSize; ++x) {
        const int column = mark.x - kHalf + x;
        const int row = mark.y - kHalf + y;
        if (MarkInks(mark.slot, x, y) && target.Contains(column, row)) target.SetPixel(column, row, colour);
      }
    }
  }
}

void DrawMark(RgbImage& target, int x, int y, int slot) {
  const Rgb colour = RgbFromColour(kMarkColours[static_cast<std::size_t>(slot)]);
  for (int dy = 0; dy < kScanMarkSize; ++dy)
    for (int dx = 0; dx < kScanMarkSize; ++dx)
      if (MarkInks(slot, dx, dy)) target.SetClipped(x - kHalf + dx, y - kHalf + dy, colour);
}

RgbImage MarkSwatch(int slot) {
  RgbImage swatch(kSwatchSize, kSwatchSize);
  DrawMark(swatch, kSwatchSize / 2, kSwatchSize / 2, slot);
  return swatch;
}

void DrawMark(const DrawingSurface& target, const PixelGrid& grid, int x, int y, int slot) {
  assert(slot >= 0 && slot < kMarkSlots && "a mark's place");
  // The centre of layout pixel (x, y) is the edge point (x + 1/2, y + 1/2).
  FillOutline(target, grid, x + 0.5, y + 0.5, OutlineOf(slot),
              RgbFromColour(kMarkColours[static_cast<std::size_t>(slot)]));
}

void DrawScanMarks(const DrawingSurface& target, const PixelGrid& grid, std::span<const ScanMark> marks) {
  for (const ScanMark& mark : marks) DrawMark(target, grid, mark.x, mark.y, mark.slot);
}

RgbImage MarkSwatch(int slot, double ratio) {
  const PixelGrid grid = PixelGrid::For(kSwatchSize, kSwatchSize, ratio);
  if (grid.IsLayoutSize()) return MarkSwatch(slot);
  RgbImage swatch(grid.Width(), grid.Height());
  DrawMark(swatch.Surface(), grid, kSwatchSize / 2, kSwatchSize / 2, slot);
  return swatch;
}

}  // namespace velmora
