// Prints digests of everything the engine and the curve tracing compute in
// extended precision: the basic operations on operands from a fixed seed,
// the transcendental functions over the engine's ranges, the number texts,
// every sweep of the state sample and its traced curves, Poisson draws and
// the scans of the scan sample with their records. One line per
// digest, so that two builds (hardware and software extended format, native
// and WebAssembly) can be compared line by line and a difference located.
//
// The operands come from std::mt19937_64's raw output only, which every
// standard library produces alike; its distributions differ between
// libstdc++ and libc++, so they are not used.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/extended_math.h"
#include "base/numerics.h"
#include "engine/spectrum.h"
#include "lab/attenuation_law.h"
#include "lab/bragg_relation.h"
#include "lab/counting_model.h"
#include "lab/evaluation_text.h"
#include "lab/lattice_spacing.h"
#include "lab/measurement_record.h"
#include "lab/moseley.h"
#include "lab/onset_fit.h"
#include "lab/peak_fit.h"
#include "lab/planck_constant.h"
#include "lab/poisson_sampler.h"
#include "lab/transmission_edge.h"
#include "render/curve_tracing.h"
#include "tests/robustness/state_space.h"
#include "tests/support/evaluation_sample.h"
#include "tests/support/import_sample.h"
#include "tests/support/scan_sample.h"
#include "text/number_text.h"

namespace velmora {
namespace {

// FNV-1a, eight bytes at a time (a bitmap is a megabyte).
class Digest {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    if (size >= 4096) {
      // Four independent lanes, folded in at the end.
      std::uint64_t lanes[4] = {hash_, hash_ + 1, hash_ + 2, hash_ + 3};
      for (; i + 32 <= size; i += 32) {
        for (int lane = 0; lane < 4; ++lane) {
          std::uint64_t word;
          std::memcpy(&word, bytes + i + 8 * lane, 8);
          lanes[lane] = (lanes[lane] ^ word) * 1099511628211u;
        }
      }
      for (std::uint64_t lane : lanes) Mix(lane);
    }
    for (; i + 8 <= size; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      Mix(word);
    }
    for (; i < size; ++i) Mix(bytes[i]);
  }
  void Add(double v) { Add(&v, sizeof v); }
  void Add(std::int64_t v) { Add(&v, sizeof v); }
  void Add(std::string_view s) { Add(s.data(), s.size()); }
  void Add(Extended v) {
    // The ten bytes of the format, whatever the type holds around them.
#ifdef VELMORA_HARDWARE_EXTENDED
    unsigned char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    Add(bytes, 10);
#else
    const std::uint64_t significand = v.Significand();
    const std::uint16_t signExponent = v.SignExponent();
    Add(&significand, 8);
    Add(&signExponent, 2);
#endif
  }
  std::uint64_t Value() const { return hash_; }

 private:
  void Mix(std::uint64_t word) {
    hash_ ^= word;
    hash_ *= 1099511628211u;
  }

