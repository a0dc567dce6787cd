#pragma once
// Drawing a picture of a fixed layout size (the 720 x 520 diagram, the
// 560 x 400 chart) for a screen whose layout pixel covers more than one
// device pixel: a device pixel ratio r of 1.5, 2, 2.5, ...
//
// The backing store is round(layoutWidth r) x round(layoutHeight r) device
// pixels, and each axis scales by its own factor sx = width / layoutWidth,
// sy = height / layoutHeight (at r = 1.52 the two differ a little). An
// integral layout coordinate is the centre of a layout pixel, as an
// integral device coordinate is the centre of a device pixel, so the layout
// point (x, y) lies at the device point
//   ((x + 1/2) sx - 1/2, (y + 1/2) sy - 1/2)
// for curves, backgrounds and marks alike. Put in terms of pixel edges
// (edge e lies half a pixel before the centre e), the layout edge e lies at
// the device edge e sx: layout pixel x covers the device edges x sx to
// (x + 1) sx.
//
// The way back, for a cursor readout that reads the same numbers at every
// ratio: the device pixel d lies in the layout pixel floor((d + 1/2) / sx),
// the one whose device edges enclose its centre; a pointer at the layout
// coordinate p measured from the picture's left edge (as the windowing
// systems report it) lies in the layout pixel floor(p).
//
// Everything here is plain double arithmetic without library calls beyond
// floor, so the desktop program and the page place every pixel alike.

#include <cmath>

namespace velmora {

// Device pixels [left, right) x [top, bottom).
struct DeviceRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const DeviceRect&, const DeviceRect&) = default;
};

// The ratios the core draws for: below 1 a picture is drawn at its layout
// size (the browser scales it down), above 4 at 4 (a backing store of
// 2880 x 2080 for the diagram is as sharp as any screen needs).
inline constexpr double kLeastPixelRatio = 1.0;
inline constexpr double kGreatestPixelRatio = 4.0;

class PixelGrid {
 public:
  // The device pixels of a picture of layoutWidth x layoutHeight drawn for
  // `ratio`, which is held within [kLeastPixelRatio, kGreatestPixelRatio]
  // (a ratio that is not a number counts as 1).
  static PixelGrid For(int layoutWidth, int layoutHeight, double ratio);

  int LayoutWidth() const { return layoutWidth_; }
  int LayoutHeight() const { return layoutHeight_; }
  // The backing store's size in device pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }
  double ScaleX() const { return sx_; }
  double ScaleY() const { return sy_; }

  // Whether every layout pixel is one device pixel: the picture is then
  // drawn exactly as at ratio 1, byte for byte.
  bool IsLayoutSize() const { return width_ == layoutWidth_ && height_ == layoutHeight_; }

  // The device point of a layout point (see above).
  double X(double layoutX) const { return (layoutX + 0.5) * sx_ - 0.5; }
  double Y(double layoutY) const { return (layoutY + 0.5) * sy_ - 0.5; }
  // The device edge of a layout edge.
  double EdgeX(double layoutEdge) const { return layoutEdge * sx_; }
  double EdgeY(double layoutEdge) const { return layoutEdge * sy_; }

  // The device pixels that stand for the layout pixels [left, right] x
  // [top, bottom]: the first edge of each axis rounded to the nearest device
  // edge, the extent rounded to whole device pixels and at least one, so
  // that every line of one layout width comes out equally wide wherever it
  // lies (at r = 1.5 a one-pixel line is two device pixels wide, not one
  // or two by its position). An empty rectangle (left > right or top >
  // bottom) stays empty.
  DeviceRect Snap(int left, int top, int right, int bottom) const;

  // The layout pixel that holds the centre of a device pixel.
  int LayoutColumnOf(int deviceColumn) const { return Floor((deviceColumn + 0.5) / sx_); }
  int LayoutRowOf(int deviceRow) const { return Floor((deviceRow + 0.5) / sy_); }

 private:
  PixelGrid(int layoutWidth, int layoutHeight, int width, int height)
      : layoutWidth_(layoutWidth),
        layoutHeight_(layoutHeight),
        width_(width),
        height_(height),
        sx_(static_cast<double>(width) / layoutWidth),
        sy_(static_cast<double>(height) / layoutHeight) {}

  static int Floor(double v) { return static_cast<int>(std::floor(v)); }

  int layoutWidth_;
  int layoutHeight_;
  int width_;
  int height_;
  double sx_;
  double sy_;
};

// The layout pixel under a pointer at the layout coordinate `p`, measured
// from the picture's edge: floor(p), so that the readout reads the same
// numbers at every ratio.
inline int LayoutPixelUnder(double p) { return static_cast<int>(std::floor(p)); }

}  // namespace velmora
