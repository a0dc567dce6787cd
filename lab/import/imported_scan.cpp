/*
 * Turns one series of an imported file, or two halves of one scan, into a scan with x rising and
 * counts in each row, and describes such a scan in words. ImportScan first picks and joins the
 * points as the file has them, then lays the user's choices over the file's settings and checks
 * these, and converts x and y last. The first step that fails returns its refusal, and no partial
 * scan comes out. Ranges and grids match those the record's reader applies, so a change to one
 * needs the same change in the other.
 */
#include "lab/import/imported_scan.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "base/numerics.h"
#include "engine/control_state.h"
#include "engine/material_data.h"
#include "lab/import/import_texts.h"
#include "lab/measurement_record.h"
#include "text/csv_dialect.h"

namespace velmora {
namespace {

using Made = Result<ImportedScan>;

// The user's value over the file's.
template <typename T>
ImportedSetting<T> Merged(const std::optional<T>& user, const std::optional<T>& file) {
  // With 10 from the user and 5 from the file, the value is 10, the source User and the file's
  // value 5. If both say 5, the source is File and no second value is kept, since nothing was
  // changed. The record's reader accepts a file's value with the source User alone.
  ImportedSetting<T> setting;
  if (user) {
    setting.value = user;
    const bool same = file && *file == *user;
    setting.source = same ? SettingSource::File : SettingSource::User;
    if (file && !same) setting.fileValue = file;
  } else if (file) {
    setting.value = file;
    setting.source = SettingSource::File;
  }
  return setting;
}

// The file's name as a record may hold it: without folders, separators,
// quotes or control characters, at most 200 bytes (cut at a character).
std::string RecordFileName(std::string_view name) {
  // Both kinds of slash end a folder, whatever the platform: "C:\data\a;b.txt" becomes "a_b.txt".
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  std::string out;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    out += byte < 0x20 || byte == 0x7F || c == ';' || c == ',' || c == '"' ? '_' : c;
  }
  if (out.size() > 200) {
    // The cut may fall inside a UTF-8 character. Its continuation bytes (10xxxxxx) are taken off
    // first, then its lead byte, so the name does not end in half a character.
    out.resize(200);
    while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
    if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xC0) out.pop_back();
  }
  return out;
}

// Whether a value lies on a grid of 1/unitsPerOne (within rounding).
bool OnGrid(double value, int unitsPerOne) {
  // With 100 units, 17.25 gives 1725 and lies on the grid, while 17.255 gives 1725.5 and does not.
  // The tolerance is the one the record's reader uses.
  const double units = value * unitsPerOne;
  return std::fabs(units - std::nearbyint(units)) <= 1e-6;
}

std::string Shortest(double value, Language language) { return FormatShortest(value, DecimalSeparator(language)); }

// The counts of a row: a rate times the gate, made whole within 1e-6.
double CountsOfRate(double rate, double gateS) {
  // A rate of 19.8 over 5 s becomes 99 even if the product lands a rounding error beside it. A
  // product further from a whole number, such as 3.33, stays as it is and is not rounded to a
  // count nobody measured.
  const double counts = static_cast<double>(Extended(rate) * Extended(gateS));
  const double whole = std::nearbyint(counts);
  return std::fabs(counts - whole) <= 1e-6 ? whole : counts;
}

// The points of the series chosen, two halves joined in the order of x.
Result<std::vector<ImportedPoint>> ChosenPoints(const ImportedFile& file, const std::vector<int>& chosen,
                                                Language language) {
  using Points = Result<std::vector<ImportedPoint>>;
  const int count = static_cast<int>(file.series.size());
  // All indexes are checked before one is used. They count from 0, while the refusals number the
  // series from 1.
  for (int index : chosen) {
    if (index < 0 || index >= count) {
      return Points::Failure(texts::SeriesOutOfRange(file.fileName, index + 1, count, language));
    }
  }
  const ImportedSeries& first = file.series[chosen[0]];
  if (chosen.size() == 1) {
    if (first.points.empty())
      return Points::Failure(texts::SeriesWithoutValues(file.fileName, chosen[0] + 1, language));
    return Points::Success(first.points);
  }
  const ImportedSeries& second = file.series[chosen[1]];
  const int a = chosen[0] + 1, b = chosen[1] + 1;
  // ImportScan takes the settings and the meaning of y from the first chosen series alone, so a
  // second one that differs would be converted wrongly.
  if (!(first.stated == second.stated) || first.y != second.y || first.yUnit != second.yUnit) {
    return Points::Failure(texts::SeriesSettingsDiffer(file.fileName, a, b, language));
  }
  // Has to come before low and high, which read the first and last point.
  if (first.points.empty() || second.points.empty()) {
    return Points::Failure(texts::SeriesWithoutValues(file.fileName, first.points.empty() ? a : b, language));
  }
  // Looking at the two ends is enough for points that run in one direction; the loop at the end
  // checks that they do.
  const auto low = [](const ImportedSeries& s) { return std::min(s.points.front().x, s.points.back().x); };
  const auto high = [](const ImportedSeries& s) { return std::max(s.points.front().x, s.points.back().x); };
  // The ranges may not even touch: 5 to 10 and 10 to 15 would give x = 10 twice and are refused, 5
  // to 10 and 10.1 to 15 are joined. The same series chosen twice is an overlap too.
  if (chosen[0] == chosen[1] || !(high(first) < low(second) || high(second) < low(first))) {
    return Points::Failure(texts::SeriesOverlap(file.fileName, a, b, language));
  }
  // The direction comes from the first two points of the first series, or of the second if the
  // first has just one. Two single points count as rising.
  const bool rising = first.points.size() < 2 ? second.points.size() < 2 || second.points[1].x > second.points[0].x
                                              : first.points[1].x > first.points[0].x;
  const bool firstBelow = high(first) < low(second);
  // The half that comes first in the direction of travel goes in front, in whichever order the two
  // were chosen. For falling halves 20 to 15 and 10 to 5, firstBelow and rising are both false, so
  // the first leads and the result falls from 20 to 5.
  const ImportedSeries& before = firstBelow == rising ? first : second;
  const ImportedSeries& after = firstBelow == rising ? second : first;
  std::vector<ImportedPoint> points = before.points;
  points.insert(points.end(), after.points.begin(), after.points.end());
  // Also catches halves that run opposite ways: 5 to 10 followed by 15 down to 11 fails at the
  // first step down.
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (rising ? !(points[i].x > points[i - 1].x) : !(points[i].x < points[i - 1].x)) {
      return Points::Failure(texts::XBackAndForth(texts::RecordWhereLine(file.fileName, points[i].line, language),
                                                  Shortest(points[i - 1].x, language), Shortest(points[i].x, language),
                                                  language));
    }
  }
  return Points::Success(std::move(points));
}