  std::uint64_t hash_ = 14695981039346656037u;
};

void Print(const std::string& label, const Digest& digest) {
  std::printf("%s %016llx\n", label.c_str(), static_cast<unsigned long long>(digest.Value()));
}

// An extended operand from random bits: exponents within +-span binades of
// 2^0, random significand (a third of them with few bits set, for exact
// results and ties).
Extended RandomOperand(std::mt19937_64& random, int span) {
  const std::uint64_t bits = random();
  const double scale = static_cast<double>(static_cast<std::int64_t>(bits % (2 * span + 1)) - span);
  double high = std::ldexp(1.0 + static_cast<double>(random() >> 12) * 0x1p-52, static_cast<int>(scale));
  if (bits & 0x100000) high = -high;
  Extended x = high;
  if ((bits >> 32) % 3 != 0)
    x += Extended(std::ldexp(static_cast<double>(random() >> 53), static_cast<int>(scale) - 63));
  return x;
}

void BasicOperations() {
  std::mt19937_64 random(1);
  for (int span : {2, 60, 1000}) {
    Digest sums, products, quotients, doubles, integers;
    for (int i = 0; i < 200000; ++i) {
      const Extended a = RandomOperand(random, span);
      const Extended b = RandomOperand(random, span);
      sums.Add(a + b);
      sums.Add(a - b);
      products.Add(a * b);
      quotients.Add(a / b);
      doubles.Add(static_cast<double>(a * b));
      if (span <= 60) integers.Add(RoundHalfEven(a * 1e15L));
    }
    const std::string suffix = " span " + std::to_string(span);
    Print("sums" + suffix, sums);
    Print("products" + suffix, products);
    Print("quotients" + suffix, quotients);
    Print("to-double" + suffix, doubles);
    Print("rounded" + suffix, integers);
  }
}

void Transcendentals() {
  Digest exp, pow, threeHalves, sine, asine;
  for (int i = 0; i <= 200000; ++i) exp.Add(ExpExtended(Extended(-746.0 * i / 200000)));
  for (int i = 0; i <= 100000; ++i) {
    const Extended l = Extended(1e-11) * ExpExtended(Extended(6.6 * i / 100000));  // 1e-11 to 7e-9 m
    for (double n : {2.453, 2.533, 2.6616, 2.7076}) pow.Add(PowExtended(l, n));
  }
  for (int u = 0; u <= 120000; u += 7) threeHalves.Add(PowThreeHalves(u));
  for (int i = 0; i <= 100000; ++i) sine.Add(SinExtended(Extended(0.65 * i / 100000)));
  for (int i = 0; i <= 2000; ++i) asine.Add(AsinExtended(Extended(0.98 * i / 2000)));
  Digest root, logarithm, logFactorial;
  for (int i = 0; i <= 100000; ++i) {
    const Extended x = ExpExtended(Extended(-40.0 + 66.0 * i / 100000));  // 4e-18 to 2e11
    root.Add(SqrtExtended(x));
    logarithm.Add(LogExtended(x));
  }
  for (std::int64_t k = 0; k <= 2000000; k += 1 + k / 50) logFactorial.Add(LogFactorial(k));
  Print("sqrt", root);
  Print("log", logarithm);
  Print("log-factorial", logFactorial);
  Print("exp", exp);
  Print("pow", pow);
  Print("pow-1.5", threeHalves);
  Print("sin", sine);
  Print("asin", asine);
}

void NumberTexts() {
  Digest general, fixed;
  for (int i = -20000; i <= 20000; ++i) {
    // The cursor readout's divisions, voltages in kV and thicknesses in mm.
    for (Extended v : {Extended(i) / 20.0L, Extended(i) / 12.0L, Extended(i) / 4.8L, Extended(i * 100) / 1000.0L,
                       Extended(i) * 1e-5 * 1000, Extended(i) * 7.77L}) {
      general.Add(FormatGeneral(v, ','));
      fixed.Add(FormatFixed1(v, '.'));
    }
  }
  Print("general texts", general);
  Print("fixed texts", fixed);
}

// Counts about `mean` from raw generator bits, in extended arithmetic only
// (Knuth's product of uniforms, in pieces of mean 20 or less), so that both
// builds draw the same numbers.
double DrawCounts(std::mt19937_64& random, double mean) {
  double total = 0;
  while (mean > 0) {
    const double piece = mean > 20 ? 20 : mean;
    mean -= piece;
    const Extended limit = ExpExtended(-Extended(piece));
    Extended product = Extended(static_cast<double>(random() >> 11) + 0.5) * 0x1p-53;
    while (product > limit) {
      total += 1;
      product *= Extended(static_cast<double>(random() >> 11) + 0.5) * 0x1p-53;
    }
  }
  return total;
}

void AddMeasured(Digest& d, Measured m) {
  d.Add(m.value);
  d.Add(m.sigma);
}

void AddLines(Digest& d, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) d.Add(line);
}

