#pragma once
// The evaluations of measured scans, by what they find (record_evaluation.h).

namespace velmora {

enum class EvaluationKind {
  DuaneHunt,       // Planck's constant from the short-wavelength limits of angle scans at several voltages
  Isochromat,      // Planck's constant from the onset of a voltage scan at one angle
  MoseleyLines,    // Moseley's law from the K lines of several anodes
  MoseleyEdges,    // Moseley's law from the K edges of several foils
  LatticeSpacing,  // the crystal's lattice spacing from the K lines in several orders
  AbsorptionLaw,   // the attenuation coefficient from a thickness scan
};

}  // namespace velmora
