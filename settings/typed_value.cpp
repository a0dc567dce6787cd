#include "settings/typed_value.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/control_settings.h"
#include "settings/state_text.h"
#include "text/text_catalogue.h"
#include "text/text_pattern.h"

namespace velmora {
namespace {

// {0} the text as typed, quoted; {1} and {2} the least and the greatest
// value the box takes.
constexpr std::string_view kNotANumber = Msg("Eingabe {0} nicht übernommen – sie ist keine Zahl.");
constexpr std::string_view kVoltageOutside =
    Msg("Eingabe {0} nicht übernommen – die Anodenspannung geht von {1} bis {2} kV.");
constexpr std::string_view kThicknessOutside =
    Msg("Eingabe {0} nicht übernommen – die Dicke dieser Folie geht von {1} bis {2} mm (über {3} mm mit X10).");

// A typed non-negative decimal number rounded to `decimals` places, as a
// count of units of 10^-decimals; half a unit rounds up, as one rounds by
// hand. Exact on the digits as typed (no binary fraction comes between),
// so that "0,025" for a foil of 0,01 mm steps gives 3 steps, not 2. Empty
// for anything but a sign and digits with at most one separator, and for a
// count too large for any slider.
std::optional<std::int64_t> RoundedUnits(std::string_view text, int decimals) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::size_t separator = text.find_first_of(".,");
  const std::string_view whole = text.substr(0, separator);
  const std::string_view fraction =
      separator == std::string_view::npos ? std::string_view{} : text.substr(separator + 1);
  if (whole.empty() && fraction.empty()) return std::nullopt;
  for (std::string_view part : {whole, fraction}) {
    for (char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
    }
  }
  std::int64_t units = 0;
  for (char c : whole) {
    units = units * 10 + (c - '0');
    if (units > 1'000'000'000) return std::nullopt;
  }
  for (int i = 0; i < decimals; ++i)
    units = units * 10 + (i < static_cast<int>(fraction.size()) ? fraction[i] - '0' : 0);
  if (static_cast<int>(fraction.size()) > decimals && fraction[decimals] >= '5') ++units;
  return negative ? -units : units;
}

std::string Quote(std::string_view text, Language language) {
  return FillPattern(Text(language, Msg("»{0}«")), {std::string(text.substr(0, 40))});
}

}  // namespace

Result<int> TypedVoltagePosition(std::string_view text, Language language) {
  const SettingDescription& d = DescriptionOf(Setting::Voltage);
  const std::optional<std::int64_t> units = RoundedUnits(text, d.decimals);
  if (!units) return Result<int>::Failure(FillPattern(Text(language, kNotANumber), {Quote(text, language)}));
  if (*units < d.minimum || *units > d.maximum) {
    const char separator = DecimalSeparator(language);
    return Result<int>::Failure(FillPattern(Text(language, kVoltageOutside),
                                            {Quote(text, language), UnitsText(d.minimum, d.decimals, separator),
                                             UnitsText(d.maximum, d.decimals, separator)}));
  }
  return Result<int>::Success(static_cast<int>(*units));
}

Result<TypedThickness> TypedThicknessPosition(std::string_view text, FilterMaterial material, Language language) {
  const SettingDescription& d = DescriptionOf(Setting::Thickness);
  const int decimals = FoilStepDecimals(material);
  const std::optional<std::int64_t> steps = RoundedUnits(text, decimals);
  if (!steps) return Result<TypedThickness>::Failure(FillPattern(Text(language, kNotANumber), {Quote(text, language)}));
  if (*steps >= d.minimum && *steps <= d.maximum)
    return Result<TypedThickness>::Success({static_cast<int>(*steps), false});
  // "X10": whole tens of steps, half a ten rounding up.
  const std::int64_t tens = (*steps + 5) / 10;
  if (*steps > d.maximum && tens <= d.maximum) return Result<TypedThickness>::Success({static_cast<int>(tens), true});
  const char separator = DecimalSeparator(language);
  return Result<TypedThickness>::Failure(
      FillPattern(Text(language, kThicknessOutside),
                  {Quote(text, language), UnitsText(d.minimum, decimals, separator),
                   UnitsText(10L * d.maximum, decimals, separator), UnitsText(d.maximum, decimals, separator)}));
}

}  // namespace velmora