// The evaluation methods on counted scans of a fixed seed, and their result
// texts in both languages.
void Evaluations() {
  Digest peaks, limits, edges, attenuation, evaluations, texts;
  std::mt19937_64 random(19);
  std::vector<LimitPoint> limitPoints;
  for (int scan = 0; scan < 40; ++scan) {
    const double kilovolts = 20 + scan % 5 * 3;
    const double limitPm = 1239840.0 / (kilovolts * 1000);
    // An angle scan of LiF, 3 to 22 degrees in 0.1 degree steps, 2 s per
    // step: a Kramers rise from the limit, a Gaussian line at 10.14 degrees.
    std::vector<CountRow> rows;
    for (int k = 0; k <= 190; ++k) {
      const double angle = 3 + 0.1 * k;
      const double lambda = WavelengthAtAngle(angle, 201.4, 1);
      const double u = lambda - limitPm;
      const double d = angle - 10.14;
      const double rate = (u > 0 ? 2000 * limitPm * u / ((limitPm + u) * (limitPm + u)) : 0) +
                          300 * static_cast<double>(ExpExtended(Extended(-d * d / (2 * 0.07 * 0.07)))) + 0.5;
      rows.push_back({angle, DrawCounts(random, rate * 2), 2});
    }
    const Fitted<PeakFit> peak = FitPeak(rows, ProposePeakRange(10.14, std::vector<double>{9.03}));
    if (peak) {
      peaks.Add(peak.Value().centre);
      peaks.Add(peak.Value().centreSigma);
      peaks.Add(static_cast<std::int64_t>(peak.Value().iterations));
    } else {
      peaks.Add(static_cast<std::int64_t>(peak.Problem().problem));
    }
    const Fitted<OnsetFit> onset = FitProposedOnset(WavelengthRows(rows, 201.4, 1), kLimitFlankEndFactor);
    if (onset) {
      AddMeasured(limits, onset.Value().onset);
      limits.Add(onset.Value().line.chiSquare);
      limitPoints.push_back({kilovolts * 1000, onset.Value().onset});
    } else {
      limits.Add(static_cast<std::int64_t>(onset.Problem().problem));
    }
    // A foil's transmission with an edge at 10.03 degrees.
    std::vector<CountRow> foil, open;
    for (int k = 0; k <= 20; ++k) {
      const double angle = 9 + 0.1 * k;
      open.push_back({angle, DrawCounts(random, 600), 2});
      foil.push_back({angle, DrawCounts(random, angle < 10.03 ? 60 : 360), 2});
    }
    const Fitted<EdgeFit> edge = FindTransmissionEdge(TransmissionRows(foil, open));
    if (edge) AddMeasured(edges, edge.Value().position);
    edges.Add(edge ? edge.Value().jumpSignificance : edge.Problem().significance);
    // The rate behind foils of 0 to 0.6 mm.
    std::vector<CountRow> thickness;
    for (int k = 0; k <= 12; ++k) {
      const double t = 0.05e-3 * k;
      thickness.push_back({t, DrawCounts(random, 5 * (200 * static_cast<double>(ExpExtended(-5000 * t)) + 0.5)), 5});
    }
    const Fitted<AttenuationFit> fit = FitAttenuation(thickness, 0.5);
    if (fit) {
      AddMeasured(attenuation, fit.Value().coefficientPerM);
      AddLines(texts, AbsorptionLawLines(EvaluateAbsorptionLaw(fit.Value(), 8960, 71, 0.55), fit.Value(),
                                         scan % 2 == 0 ? Language::German : Language::English));
    }
  }
  const Fitted<DuaneHunt> duaneHunt = EvaluateDuaneHunt(limitPoints);
  if (duaneHunt) {
    AddMeasured(evaluations, duaneHunt.Value().planck.planckJs);
    AddLines(texts, DuaneHuntLines(duaneHunt.Value(), Language::German));
    AddLines(texts, DuaneHuntLines(duaneHunt.Value(), Language::English));
  }
  for (const LimitPoint& limit : limitPoints) texts.Add(LimitLine(limit, Language::German));
  const std::vector<MoseleyPoint> lines = {
      {26, {6404, 3}}, {29, {8048, 4}}, {42, {17479, 9}}, {45, {20216, 11}}, {47, {22163, 12}}};
  const Moseley moseley = EvaluateMoseley(lines, MoseleySeries::KAlpha).Value();
  AddMeasured(evaluations, moseley.rydbergEv);
  AddMeasured(evaluations, moseley.screening);
  AddLines(texts, MoseleyLines(moseley, Language::German));
  std::vector<OrderPeak> orders;
  for (int n = 1; n <= 3; ++n) orders.push_back({n, 70.93, {AngleForWavelength(70.93 + 0.01 * n, 201.4, n), 0.01}});
  const LatticeSpacing lattice = EvaluateLatticeSpacing(orders, 201.4).Value();
  AddMeasured(evaluations, lattice.spacingPm);
  AddLines(texts, LatticeSpacingLines(lattice, Language::English));
  AddLines(texts, IsochromatLines(EvaluateIsochromat({24797, 31}, 50), Language::German));
  Print("peak fits", peaks);
  Print("limits", limits);
  Print("edges", edges);
  Print("attenuation", attenuation);
  Print("evaluations", evaluations);
  Print("result texts", texts);
}

