#pragma once
// The titles of the diagram's axes, drawn into the background pictures by
// tools/background_pictures in every language of the catalogue. The units
// beside them (ϑ/°, / pm, / keV) are the same in every language.

#include <string_view>

#include "text/text_catalogue.h"

namespace velmora {

inline constexpr std::string_view kIntensityTitle = Msg("Intensität");
inline constexpr std::string_view kAngleTitle = Msg("Winkel");
inline constexpr std::string_view kWavelengthTitle = Msg("Wellenlänge");
inline constexpr std::string_view kEnergyTitle = Msg("Energie");

}  // namespace velmora
