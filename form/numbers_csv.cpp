#include "form/numbers_csv.h"

#include <array>
#include <cassert>
#include <cmath>
#include <string_view>

#include "engine/csv_table.h"
#include "engine/tube_current.h"
#include "form/bindings.h"
#include "settings/state_text.h"
#include "text/csv_dialect.h"

namespace velmora {
namespace {

using form::Meaning;

// The texts of the file, German and English side by side.
struct Texts {
  std::string_view kind;     // the first line: the kind and the version,
  std::string_view version;  // in two fields
  std::string_view stateLabel;
  std::string_view on;
  std::string_view off;
  std::array<std::string_view, 9> columns;  // the header but the axis value's
};

// clang-format off
constexpr Texts kGerman = {
    "Velmora-Messwerte", "Version 2", "Einstellung", "an", "aus",
    {"Schritt", "Wellenlänge (pm)", "Spektrum", "Transmission der Folie", "Spektrum hinter der Folie",
     "x (Pixel)", "y Spektrum (Pixel)", "y Filterkurve (Pixel)", "y hinter der Folie (Pixel)"}};
constexpr Texts kEnglish = {
    "Velmora numbers", "version 2", "state", "on", "off", {}};
// clang-format on

// A caption as a value: without the blanks the window pads some with.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The German value of a setting: the caption of its radio button, on or
// off, or the number with a decimal comma.
std::string GermanValue(const ControlState& state, const SettingDescription& d) {
  const int value = SettingValue(state, d.setting);
  switch (d.form) {
    case ValueForm::Switch: return std::string(value != 0 ? kGerman.on : kGerman.off);
    case ValueForm::Word:
      if (form::IsRadioMeaning(form::MeaningOf(d.setting))) {
        return std::string(Trimmed(form::RowOf(form::RadioFor(form::MeaningOf(d.setting), value)).caption));
      }
      break;
    case ValueForm::Decimal:
    case ValueForm::Thickness:
    case ValueForm::ScanValue:
    case ValueForm::Seed: break;
  }
  return ControlSettingValue(state, d.setting, DecimalSeparator(Language::German));
}

// The current's line gives the current in mA, not the slider's position
// that a state text's current= holds (that stays in the state's line).
constexpr std::string_view kGermanCurrentLabel = "Röhrenstrom (mA)";
constexpr std::string_view kEnglishCurrentLabel = "current (mA)";

// The digits a reader needs: the axis value with the decimals its sweep
// steps in (0.05 degrees, hundredths of a picometre, 0.2 keV), the
// wavelength with two, the spectrum, the foil's transmission and the
// spectrum behind it with six significant digits.
int AxisDecimals(AxisMode axis) { return axis == AxisMode::Energy ? 1 : 2; }
constexpr int kWavelengthDecimals = 2;
constexpr int kSignificantDigits = 6;

void AppendFixed(std::string& out, double value, int decimals, char separator) {
  const double scale = std::pow(10.0, decimals);
  out += FormatFixedUnits(std::llround(value * scale), decimals, separator);
}

std::string Rows(const SweepResult& r, const CsvDialect& dialect) {
  std::string out;
  out.reserve(80 * r.StepCount());
  const char column = dialect.fieldSeparator;
  const char point = dialect.decimalSeparator;
  for (int k = 1; k < r.pointCount; ++k) {
    const StepValues& s = r.steps[k];
    out += std::to_string(k);
    out += column;
    AppendFixed(out, s.axisValue, AxisDecimals(r.axis), point);
    out += column;
    AppendFixed(out, s.wavelengthPm, kWavelengthDecimals, point);
    for (double v : {s.spectrum, s.transmission, s.filtered}) {
      out += column;
      out += FormatSignificant(v, kSignificantDigits, point);
    }
    out += column + std::to_string(r.spectrumCurve[k].x) + column + std::to_string(r.spectrumCurve[k].y) + column +
           std::to_string(r.filterCurve[k].y) + column + std::to_string(r.filteredCurve[k].y) + '\n';
  }
  return out;
}

}  // namespace

std::string NumbersCsv(const ControlState& state, const SweepResult& result, Language language) {
  assert(result.axis == state.axis && result.energyScale == state.energyScale && "the sweep of the state");
  const bool german = language == Language::German;
  const Texts& texts = german ? kGerman : kEnglish;
  const CsvDialect dialect = DialectOf(language);
  const char column = dialect.fieldSeparator;
  std::string out(kUtf8ByteOrderMark);
  out += texts.kind;
  out += column;
  out += texts.version;
  out += '\n';
  for (const SettingDescription& d : kControlSettings) {
    if (d.setting == Setting::Current) {
      out += german ? kGermanCurrentLabel : kEnglishCurrentLabel;
      out += column;
      out += TubeCurrentText(state.currentPosition, dialect.decimalSeparator);
    } else {
      out += german ? d.germanLabel : d.name;
      out += column;
      out += german ? GermanValue(state, d) : ControlSettingValue(state, d.setting);
    }
    out += '\n';
  }
  out += texts.stateLabel;
  out += column;
  out += PrintStateText(state);
  out += "\n\n";
  if (german) {
    const std::string_view axis =
        Trimmed(form::RowOf(form::RadioFor(Meaning::Axis, static_cast<int>(state.axis))).caption);
    out += texts.columns[0];
    out += column;
    out += axis;
    for (std::size_t i = 1; i < texts.columns.size(); ++i) {
      out += column;
      out += texts.columns[i];
    }
  } else {
    out += kCsvHeader;
  }
  out += '\n';
  out += Rows(result, dialect);
  return out;
}

}  // namespace velmora
