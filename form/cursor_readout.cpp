#include "form/cursor_readout.h"

#include "engine/number_text.h"

namespace velmora {
namespace {

// The diagram's frame, shared with the plot mapping and the background
// pictures: the x origin lies on column 10, the value 0 on row 490.
constexpr int kOriginColumn = 10;
constexpr int kBaselineRow = 490;

// Pixels per axis unit of each x axis. The angle axis is the angle sweep's
// 20 pixels per degree; the wavelength axis 3 pixels per picometre; the
// energy axis 6 pixels per keV, stretched to 12 at energy scale 2.
constexpr long double kPixelsPerDegree = 20.0L;
constexpr long double kPixelsPerPicometre = 3.0L;
constexpr long double kPixelsPerKeV = 6.0L;
constexpr long double kPixelsPerKeVScale2 = 12.0L;

// Pixels per intensity unit. Fixed: it ignores the tube current's zoom, so
// the height 100 always lies on row 10, whatever the current.
constexpr long double kPixelsPerIntensityUnit = 4.8L;

}  // namespace

CursorReadoutTexts CursorReadout(AxisMode axis, int energyScale, int pointerX, int pointerY, char decimalSeparator) {
  // Both numerators are whole pixels; the divisions run in extended
  // precision, as the engine's arithmetic does.
  const long double x = static_cast<long double>(pointerX) - kOriginColumn;
  const long double rise = kBaselineRow - static_cast<long double>(pointerY);

  CursorReadoutTexts texts;
  switch (axis) {
    case AxisMode::Wavelength:
      texts.x = FormatFixed1(x / kPixelsPerPicometre, decimalSeparator);
      break;
    case AxisMode::Angle:
      // Whole degrees without a separator, otherwise up to two decimals
      // (a pixel is 0.05 degree).
      texts.x = FormatGeneral(x / kPixelsPerDegree, decimalSeparator);
      break;
    case AxisMode::Energy:
      texts.x = FormatFixed1(x / (energyScale == 2 ? kPixelsPerKeVScale2 : kPixelsPerKeV), decimalSeparator);
      break;
  }
  texts.height = FormatFixed1(rise / kPixelsPerIntensityUnit, decimalSeparator);
  return texts;
}

}  // namespace velmora
