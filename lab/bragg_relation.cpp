/*
 * Converts between Bragg angles, wavelengths and photon energies, and carries uncertainties along
 * to first order in the overloads that take a Measured. The plain WavelengthAtAngle does the work
 * for its Measured overload and for WavelengthRows. The range of angles and the reflection limit
 * are held by asserts.
 */
#include "lab/bragg_relation.h"

#include <cassert>

#include "base/extended_math.h"
#include "lab/physical_constants.h"

namespace velmora {
double WavelengthAtAngle(double angleDegrees, double latticeSpacingPm, int order) {
  assert(angleDegrees >= 0 && angleDegrees <= 80 && order >= 1 && "an angle the spectrometer turns to");
  return static_cast<double>(2 * Extended(latticeSpacingPm) * SinExtended(angleDegrees * kRadiansPerDegree) / order);
}

Measured WavelengthAtAngle(Measured angleDegrees, double latticeSpacingPm, int order) {
  const Extended sine = SinExtended(angleDegrees.value * kRadiansPerDegree);
  // The positive root is the right one because the angle stays between 0 and 80 degrees.
  const Extended cosine = SqrtExtended(1 - sine * sine);
  return {
      WavelengthAtAngle(angleDegrees.value, latticeSpacingPm, order),
      static_cast<double>(2 * Extended(latticeSpacingPm) * cosine * angleDegrees.sigma * kRadiansPerDegree / order)};
}

double AngleForWavelength(double wavelengthPm, double latticeSpacingPm, int order) {
  // Order 2 of 100 pm on planes 200 pm apart gives 200 / 400 = 0.5, hence 30 degrees.
  const Extended sine = order * Extended(wavelengthPm) / (2 * Extended(latticeSpacingPm));
  assert(sine >= 0 && sine <= 0.99L && "a wavelength the crystal reflects in that order");
  return static_cast<double>(AsinExtended(sine) / kRadiansPerDegree);
}

double PhotonEnergyEv(double wavelengthPm) { return static_cast<double>(kExactHcOverEPmV / wavelengthPm); }

Measured PhotonEnergyEv(Measured wavelengthPm) {
  const Extended energy = kExactHcOverEPmV / wavelengthPm.value;
  return {static_cast<double>(energy), static_cast<double>(energy * wavelengthPm.sigma / wavelengthPm.value)};
}

double WavelengthOfEnergyPm(double energyEv) { return static_cast<double>(kExactHcOverEPmV / energyEv); }

std::vector<CountRow> WavelengthRows(std::span<const CountRow> angleRows, double latticeSpacingPm, int order) {
  std::vector<CountRow> rows;
  rows.reserve(angleRows.size());
  for (const CountRow& row : angleRows) {
    // The sine rises over the admitted angles, so ascending angles stay ascending as wavelengths.
    rows.push_back({WavelengthAtAngle(row.x, latticeSpacingPm, order), row.counts, row.gateS});
  }
  return rows;
}

}  // namespace velmora
