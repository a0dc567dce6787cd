#pragma once
// The diagram's frame in pixels of the 720 x 520 diagram bitmap (origin top
// left, y downwards), shared by the sweeps that map values to pixels, the
// cursor readout that maps pixels back to values, and the generator that
// draws the axes and their ticks into the background pictures.
//
// The y axis occupies columns 9 and 10 and the x axis rows 489 and 490, so
// the x origin lies on the right column of the y axis and the value 0 on
// the lower row of the x axis:
//   column = kOriginColumn + pixels per unit x value
//   row    = kBaselineRow - zoom x intensity

namespace velmora {

inline constexpr int kOriginColumn = 10;
inline constexpr int kBaselineRow = 490;

// Angle axis: 20 pixels per degree of the Bragg angle.
inline constexpr int kPixelsPerDegree = 20;
// Wavelength axis: 3 pixels per picometre.
inline constexpr int kPixelsPerPicometre = 3;
// Energy axis: 6 pixels per keV, stretched to 12 at energy scale 2.
inline constexpr int kPixelsPerKeV = 6;
constexpr int PixelsPerKeV(int energyScale) { return kPixelsPerKeV * energyScale; }

// Intensity: the readout's fixed scale of 4.8 pixels per intensity unit,
// whatever the tube current's zoom, so that the height 100 lies on row 10.
// A decimal fraction, kept as numerator and denominator so that each user
// forms it in its own precision.
inline constexpr int kPixelsPerIntensityUnitTimes10 = 48;

}  // namespace velmora
