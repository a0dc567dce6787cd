#include "tools/export/export_options.h"

#include <array>
#include <charconv>
#include <set>
#include <string_view>

#include "engine/absorption.h"
#include "engine/spectrum.h"

namespace velmora {

const char* const kExportUsage =
    "Usage: velmora-export [options] --csv FILE|- [--png FILE|-]\n"
    "Writes the numbers (CSV) and/or the picture (PNG) of one diagram.\n"
    "Every option sets one control of the window; the defaults are the window's start state.\n"
    "  --anode Fe|Cu|Mo|Rh|Ag|W           anode material (Mo)\n"
    "  --crystal LiF|NaCl|KBr             analysing crystal (LiF)\n"
    "  --axis angle|wavelength|energy     x axis (angle)\n"
    "  --voltage KV                       anode voltage, 10 to 120 in steps of 0.1 (35)\n"
    "  --current N                        tube current slider, 1 to 500 (31)\n"
    "  --filter on|off                    apply the filter foil (off)\n"
    "  --material Be|Al|Ni|Cu|Zr|Mo|Rh|Pd|Gd  filter foil (Al)\n"
    "  --thickness MM                     foil thickness in mm, a whole number of slider steps:\n"
    "                                     0.01 mm for Be and Al, 0.001 mm for the others,\n"
    "                                     up to 500 steps, or 5000 in tens (\"X10\") (5 steps)\n"
    "  --alu2                             add 2 mm aluminium to the copper foil\n"
    "  --curves spectrum|filter|both|compare  curves drawn with the filter on (spectrum)\n"
    "  --scale 1|2                        energy scale, only with --axis energy (1)\n"
    "  --csv FILE|-                       write the steps as CSV (- for standard output)\n"
    "  --png FILE|-                       write the 720 x 520 diagram as PNG\n"
    "  --help                             show this text\n";

namespace {

template <typename T>
struct Choice {
  std::string_view word;
  T value;
};

constexpr Choice<Anode> kAnodes[] = {{"Fe", Anode::Iron},    {"Cu", Anode::Copper}, {"Mo", Anode::Molybdenum},
                                     {"Rh", Anode::Rhodium}, {"Ag", Anode::Silver}, {"W", Anode::Tungsten}};
constexpr Choice<Crystal> kCrystals[] = {{"LiF", Crystal::LiF}, {"NaCl", Crystal::NaCl}, {"KBr", Crystal::KBr}};
constexpr Choice<AxisMode> kAxes[] = {
    {"angle", AxisMode::Angle}, {"wavelength", AxisMode::Wavelength}, {"energy", AxisMode::Energy}};
constexpr Choice<bool> kSwitch[] = {{"on", true}, {"off", false}};
constexpr Choice<FilterMaterial> kMaterials[] = {
    {"Be", FilterMaterial::Beryllium}, {"Al", FilterMaterial::Aluminium}, {"Ni", FilterMaterial::Nickel},
    {"Cu", FilterMaterial::Copper},    {"Zr", FilterMaterial::Zirconium}, {"Mo", FilterMaterial::Molybdenum},
    {"Rh", FilterMaterial::Rhodium},   {"Pd", FilterMaterial::Palladium}, {"Gd", FilterMaterial::Gadolinium}};
constexpr Choice<CurveChoice> kCurves[] = {{"spectrum", CurveChoice::Spectrum},
                                           {"filter", CurveChoice::FilterCurve},
                                           {"both", CurveChoice::FilterAndSpectrum},
                                           {"compare", CurveChoice::CompareSpectra}};
constexpr Choice<int> kScales[] = {{"1", 1}, {"2", 2}};

template <typename T, size_t N>
std::optional<T> Pick(const Choice<T> (&choices)[N], std::string_view word) {
  for (const auto& c : choices) {
    if (c.word == word) return c.value;
  }
  return std::nullopt;
}

template <typename T, size_t N>
std::string Alternatives(const Choice<T> (&choices)[N]) {
  std::string out;
  for (const auto& c : choices) {
    if (!out.empty()) out += '|';
    out += c.word;
  }
  return out;
}

// A non-negative decimal number as an exact count of units of 10^-decimals,
// e.g. "35.5" with 1 decimal gives 355. Refuses anything finer than the unit,
// signs, exponents and more than a few digits.
std::optional<long> DecimalUnits(std::string_view text, int decimals) {
  const size_t sep = text.find_first_of(".,");
  const std::string_view whole = text.substr(0, sep);
  std::string_view fraction = sep == std::string_view::npos ? std::string_view{} : text.substr(sep + 1);
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if (whole.size() > 6) return std::nullopt;
  auto allDigits = [](std::string_view s) {
    for (char c : s) {
      if (c < '0' || c > '9') return false;
    }
    return true;
  };
  if (!allDigits(whole) || !allDigits(fraction)) return std::nullopt;
  if (sep != std::string_view::npos && fraction.empty()) return std::nullopt;  // "35."
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  if (static_cast<int>(fraction.size()) > decimals) return std::nullopt;
  long units = 0;
  for (char c : whole) units = units * 10 + (c - '0');
  for (int i = 0; i < decimals; ++i) {
    units = units * 10 + (i < static_cast<int>(fraction.size()) ? fraction[i] - '0' : 0);
  }
  return units;
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  if (text.empty() || text.size() > 6) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Bad input: the message names the option and what it accepts.
ParsedCommandLine Refuse(std::string message) { return ParsedCommandLine::Failure(std::move(message)); }

}  // namespace

ParsedCommandLine ParseExportCommandLine(const std::vector<std::string>& args) {
  ExportOptions options;
  std::optional<std::string> thicknessText;
  std::set<std::string> seen;

  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.resize(eq);
    }
    if (name == "--help" || name == "-h") return ParsedCommandLine::Success(ShowHelp{});
    if (!seen.insert(name).second) return Refuse(name + " is given twice");