// The result texts of the evaluation sample, from counted records.
void RecordEvaluations() {
  for (const test::EvaluationSample& sample : test::EvaluationSamples()) {
    Digest lines;
    AddLines(lines, test::SampleEvaluationLines(sample));
    Print(std::string("record evaluation ") + sample.name, lines);
  }
  Digest imported;
  AddLines(imported, test::ImportSampleLines());
  Print("imported scan evaluation", imported);
}

// every: 1 for every state of the sample, n for every n-th only.
void Sweeps(int every) {
  DiagramBitmap bitmap;
  int index = 0;
  // Between them the two draw all three curves, one blended over another.
  const test::DrawingSetting drawings[] = {{true, CurveChoice::FilterAndSpectrum}, {true, CurveChoice::CompareSpectra}};
  for (Anode anode : test::kAnodes) {
    for (test::AxisSetting axis : test::kAxisSettings) {
      Digest values, curves;
      test::ForEachSweepState(anode, axis, [&](const ControlState& state) {
        if (index++ % every != 0) return;
        const SweepResult r = ComputeSpectrum(state, ',');
        values.Add(static_cast<std::int64_t>(r.pointCount));
        for (int k = 1; k < r.pointCount; ++k) {
          const StepValues& v = r.steps[k];
          for (double d : {v.axisValue, v.wavelengthPm, v.spectrum, v.transmission, v.filtered}) values.Add(d);
          for (const CurvePoints* curve : {&r.spectrumCurve, &r.filterCurve, &r.filteredCurve}) {
            values.Add(static_cast<std::int64_t>((*curve)[k].x));
            values.Add(static_cast<std::int64_t>((*curve)[k].y));
          }
        }
        for (double d : {r.zoomFactor, r.tubeVoltageV, r.cutoffWavelengthPm}) values.Add(d);
        values.Add(r.voltageText);
        values.Add(r.thicknessText);
        // The antialiased curves, on a white bitmap (the backgrounds hold
        // no extended arithmetic; the full diagrams are the golden tests'
        // business).
        for (const test::DrawingSetting& d : drawings) {
          bitmap.Fill(Rgb{255, 255, 255});
          TraceSelectedCurves(bitmap, r, d.filterOn, d.curves);
          curves.Add(bitmap.Bytes().data(), bitmap.Bytes().size());
        }
      });
      const std::string label = " anode " + std::to_string(static_cast<int>(anode)) + " axis " +
                                std::to_string(static_cast<int>(axis.axis)) + " scale " +
                                std::to_string(axis.energyScale);
      Print("sweeps" + label, values);
      Print("curves" + label, curves);
    }
  }
}

// Draws on both sides of the switch between the sampler's methods, from
// the smallest means to the largest.
void PoissonDraws() {
  for (double mean : {0.0, 0.05, 0.5, 3.0, 9.999999, 10.0, 10.5, 57.0, 1234.5, 99999.9, 3e7, 1e12}) {
    std::mt19937_64 random(17);
    Digest draws;
    for (int i = 0; i < 5000; ++i) draws.Add(DrawPoisson(random, mean));
    Print("poisson mean " + std::to_string(mean), draws);
  }
}

// The expected rows and the record of every scan of the sample.
void Scans() {
  for (const test::SampleScan& sample : test::SampleScans()) {
    const Scan scan = CheckScan(sample.state, sample.settings).Value();
    Digest expected, record;
    const std::vector<ExpectedRow> rows = ExpectScan(scan);
    for (const ExpectedRow& r : rows) {
      for (double d : {r.x, r.intensity, r.photonRatePerS, r.countRatePerS, r.expectedCounts}) expected.Add(d);
    }
    record.Add(WriteMeasurementRecord({scan, "2025-03-14", DrawCounts(rows, scan.settings.seed), sample.language}));
    Print(std::string("scan expected ") + sample.name, expected);
    Print(std::string("scan record ") + sample.name, record);
  }
}

}  // namespace
}  // namespace velmora

// With "--every N" the sweeps cover every N-th state of the sample only: the
// sanitizer build, some ten times slower, checks the code paths that way,
// while the full comparison runs in the plain build.
int main(int argc, char** argv) {
  int every = 1;
  if (argc == 3 && std::string_view(argv[1]) == "--every") every = std::max(1, std::atoi(argv[2]));
  velmora::BasicOperations();
  velmora::Transcendentals();
  velmora::NumberTexts();
  velmora::Evaluations();
  velmora::PoissonDraws();
  velmora::Scans();
  velmora::RecordEvaluations();
  velmora::Sweeps(every);
  return 0;
}