// A setting without a value passes, as it may stay unknown. The limits are tested before the grid,
// and their negated form refuses a NaN as well. A gridUnitsPerOne of 0 means that any value
// between the limits will do.
Result<void> CheckSetting(const ImportedFile& file, texts::ImportSettingName name, const std::optional<double>& value,
                          double least, double most, int gridUnitsPerOne, std::string_view unit, Language language) {
  if (!value) return Result<void>::Success();
  const std::string text = Shortest(*value, language) + std::string(unit);
  // A least of 0 is left out: the value lies above it.
  if (!(least == 0 ? *value > 0 : *value >= least) || !(*value <= most)) {
    return Result<void>::Failure(texts::SettingOutOfRange(file.fileName, name, text,
                                                          Shortest(least, language) + std::string(unit),
                                                          Shortest(most, language) + std::string(unit), language));
  }
  if (gridUnitsPerOne > 0 && !OnGrid(*value, gridUnitsPerOne)) {
    return Result<void>::Failure(texts::SettingOffGrid(
        file.fileName, name, text, Shortest(1.0 / gridUnitsPerOne, language) + std::string(unit), language));
  }
  return Result<void>::Success();
}

}  // namespace

Made ImportScan(const ImportedFile& file, const ImportChoices& choices, Language language) {
  // No choice means the file's first series. ChosenPoints relies on at least one index being
  // there.
  const std::vector<int> chosen = choices.series.empty() ? std::vector<int>{0} : choices.series;
  assert(chosen.size() <= 2 && "one series or two halves");
  Result<std::vector<ImportedPoint>> picked = ChosenPoints(file, chosen, language);
  if (!picked) return Made::Failure(picked.Error());
  std::vector<ImportedPoint> points = std::move(picked.Value());
  const ImportedSeries& series = file.series[chosen[0]];

  ImportedScan scan;
  // The user's word on what x is wins over the file's, and it decides the kind of scan, the limits
  // for x and whether angles are halved.
  const ImportedX x = choices.x.value_or(file.x);
  scan.kind = x == ImportedX::TubeVoltage ? ScanKind::Voltage : ScanKind::Angle;
  scan.sourceFile = RecordFileName(file.fileName);
  // The user's date comes first. The file's is taken if it has the form a record holds, otherwise
  // the date stays empty.
  scan.date = choices.date ? *choices.date : IsRecordDate(file.date) ? file.date : std::string();
  // StatedSettings has no anode or crystal, so both come from the user or stay without a value.
  scan.anode = Merged<Anode>(choices.anode, std::nullopt);
  scan.crystal = Merged<Crystal>(choices.crystal, std::nullopt);
  scan.currentMa = Merged(choices.currentMa, series.stated.currentMa);
  scan.gateS = Merged(choices.gateS, series.stated.gateS);
  // Just the setting that belongs to the kind of scan is filled. A voltage in a voltage scan, or
  // an angle in an angle scan, would be refused when the record is read back.
  if (scan.kind == ScanKind::Angle) {
    scan.voltageKv = Merged(choices.voltageKv, series.stated.voltageKv);
  } else {
    scan.angleDegrees = Merged(choices.angleDegrees, series.stated.angleDegrees);
  }
  scan.absorber = choices.absorber;

  using Name = texts::ImportSettingName;
  // The gate is needed below to turn rates into counts, and later to turn counts back into rates.
  if (!scan.gateS.value) return Made::Failure(texts::NoGateTime(file.fileName, language));
  // All four checks run while the list is built; the loop then reports the first failure in this
  // order.
  for (const Result<void>& checked : {
           CheckSetting(file, Name::Voltage, scan.voltageKv.value, kVoltagePositionMin / 10.0,
                        kVoltagePositionMax / 10.0, 10, " kV", language),
           CheckSetting(file, Name::Current, scan.currentMa.value, 0, kMostImportCurrentMa, 0, " mA", language),
           CheckSetting(file, Name::Gate, scan.gateS.value, 0, kMostImportGateS, 0, " s", language),
           CheckSetting(file, Name::Angle, scan.angleDegrees.value, kScanAngleMinHundredths / 100.0,
                        kScanAngleMaxHundredths / 100.0, 100, "°", language),
       }) {
    if (!checked) return Made::Failure(checked.Error());
  }
  if (scan.absorber && !AbsorberEdgeEv(*scan.absorber)) {
    return Made::Failure(texts::AbsorberWithoutEdge(file.fileName, ElementOf(scan.absorber->atomicNumber).symbol,
                                                    scan.absorber->edge == AbsorberEdge::L3, language));
  }

  // x as the scan steps it, rising.
  if (x == ImportedX::CounterAngle) {
    // A counter's angle of 19.4° is a Bragg angle of 9.7°. This has to precede the check of the
    // limits, which hold for the crystal's angle.
    for (ImportedPoint& p : points) p.x /= 2;
  }
  // The points run in one direction, so the first two tell which. Rows have to rise, as the
  // record's reader demands.
  if (points.size() >= 2 && points[1].x < points[0].x) std::reverse(points.begin(), points.end());
  const double most = scan.kind == ScanKind::Angle ? kMostImportAngleDegrees : kVoltagePositionMax / 10.0;
  for (const ImportedPoint& p : points) {
    // Zero is refused, and so is a NaN through the negated test. Each point still carries its line
    // in the file, so the refusal names the right one after joining and reversing.
    if (!(p.x > 0 && p.x <= most)) {
      const std::string unit = scan.kind == ScanKind::Angle ? "°" : " kV";
      return Made::Failure(texts::XOutOfRange(texts::RecordWhereLine(file.fileName, p.line, language),
                                              Shortest(p.x, language) + unit, Shortest(0, language) + unit,
                                              Shortest(most, language) + unit, language));
    }
  }
  const double gate = *scan.gateS.value;
  scan.rows.reserve(points.size());
  for (const ImportedPoint& p : points) {
    // A gate given by the user therefore acts differently on the two kinds of y. A rate of 595.25
    // gives 11905 counts over 20 s and 5952.5 over 10 s, while counts per gate stay as read and
    // their rate changes instead.
    const double counts = series.y == ImportedY::Rate ? CountsOfRate(p.y, gate) : p.y;
    scan.rows.push_back({p.x, counts, gate});
  }
  return Made::Success(std::move(scan));
}

