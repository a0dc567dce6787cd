#pragma once
// The result lines of the evaluations, the rows of their tables, the
// reasons a method found nothing and why measurement records do not fit an
// evaluation, in the chosen language. Every phrase lives in the one table of
// evaluation_text.cpp (German and English side by side, with numbered
// places for the numbers), which a message catalogue can take over.
//
// Numbers as measurement_text.h prints them; the deviation from a reference
// is |value - reference| / reference, from the unrounded value.

#include <string>
#include <string_view>
#include <vector>

#include "lab/attenuation_law.h"
#include "lab/evaluation_kind.h"
#include "lab/fit_outcome.h"
#include "lab/lattice_spacing.h"
#include "lab/moseley.h"
#include "lab/planck_constant.h"
#include "lab/scan_settings.h"
#include "text/language.h"

namespace velmora {

// h, the intercept b as a check, and the fit's quality, e.g.
//   h = (6,63 ± 0,04)·10⁻³⁴ J·s (Literatur: 6,626·10⁻³⁴ J·s, Abweichung 0,1 %)
//   Achsenabschnitt b = (0,3 ± 0,5) pm (erwartet: 0)
//   Anpassung: χ²/ndf = 2,1/3
std::vector<std::string> DuaneHuntLines(const DuaneHunt& result, Language language);

// U0 at its wavelength, and h.
std::vector<std::string> IsochromatLines(const Isochromat& result, Language language);

// R beside the Rydberg energy and, where given, beside the same fit to the
// tabulated energies of the same elements; the screening constant; the
// fit's quality.
std::vector<std::string> MoseleyLines(const Moseley& result, Language language, const Moseley* tabulated = nullptr);

// Why Moseley's law gives about 14.3 eV from K-alpha lines and about
// 12.8 eV from K edges rather than 13.6 eV: a line after the Moseley
// results.
std::string MoseleyLawNote(Language language);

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

// An evaluation without a result, e.g. "kein Ergebnis: zu wenige
// Messpunkte"; a Moseley series without one, e.g. "Kβ: kein Ergebnis: ...".
std::string NoResultText(FitFailure failure, Language language);
std::string SeriesNoResultText(MoseleySeries series, FitFailure failure, Language language);

// The rows of an evaluation's table: what the row is (its label) and what
// was found (its value, with sigma), e.g.
//   mo20.csv: U = 20 kV: λmin = (62,0 ± 0,1) pm
//   mo35.csv: Mo Kα, n = 2: ϑ = (20,544 ± 0,004)°, E = (17,48 ± 0,01) keV
//   ni.csv: Ni (Z = 28), K-Kante: ϑ = (21,65 ± 0,03)°, E = (8,33 ± 0,01) keV
//   iso.csv: λ = 49,09 pm: U₀ = (25,26 ± 0,03) kV
//   cu.csv: Cu, λ = 71,08 pm: μ = (4,52 ± 0,03) 1/mm
std::string TableRowLine(std::string_view scanName, std::string_view label, std::string_view value);
std::string LimitLabel(double voltageV, Language language);
std::string LimitValue(Measured wavelengthPm, Language language);
std::string PeakLabel(std::string_view anodeSymbol, bool kBeta, int order, Language language);
std::string AngleValue(Measured angleDegrees, const Measured* energyEv, Language language);
std::string EdgeLabel(std::string_view foilSymbol, int atomicNumber, Language language);
std::string OnsetLabel(double wavelengthPm, Language language);
std::string OnsetValue(Measured onsetV, Language language);
std::string AttenuationLabel(std::string_view foilSymbol, double wavelengthPm, Language language);
std::string AttenuationValue(Measured coefficientPerM, Language language);

// Why records do not fit an evaluation: one line that names the file (or
// the files) and the reason. Voltages in V, angles in degrees, energies in
// eV.
std::string NoRecordsText(Language language);
std::string UnreadableFileText(std::string_view file, Language language);
std::string WrongScanKindText(std::string_view file, ScanKind found, EvaluationKind evaluation, Language language);
std::string TooFewRowsText(std::string_view file, int rows, EvaluationKind evaluation, int needed, Language language);
std::string TooFewVoltagesText(std::string_view files, int voltages, Language language);
std::string OneAnodeText(std::string_view files, std::string_view anodeSymbol, Language language);
std::string OneFoilText(std::string_view files, std::string_view foilSymbol, Language language);
std::string LinesNotExcitedText(std::string_view file, double voltageV, std::string_view anodeSymbol,
                                double excitationV, Language language);
std::string NoLineInScanText(std::string_view file, std::string_view anodeSymbol, double fromDegrees, double toDegrees,
                             Language language);
std::string CrystalsDifferText(std::string_view file, std::string_view crystal, std::string_view otherFile,
                               std::string_view otherCrystal, Language language);
std::string LimitOutsideScanText(std::string_view file, double voltageV, double limitDegrees, double fromDegrees,
                                 double toDegrees, Language language);
std::string OnsetOutsideScanText(std::string_view file, double wavelengthPm, double onsetV, double fromV, double toV,
                                 Language language);
std::string NoFoilScanText(std::string_view files, Language language);
std::string NoOpenScanText(std::string_view file, Language language);
std::string FoilWithoutEdgeText(std::string_view file, std::string_view foilSymbol, Language language);
std::string EdgeOutsideScanText(std::string_view file, std::string_view foilSymbol, double edgeDegrees,
                                double fromDegrees, double toDegrees, Language language);
std::string EdgeNotReachedText(std::string_view file, double voltageV, std::string_view foilSymbol, double edgeEv,
                               Language language);

// The same for a measured scan's absorber (lab/absorber.h), whose edge may
// be K or L3; and an edge the crystal cannot reflect in first order.
std::string AbsorberEdgeLabel(std::string_view symbol, int atomicNumber, bool l3, Language language);
std::string AbsorberEdgeOutsideScanText(std::string_view file, std::string_view symbol, bool l3, double edgeDegrees,
                                        double fromDegrees, double toDegrees, Language language);
std::string AbsorberEdgeNotReachedText(std::string_view file, double voltageV, std::string_view symbol, bool l3,
                                       double edgeEv, Language language);
std::string EdgeBeyondCrystalText(std::string_view file, std::string_view symbol, bool l3, double edgePm,
                                  std::string_view crystal, double mostPm, Language language);

}  // namespace velmora
