#include "render/axis_background.h"

#include <string>

#include "render/background_pictures.h"
#include "render/label_text.h"

namespace velmora {

void DrawAxisBackground(DiagramBitmap& target, AxisMode axis, int energyScale, Language language) {
  CopyBackground(axis, language, target);
  if (axis != AxisMode::Energy || (energyScale != 1 && energyScale != 2)) return;
  for (int k = 0; k <= 8; ++k) {
    const int keV = 10 * (k + 1) / energyScale;
    WriteLabel(target, EnergyLabelCellLeft(k), kEnergyLabelCellTop, std::to_string(keV));
  }
}

}  // namespace velmora