std::string ImportedScanDescription(const ImportedScan& scan, Language language) {
  using Name = texts::ImportSettingName;
  std::vector<std::string> items;
  // A setting without a value is passed on as an empty text together with its source, and the
  // file's value likewise where there is none.
  const auto add = [&](Name name, const auto& setting, auto text) {
    items.push_back(texts::SettingWithSource(name, setting.value ? text(*setting.value) : std::string(), setting.source,
                                             setting.fileValue ? text(*setting.fileValue) : std::string(), language));
  };
  const auto unitText = [&](std::string_view unit) {
    // Holds the language by reference, so the formatter must not outlive this call; the unit is a
    // view of a string literal.
    return [&language, unit](double v) { return Shortest(v, language) + std::string(unit); };
  };
  add(Name::Anode, scan.anode, [](Anode a) { return std::string(AnodeDataOf(a).symbol); });
  add(Name::Crystal, scan.crystal, [](Crystal c) { return std::string(CrystalDataOf(c).name); });
  // Names the voltage or the fixed angle, whichever the kind of scan has; the other was not set by
  // ImportScan and would read as unknown.
  if (scan.kind == ScanKind::Angle) add(Name::Voltage, scan.voltageKv, unitText(" kV"));
  if (scan.kind == ScanKind::Voltage) add(Name::Angle, scan.angleDegrees, unitText("°"));
  add(Name::Current, scan.currentMa, unitText(" mA"));
  add(Name::Gate, scan.gateS, unitText(" s"));
  if (scan.absorber) {
    items.push_back(texts::AbsorberText(ElementOf(scan.absorber->atomicNumber).symbol,
                                        scan.absorber->edge == AbsorberEdge::L3, language));
  }
  std::string text = texts::MeasuredFrom(scan.sourceFile, language);
  // A blank follows the opening words, commas part the settings after that.
  for (std::size_t i = 0; i < items.size(); ++i) text += (i == 0 ? " " : ", ") + items[i];
  return text;
}

}  // namespace velmora
