#include "form/numbers_csv.h"

#include <array>
#include <cassert>
#include <string_view>

#include "engine/csv_table.h"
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
    "Velmora-Messwerte", "Version 1", "Einstellung", "an", "aus",
    {"Schritt", "Wellenlänge (pm)", "Spektrum", "Transmission der Folie", "Spektrum hinter der Folie",
     "x (Pixel)", "y Spektrum (Pixel)", "y Filterkurve (Pixel)", "y hinter der Folie (Pixel)"}};
constexpr Texts kEnglish = {
    "Velmora numbers", "version 1", "state", "on", "off", {}};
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
    out += german ? d.germanLabel : d.name;
    out += column;
    out += german ? GermanValue(state, d) : ControlSettingValue(state, d.setting);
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
  out += CsvRows(result, dialect);
  return out;
}

}  // namespace velmora
