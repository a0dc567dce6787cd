#pragma once
// The result lines of the evaluations and the reasons a method found
// nothing, in the chosen language. Every phrase lives in the one table of
// evaluation_text.cpp (German and English side by side, with numbered
// places for the numbers), which a message catalogue can take over.
//
// Numbers as measurement_text.h prints them; the deviation from a reference
// is |value - reference| / reference, from the unrounded value.

#include <string>
#include <string_view>
#include <vector>

#include "engine/attenuation_law.h"
#include "engine/fit_outcome.h"
#include "engine/language.h"
#include "engine/lattice_spacing.h"
#include "engine/moseley.h"
#include "engine/planck_constant.h"

namespace velmora {

// h, the intercept b as a check, and the fit's quality, e.g.
//   h = (6,63 ± 0,04)·10⁻³⁴ J·s (Literatur: 6,626·10⁻³⁴ J·s, Abweichung 0,1 %)
//   Achsenabschnitt b = (0,3 ± 0,5) pm (erwartet: 0)
//   Anpassung: χ²/ndf = 2,1/3
std::vector<std::string> DuaneHuntLines(const DuaneHunt& result, Language language);

// U0 at its wavelength, and h.
std::vector<std::string> IsochromatLines(const Isochromat& result, Language language);

// R beside the Rydberg energy, with why they differ; the screening
// constant; the fit's quality.
std::vector<std::string> MoseleyLines(const Moseley& result, Language language);

// d beside the table's spacing; the fit's quality.
std::vector<std::string> LatticeSpacingLines(const LatticeSpacing& result, Language language);

// mu/rho in cm^2/g at the wavelength beside the model's value; the fit's
// quality.
std::vector<std::string> AbsorptionLawLines(const AbsorptionLaw& law, const AttenuationFit& fit, Language language);

// The points an evaluation is built from, one line each, e.g.
//   U = 20 kV: λmin = (62,1 ± 0,3) pm
//   Kα, n = 2: ϑ = (20,54 ± 0,01)°
//   Z = 28: E = (8,33 ± 0,02) keV
std::string LimitLine(const LimitPoint& limit, Language language);
std::string PeakLine(std::string_view lineName, int order, Measured angleDegrees, Language language);
std::string MoseleyPointLine(const MoseleyPoint& point, Language language);

// Why a method found nothing, e.g. "kein Peak: nur 1,8σ über dem
// Untergrund (nötig: 3σ)".
std::string FitProblemText(FitFailure failure, Language language);

}  // namespace velmora