    if (name == "--alu2") {
      if (inlineValue) return Refuse("--alu2 takes no value");
      options.state.plusTwoMmAluminium = true;
      continue;
    }

    auto takeValue = [&]() -> std::optional<std::string> {
      if (inlineValue) return inlineValue;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    auto choose = [&](const auto& choices, auto& target) -> Result<void> {
      const std::optional<std::string> value = takeValue();
      const std::string accepted = name + " accepts " + Alternatives(choices);
      if (!value) return Result<void>::Failure(accepted + "; no value given");
      const auto picked = Pick(choices, *value);
      if (!picked) return Result<void>::Failure(accepted + ", not '" + *value + "'");
      target = *picked;
      return Result<void>::Success();
    };

    Result<void> chosen = Result<void>::Success();
    if (name == "--anode") {
      chosen = choose(kAnodes, options.state.anode);
    } else if (name == "--crystal") {
      chosen = choose(kCrystals, options.state.crystal);
    } else if (name == "--axis") {
      chosen = choose(kAxes, options.state.axis);
    } else if (name == "--filter") {
      chosen = choose(kSwitch, options.state.filterOn);
    } else if (name == "--material") {
      chosen = choose(kMaterials, options.state.material);
    } else if (name == "--curves") {
      chosen = choose(kCurves, options.state.curves);
    } else if (name == "--scale") {
      chosen = choose(kScales, options.state.energyScale);
    } else if (name == "--voltage") {
      const auto value = takeValue();
      const auto tenths = value ? DecimalUnits(*value, 1) : std::nullopt;
      if (!tenths || *tenths < kVoltagePositionMin || *tenths > kVoltagePositionMax) {
        return Refuse("--voltage accepts kV from 10 to 120 in steps of 0.1" +
                      (value ? ", not '" + *value + "'" : std::string("; no value given")));
      }
      options.state.voltagePosition = static_cast<int>(*tenths);
    } else if (name == "--current") {
      const auto value = takeValue();
      const auto position = value ? WholeNumber(*value) : std::nullopt;
      if (!position || *position < kCurrentPositionMin || *position > kCurrentPositionMax) {
        return Refuse("--current accepts a whole number from 1 to 500" +
                      (value ? ", not '" + *value + "'" : std::string("; no value given")));
      }
      options.state.currentPosition = *position;
    } else if (name == "--thickness") {
      thicknessText = takeValue();
      if (!thicknessText) return Refuse("--thickness accepts a thickness in mm; no value given");
    } else if (name == "--csv" || name == "--png") {
      const auto value = takeValue();
      if (!value || value->empty()) return Refuse(name + " accepts a file name or - for standard output");
      (name == "--csv" ? options.csvPath : options.pngPath) = *value;
    } else {
      return Refuse("unknown option '" + args[i] + "'; see --help");
    }
    if (!chosen) return Refuse(chosen.Error());
  }

  if (seen.count("--scale") && options.state.axis != AxisMode::Energy) {
    return Refuse("--scale applies to the energy axis only; add --axis energy");
  }

  // The thickness is checked last: its grid depends on the material.
  if (thicknessText) {
    const FilterMaterial m = options.state.material;
    const bool coarse = m == FilterMaterial::Beryllium || m == FilterMaterial::Aluminium;
    const auto steps = DecimalUnits(*thicknessText, coarse ? 2 : 3);
    const std::string grid = coarse ? "0.01 mm" : "0.001 mm";
    const std::string limit = coarse ? "5" : "0.5";
    const std::string limit10 = coarse ? "50" : "5";
    const std::string accepted = "--thickness accepts for this material a multiple of " + grid + " up to " + limit +
                                 " mm, or a multiple of ten steps up to " + limit10 + " mm, not '" + *thicknessText +
                                 "'";
    if (!steps) return Refuse(accepted);
    if (*steps <= kThicknessPositionMax) {
      options.state.thicknessPosition = static_cast<int>(*steps);
      options.state.thicknessTimes10 = false;
    } else if (*steps % 10 == 0 && *steps / 10 <= kThicknessPositionMax) {
      options.state.thicknessPosition = static_cast<int>(*steps / 10);
      options.state.thicknessTimes10 = true;
    } else {
      return Refuse(accepted);
    }
  }

  if (!options.csvPath && !options.pngPath) return Refuse("give --csv FILE|- or --png FILE|- (or both); see --help");
  if (options.csvPath == "-" && options.pngPath == "-") {
    return Refuse("--csv and --png cannot both write to standard output");
  }
  // Each option above keeps its control within the slider's range; the
  // sweeps rely on that.
  if (!IsWithinControlRanges(options.state)) return Refuse("the options give controls outside the window's ranges");
  return ParsedCommandLine::Success(options);
}

}  // namespace velmora
