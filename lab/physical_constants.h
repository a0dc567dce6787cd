#pragma once
// The constants the evaluations of measured scans compute with and compare
// against: the SI defining constants, exact since 2019, and the Rydberg
// energy (CODATA 2018).
//
// The sweeps keep their own roundings of hc/e (numerics.h); the evaluations
// use the exact value. The two differ by 1.6e-6 relative, far below what a
// measured scan resolves.

#include "base/numerics.h"

namespace velmora {

inline constexpr Extended kElementaryChargeC = 1.602176634e-19L;
inline constexpr Extended kSpeedOfLightMPerS = 299792458.0L;
inline constexpr Extended kPlanckConstantJs = 6.62607015e-34L;

// hc/e = 1239841.984332... pm V: a photon of wavelength lambda carries the
// energy hc/lambda = e x (hc/e)/lambda, i.e. E in eV = (hc/e in pm V) /
// (lambda in pm).
inline constexpr Extended kExactHcOverEPmV = 1239841.984332002622377527L;

// R_inf hc, the ionisation energy of hydrogen with an infinitely heavy
// nucleus: 13.605693122994 eV.
inline constexpr Extended kRydbergEnergyEv = 13.605693122994L;

}  // namespace velmora
