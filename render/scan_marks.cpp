#include "render/scan_marks.h"

#include <cassert>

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

}  // namespace velmora
