#pragma once
// How measured points are marked, in the station's chart, in its list of
// scans and over the curve of the main diagram: each scan shown takes one
// of six places, each with its own colour and shape, so that a student who
// cannot tell the colours apart tells the shapes apart. The colours are
// Okabe and Ito's palette for colour-blind readers (without its yellow,
// which hardly shows on white; the curves of the diagram are black and
// grey): blue, vermilion, bluish green, reddish purple, orange, sky blue.
// The shapes: disc, square, triangle up, diamond, triangle down, cross.

#include <array>
#include <cstdint>
#include <span>

#include "render/diagram_bitmap.h"
#include "render/drawing_surface.h"
#include "render/pixel_ratio.h"
#include "render/rgb_image.h"

namespace velmora {

inline constexpr int kMarkSlots = 6;

// The colour of a place, 0x00BBGGRR.
inline constexpr std::array<std::uint32_t, kMarkSlots> kMarkColours = {
    0xB27200,  // blue           RGB(0, 114, 178)
    0x005ED5,  // vermilion      RGB(213, 94, 0)
    0x739E00,  // bluish green   RGB(0, 158, 115)
    0xA779CC,  // reddish purple RGB(204, 121, 167)
    0x009FE6,  // orange         RGB(230, 159, 0)
    0xE9B456,  // sky blue       RGB(86, 180, 233)
};

// A scan measured on a real apparatus (rather than simulated) is marked by
// its place's shape drawn hollow: its outline about a pixel wide, in its
// colour. The cross, two bars already, stays as it is.
//
// A swatch's number: its place (0 .. kMarkSlots - 1), or kMarkSlots more
// for the hollow mark.
inline constexpr int kMarkSwatches = 2 * kMarkSlots;
constexpr int SwatchOf(int slot, bool hollow) { return hollow ? slot + kMarkSlots : slot; }

// A mark is 7 x 7 pixels, centred on its point.
inline constexpr int kScanMarkSize = 7;

// Whether the mark of `slot` inks the pixel (x, y) of its 7 x 7 cell.
bool MarkInks(int slot, int x, int y, bool hollow = false);

// One point of a scan on the main diagram: the pixel it marks and the
// place of its scan.
struct ScanMark {
  int x = 0;
  int y = 0;
  int slot = 0;
  bool hollow = false;
  friend bool operator==(const ScanMark&, const ScanMark&) = default;
};

// Draws the marks in order, later ones over earlier ones; pixels outside
// the bitmap are skipped.
void DrawScanMarks(DiagramBitmap& target, std::span<const ScanMark> marks);

// Draws one mark centred on (x, y) into an image.
void DrawMark(RgbImage& target, int x, int y, int slot, bool hollow = false);

// The mark of a swatch's number on white, 13 x 13 pixels: the swatch
// beside a scan in the station's list and in the legend.
inline constexpr int kSwatchSize = 13;
RgbImage MarkSwatch(int swatch);

// The same for a picture drawn for a device pixel ratio (pixel_ratio.h):
// each shape an outline as large as its 7 x 7 layout pixels (the disc a
// circle of 7 pixels across, the square 5 x 5, the triangles and the
// diamond reaching the cell's edges, the cross two bars corner to corner),
// filled anti-aliased in its colour and centred on the device point of its
// layout pixel; hollow, the same outline less the shape shrunk to half
// about its centre. Pixels outside the surface's clip rectangle are left
// alone.
void DrawScanMarks(const DrawingSurface& target, const PixelGrid& grid, std::span<const ScanMark> marks);
void DrawMark(const DrawingSurface& target, const PixelGrid& grid, int x, int y, int slot, bool hollow = false);
// The swatch for a ratio: round(13 r) pixels square, the mark drawn so; at
// ratio 1 exactly MarkSwatch(swatch).
RgbImage MarkSwatch(int swatch, double ratio);

}  // namespace velmora
