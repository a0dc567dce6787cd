// The device pixels of a picture drawn for a device pixel ratio: the
// backing store's size, where a layout point lies, the readout's way back
// from a device pixel, and lines that keep their width wherever they lie.

#include "render/pixel_ratio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace velmora {
namespace {

struct SizeCase {
  double ratio;
  int width;  // of the 720 x 520 diagram
  int height;
};

TEST(PixelGrid, TheBackingStoreIsTheLayoutSizeTimesTheRatioRounded) {
  const SizeCase cases[] = {
      {1, 720, 520},
      {1.25, 900, 650},
      {1.5, 1080, 780},
      {1.52, 1094, 790},
      {2, 1440, 1040},
      {2.5, 1800, 1300},
      {3, 2160, 1560},
      {1.0004, 720, 520},
      // Below 1 the layout size, above 4 as at 4, and a ratio that is no
      // number as 1.
      {0.5, 720, 520},
      {9, 2880, 2080},
      {std::numeric_limits<double>::quiet_NaN(), 720, 520},
  };
  for (const SizeCase& c : cases) {
    const PixelGrid grid = PixelGrid::For(720, 520, c.ratio);
    EXPECT_EQ(grid.Width(), c.width) << c.ratio;
    EXPECT_EQ(grid.Height(), c.height) << c.ratio;
    EXPECT_DOUBLE_EQ(grid.ScaleX(), c.width / 720.0) << c.ratio;
    EXPECT_DOUBLE_EQ(grid.ScaleY(), c.height / 520.0) << c.ratio;
    EXPECT_EQ(grid.IsLayoutSize(), c.width == 720) << c.ratio;
  }
  // The chart: 560 x 400 at 1.5 is 840 x 600.
  EXPECT_EQ(PixelGrid::For(560, 400, 1.5).Width(), 840);
  EXPECT_EQ(PixelGrid::For(560, 400, 1.5).Height(), 600);
}

TEST(PixelGrid, AnIntegralLayoutCoordinateIsTheCentreOfItsDevicePixels) {
  // Ratio 2: layout pixel 0 covers device pixels 0 and 1, whose edge 1 is
  // its centre, device coordinate 0.5; pixel 719 covers 1438 and 1439.
  const PixelGrid two = PixelGrid::For(720, 520, 2);
  EXPECT_DOUBLE_EQ(two.X(0), 0.5);
  EXPECT_DOUBLE_EQ(two.X(719), 1438.5);
  EXPECT_DOUBLE_EQ(two.Y(490), 980.5);
  // Ratio 1.5: layout pixel 10 spans device edges 15 to 16.5, centre 15.75,
  // the device coordinate 15.25.
  const PixelGrid threeHalves = PixelGrid::For(720, 520, 1.5);
  EXPECT_DOUBLE_EQ(threeHalves.X(10), 15.25);
  EXPECT_DOUBLE_EQ(threeHalves.EdgeX(10), 15);
  // Ratio 1: the layout's own pixels.
  const PixelGrid one = PixelGrid::For(720, 520, 1);
  for (const double x : {0.0, 10.0, 257.25, 719.0}) EXPECT_DOUBLE_EQ(one.X(x), x);
}

TEST(PixelGrid, EveryDevicePixelReadsTheLayoutPixelItLiesIn) {
  for (const double ratio : {1.0, 1.25, 1.5, 1.52, 2.0, 2.5, 3.0}) {
    const PixelGrid grid = PixelGrid::For(720, 520, ratio);
    std::set<int> read;
    int previous = -1;
    for (int d = 0; d < grid.Width(); ++d) {
      const int x = grid.LayoutColumnOf(d);
      // The device pixel's centre lies within half a layout pixel of the
      // centre of the layout pixel it reads.
      EXPECT_LE(std::fabs(grid.X(x) - d), grid.ScaleX() / 2 + 1e-9) << ratio << " column " << d;
      EXPECT_GE(x, previous) << ratio;
      previous = x;
      read.insert(x);
    }
    // Every layout column is read, from the first to the last.
    EXPECT_EQ(read.size(), 720u) << ratio;
    EXPECT_EQ(*read.begin(), 0) << ratio;
    EXPECT_EQ(*read.rbegin(), 719) << ratio;
    for (int d = 0; d < grid.Height(); ++d)
      EXPECT_LE(std::fabs(grid.Y(grid.LayoutRowOf(d)) - d), grid.ScaleY() / 2 + 1e-9) << ratio << " row " << d;
    // The device pixel nearest a layout pixel's centre reads that pixel.
    for (int x = 0; x < 720; ++x) EXPECT_EQ(grid.LayoutColumnOf(static_cast<int>(std::lround(grid.X(x)))), x);
  }
  const PixelGrid one = PixelGrid::For(720, 520, 1);
  for (int d = 0; d < 720; ++d) EXPECT_EQ(one.LayoutColumnOf(d), d);
}

TEST(PixelGrid, APointerReadsTheLayoutPixelUnderIt) {
  // Coordinates from the picture's edge, as the window systems give them.
  EXPECT_EQ(LayoutPixelUnder(10.0), 10);
  EXPECT_EQ(LayoutPixelUnder(10.999), 10);
  EXPECT_EQ(LayoutPixelUnder(0.25), 0);
  EXPECT_EQ(LayoutPixelUnder(-0.25), -1);
}

TEST(PixelGrid, LinesOfOneLayoutWidthComeOutEquallyWideWhereverTheyLie) {
  for (const double ratio : {1.0, 1.5, 1.52, 2.0, 2.5}) {
    const PixelGrid grid = PixelGrid::For(720, 520, ratio);
    const int one = static_cast<int>(std::floor(grid.ScaleX() + 0.5));
    const int two = static_cast<int>(std::floor(2 * grid.ScaleX() + 0.5));
    for (int x = 0; x < 719; ++x) {
      const DeviceRect line = grid.Snap(x, 0, x, 0);
      EXPECT_EQ(line.right - line.left, one) << ratio << " column " << x;
      // Its middle within three quarters of a device pixel of where the
      // layout pixel's centre maps to.
      EXPECT_LE(std::fabs((line.left + line.right) / 2.0 - 0.5 - grid.X(x)), 0.75) << ratio << " column " << x;
      const DeviceRect pair = grid.Snap(x, 10, x + 1, 10);
      EXPECT_EQ(pair.right - pair.left, two) << ratio << " column " << x;
    }
  }
  EXPECT_EQ(PixelGrid::For(720, 520, 2).Snap(9, 8, 10, 506), (DeviceRect{18, 16, 22, 1014}));
  EXPECT_EQ(PixelGrid::For(720, 520, 2).Snap(5, 0, 4, 0), (DeviceRect{})) << "empty stays empty";
}

}  // namespace
}  // namespace velmora
