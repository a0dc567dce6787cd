#include "form/cursor_readout.h"

#include "base/diagram_geometry.h"
#include "base/numerics.h"
#include "text/number_text.h"

namespace velmora {
namespace {

// The pixels per intensity unit, 4.8: the extended-precision number
// nearest to it, as the division of 48 by 10 rounds it.
Extended PixelsPerIntensityUnit() { return static_cast<Extended>(kPixelsPerIntensityUnitTimes10) / 10; }

}  // namespace

CursorReadoutTexts CursorReadout(AxisMode axis, int energyScale, int pointerX, int pointerY, char decimalSeparator) {
  // Both numerators are whole pixels; the divisions run in extended
  // precision, as the engine's arithmetic does.
  const Extended x = static_cast<Extended>(pointerX - kOriginColumn);
  const Extended rise = static_cast<Extended>(kBaselineRow - pointerY);

  CursorReadoutTexts texts;
  switch (axis) {
    case AxisMode::Wavelength: texts.x = FormatFixed1(x / kPixelsPerPicometre, decimalSeparator); break;
    case AxisMode::Angle:
      // Whole degrees without a separator, otherwise up to two decimals
      // (a pixel is 0.05 degree).
      texts.x = FormatGeneral(x / kPixelsPerDegree, decimalSeparator);
      break;
    case AxisMode::Energy: texts.x = FormatFixed1(x / PixelsPerKeV(energyScale == 2 ? 2 : 1), decimalSeparator); break;
  }
  texts.height = FormatFixed1(rise / PixelsPerIntensityUnit(), decimalSeparator);
  return texts;
}

}  // namespace velmora
