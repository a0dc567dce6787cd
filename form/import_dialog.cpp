/*
 * Turns recognised measurement files into one measured scan, with the user's choices kept beside
 * the file's own data. Open builds the dialog or hands on the reason the files are not read. After
 * that file_ is never changed: the setters touch only the choice members and typed_. Lines, cells,
 * proposals and the preview are worked out anew at each call, so a view has to ask again after a
 * change. ValueOf lays typed values over the file's for display, while ChoicesOf passes only the
 * typed ones to ImportScan, through which Take makes the scan.
 */
#include "form/import_dialog.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/control_state.h"
#include "form/station_texts.h"
#include "lab/bragg_relation.h"
#include "lab/import/import_texts.h"
#include "lab/import/imported_scan_rows.h"
#include "lab/import/recognition_lines.h"
#include "lab/scan_extraction.h"
#include "text/csv_dialect.h"
#include "text/text_catalogue.h"

namespace velmora::form {
namespace {

constexpr int kLineSlot = 1;
constexpr int kLimitSlot = 2;

// Relies on the enumerators counting from 0 in the order declared, since the result indexes arrays
// of kImportColumns entries.
std::size_t At(ImportColumn column) { return static_cast<std::size_t>(column); }

// The first order's angle of the limit hc/(eU), where the crystal reflects it.
std::optional<double> LimitAngle(double voltageKv, Crystal crystal) {
  // kV times 1000 is the energy in eV an electron gains, so 35 kV gives a limit of about 35.4 pm.
  const double wavelengthPm = WavelengthOfEnergyPm(voltageKv * 1000);
  const double spacingPm = LatticeSpacingPm(crystal);
  // The ratio is the sine of the first order's angle. Above 0.99, about 82 degrees, no angle is
  // given, and the negated comparison turns away a NaN as well.
  if (!(wavelengthPm / (2 * spacingPm) <= 0.99)) return std::nullopt;
  return AngleForWavelength(wavelengthPm, spacingPm, 1);
}

}  // namespace

// x_ and typed_ are set up from the member file_, not from the parameter, which has been moved
// from by then. This needs file_ to be declared before them in the class.
ImportDialog::ImportDialog(ImportedFile file, Anode anode, Crystal crystal, Language language)
    : file_(std::move(file)),
      anode_(anode),
      crystal_(crystal),
      language_(language),
      x_(file_.x),
      typed_(file_.series.size()) {
  // Two series with the same settings whose angles do not overlap are the
  // two halves of one scan (the apparatus program stores a scan resumed
  // after a stop so): proposed joined, which the student may undo.
  if (file_.series.size() == 2 && file_.series[0].stated == file_.series[1].stated) {
    const auto span = [](const ImportedSeries& series) {
      double least = series.points.front().x, most = least;
      for (const ImportedPoint& p : series.points) {
        least = std::min(least, p.x);
        most = std::max(most, p.x);
      }
      return std::pair{least, most};
    };
    // The span lambda reads front(), so both series must have points before it is called.
    if (!file_.series[0].points.empty() && !file_.series[1].points.empty()) {
      const auto [least0, most0] = span(file_.series[0]);
      const auto [least1, most1] = span(file_.series[1]);
      // Strictly apart, in either order: 3.0 to 16.6 and 16.7 to 34.0 are proposed joined, while
      // two halves sharing the point 16.6 are not. Index 1 is the partner because chosen_ starts
      // at 0.
      if (most0 < least1 || most1 < least0) joined_ = 1;
    }
  }
}

Result<ImportDialog> ImportDialog::Open(std::span<const SourceFile> files, Anode anode, Crystal crystal,
                                        Language language) {
  Result<ImportedFile> file = RecogniseFiles(files, language);
  if (!file) return Result<ImportDialog>::Failure(file.Error());
  return Result<ImportDialog>::Success(ImportDialog(std::move(file).Value(), anode, crystal, language));
}

void ImportDialog::ChooseSeries(int series) {
  // An index outside the file is ignored, as chosen_ is used to index file_.series unchecked
  // elsewhere.
  if (series < 0 || series >= static_cast<int>(file_.series.size())) return;
  chosen_ = series;
  // A series is never joined to itself; otherwise SeriesDrawn would list its points twice.
  if (joined_ == series) joined_.reset();
}

void ImportDialog::JoinSeries(std::optional<int> series) {
  // An index out of range or equal to the chosen series counts as none, so it also undoes an
  // earlier join.
  if (series && (*series < 0 || *series >= static_cast<int>(file_.series.size()) || *series == chosen_)) {
    series.reset();
  }
  joined_ = series;
}

void ImportDialog::ChooseX(ImportedX x) {
  // Must be read before x_ is overwritten. Changing between crystal and counter angle keeps the
  // typed voltages; only a change to or from a voltage scan clears the first cell, and does so for
  // every series.
  const bool voltageBefore = x_ == ImportedX::TubeVoltage;
  x_ = x;
  if (voltageBefore == (x == ImportedX::TubeVoltage)) return;
  for (auto& typed : typed_) typed[At(ImportColumn::VoltageOrAngle)].reset();
}

AbsorberEdge ImportDialog::ProposedEdge(int atomicNumber) const {
  const std::vector<const ImportedSeries*> drawn = SeriesDrawn();
  if (drawn[0]->points.empty()) return AbsorberEdge::K;
  const double half = x_ == ImportedX::CounterAngle ? 0.5 : 1.0;
  double least = drawn[0]->points.front().x * half, most = least;
  for (const ImportedSeries* series : drawn) {
    for (const ImportedPoint& p : series->points) {
      least = std::min(least, p.x * half);
      most = std::max(most, p.x * half);
    }
  }
  // The energies in eV the scan reaches: below the highest voltage, or
  // between what the crystal reflects at its largest and smallest angle.
  double lowEv = 0, highEv = most * 1000;
  if (x_ != ImportedX::TubeVoltage) {
    const double spacingPm = LatticeSpacingPm(crystal_);
    // The largest angle reflects the longest wavelength and so gives the lowest energy. The bounds
    // 89.9 and 0.1 keep the angles off the ends, where at 0 the wavelength would vanish. On LiF a
    // scan from 5 to 30 degrees reaches about 6.2 to 35 keV: mercury's K edge at 83 keV is out,
    // its L3 edge at 12.3 keV is in, so L3 is proposed.
    lowEv = PhotonEnergyEv(WavelengthAtAngle(std::min(most, 89.9), spacingPm, 1));
    highEv = PhotonEnergyEv(WavelengthAtAngle(std::max(least, 0.1), spacingPm, 1));
  }
  const auto reached = [&](AbsorberEdge edge) {
    const std::optional<double> ev = AbsorberEdgeEv(Absorber{atomicNumber, edge});
    return ev && *ev >= lowEv && *ev <= highEv;
  };
  if (reached(AbsorberEdge::K)) return AbsorberEdge::K;
  return reached(AbsorberEdge::L3) ? AbsorberEdge::L3 : AbsorberEdge::K;
}

// The chosen series always comes first, which callers rely on when they read drawn[0]. The
// pointers refer into file_ and must not outlive the dialog.
std::vector<const ImportedSeries*> ImportDialog::SeriesDrawn() const {
  std::vector<const ImportedSeries*> drawn = {&file_.series[static_cast<std::size_t>(chosen_)]};
  if (joined_) drawn.push_back(&file_.series[static_cast<std::size_t>(*joined_)]);
  return drawn;
}

std::optional<double> ImportDialog::ValueOf(int series, ImportColumn column) const {
  const auto& typed = typed_[static_cast<std::size_t>(series)][At(column)];
  if (typed) return typed;
  const StatedSettings& stated = file_.series[static_cast<std::size_t>(series)].stated;
  switch (column) {
    // The first cell changes its meaning with x_: a voltage scan needs the fixed angle there, an
    // angle scan the voltage.
    case ImportColumn::VoltageOrAngle: return x_ == ImportedX::TubeVoltage ? stated.angleDegrees : stated.voltageKv;
    case ImportColumn::Current: return stated.currentMa;
    case ImportColumn::Gate: return stated.gateS;
  }
  return std::nullopt;
}

ImportChoices ImportDialog::ChoicesOf(int series) const {
  ImportChoices choices;
  choices.series = {series};
  if (joined_ && series == chosen_) choices.series.push_back(*joined_);
  choices.x = x_;
  choices.anode = anode_;
  choices.crystal = crystal_;
  choices.absorber = absorber_;
  // Only what the student typed: what the file states ImportScan takes
  // from the file, and says so.
  const auto& typed = typed_[static_cast<std::size_t>(series)];
  // Only the one that fits the scan's kind is set; the other stays empty in the choices.
  if (x_ == ImportedX::TubeVoltage) {
    choices.angleDegrees = typed[At(ImportColumn::VoltageOrAngle)];
  } else {
    choices.voltageKv = typed[At(ImportColumn::VoltageOrAngle)];
  }
  choices.currentMa = typed[At(ImportColumn::Current)];
  choices.gateS = typed[At(ImportColumn::Gate)];
  return choices;
}

std::vector<std::string> ImportDialog::Lines() const { return RecognitionLines(file_, ChoicesOf(chosen_), language_); }

std::array<std::string, kImportColumns> ImportDialog::ColumnTitles() const {
  using Name = velmora::texts::ImportSettingName;
  const auto title = [&](Name name, std::string_view unit) {
    return std::string(velmora::texts::SettingName(name, language_)) + " (" + std::string(unit) + ")";
  };
  // The order must follow ImportColumn, because SetCell picks the heading for its message by
  // At(column).
  return {x_ == ImportedX::TubeVoltage ? title(Name::Angle, "°") : title(Name::Voltage, "kV"),
          title(Name::Current, "mA"), title(Name::Gate, "s")};
}

std::vector<ImportSeriesLine> ImportDialog::SeriesLines() const {
  std::vector<ImportSeriesLine> lines;
  const char separator = DecimalSeparator(language_);
  for (int i = 0; i < static_cast<int>(file_.series.size()); ++i) {
    const ImportedSeries& series = file_.series[static_cast<std::size_t>(i)];
    ImportSeriesLine line;
    line.name = texts::ImportSeriesName(language_, i + 1, series.name, static_cast<int>(series.points.size()));
    line.chosen = i == chosen_;
    for (const ImportColumn column : {ImportColumn::VoltageOrAngle, ImportColumn::Current, ImportColumn::Gate}) {
      ImportCell& cell = line.cells[At(column)];
      const std::optional<double> value = ValueOf(i, column);
      if (value) cell.text = FormatShortest(*value, separator);
      // Decided by whether something was typed, not by comparing values: a typed number equal to
      // the file's still counts as the user's.
      cell.source = typed_[static_cast<std::size_t>(i)][At(column)] ? SettingSource::User
                    : value                                         ? SettingSource::File
                                                                    : SettingSource::Unknown;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

Result<void> ImportDialog::SetCell(int series, ImportColumn column, std::string_view text) {
  if (series < 0 || series >= static_cast<int>(file_.series.size())) return Result<void>::Success();
  auto& typed = typed_[static_cast<std::size_t>(series)][At(column)];
  // True for an empty text too, so clearing a cell brings the file's value back.
  const bool blank = std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
  if (blank) {
    typed.reset();
    return Result<void>::Success();
  }
  const std::optional<double> value = ParseTypedNumber(text);
  // Written as a negation so that a NaN is refused along with 0 and negative numbers. A refused
  // text leaves the earlier typed value in place.
  if (!value || !(*value > 0)) {
    return Result<void>::Failure(texts::ImportCellNotAValue(language_, ColumnTitles()[At(column)], text));
  }
  typed = *value;
  return Result<void>::Success();
}

std::vector<double> ImportDialog::LineAngles() const {
  const std::vector<const ImportedSeries*> drawn = SeriesDrawn();
  const std::optional<double> voltage = ValueOf(chosen_, ImportColumn::VoltageOrAngle);
  if (x_ == ImportedX::TubeVoltage || !voltage || drawn[0]->points.empty()) return {};
  const double half = x_ == ImportedX::CounterAngle ? 0.5 : 1.0;
  ScanRows rows;
  rows.scan.state.anode = anode_;
  rows.scan.state.crystal = crystal_;
  // The position counts tenths of a kV, so 35 kV becomes 350. Clamping comes before the cast,
  // since converting a double too large for int is undefined.
  rows.scan.state.voltagePosition = static_cast<int>(
      std::clamp(std::nearbyint(*voltage * 10), double{kVoltagePositionMin}, double{kVoltagePositionMax}));
  double least = drawn[0]->points.front().x * half, most = least;
  for (const ImportedSeries* series : drawn) {
    for (const ImportedPoint& p : series->points) {
      least = std::min(least, p.x * half);
      most = std::max(most, p.x * half);
    }
  }
  // Two rows at the ends: the lines within the points' angles.
  rows.rows = {{least, 0, 1}, {most, 0, 1}};
  std::vector<double> angles;
  for (const ExpectedPeak& peak : ExpectedPeaks(rows)) angles.push_back(peak.angleDegrees);
  return angles;
}

std::vector<double> ImportDialog::LimitAngles() const {
  std::vector<double> angles;
  if (x_ == ImportedX::TubeVoltage) return angles;
  // Goes through all series of the file, not just those drawn; Preview drops the angles outside
  // its points.
  for (int i = 0; i < static_cast<int>(file_.series.size()); ++i) {
    const std::optional<double> voltage = ValueOf(i, ImportColumn::VoltageOrAngle);
    if (!voltage) continue;
    if (const std::optional<double> angle = LimitAngle(*voltage, crystal_)) angles.push_back(*angle);
  }
  return angles;
}

std::vector<double> ImportDialog::OnsetVoltages() const {
  std::vector<double> voltages;
  if (x_ != ImportedX::TubeVoltage) return voltages;
  for (int i = 0; i < static_cast<int>(file_.series.size()); ++i) {
    const std::optional<double> angle = ValueOf(i, ImportColumn::VoltageOrAngle);
    if (!angle || !(*angle > 0 && *angle < 90)) continue;
    // The reverse of LimitAngle: the photon energy in eV divided by 1000 is the voltage in kV. A
    // fixed angle of 14.5 degrees on LiF gives about 12.3 kV.
    voltages.push_back(PhotonEnergyEv(WavelengthAtAngle(*angle, LatticeSpacingPm(crystal_), 1)) / 1000);
  }
  return voltages;
}

ChartModel ImportDialog::Preview() const {
  ChartModel model;
  model.decimalSeparator = DecimalSeparator(language_);
  const bool voltageScan = x_ == ImportedX::TubeVoltage;
  model.xTitle = texts::XTitleOf(language_, voltageScan ? ScanKind::Voltage : ScanKind::Angle);
  model.yTitle = texts::RateTitle(language_);
  const double half = x_ == ImportedX::CounterAngle ? 0.5 : 1.0;
  const std::optional<double> gate = ValueOf(chosen_, ImportColumn::Gate);
  ChartSeries points;
  points.slot = 0;
  points.hollow = true;
  double top = 0;
  for (const ImportedSeries* series : SeriesDrawn()) {
    for (const ImportedPoint& p : series->points) {
      // The chosen series' gate time serves the joined one too. With a gate of 10 s, 500 counts
      // are drawn as 50 per second; without a gate the counts stay as they are.
      const double y = series->y == ImportedY::CountsPerGate && gate ? p.y / *gate : p.y;
      points.points.push_back({p.x * half, y, 0});
      top = std::max(top, y);
    }
  }
  // Without points the chart has its titles but no series, and front() and back() below are not
  // reached.
  if (points.points.empty()) return model;
  // Joined halves may come in either order; sorting puts them in one rising sequence, which xFrom
  // and xTo need to be the true ends.
  std::sort(points.points.begin(), points.points.end(),
            [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; });
  points.xFrom = points.points.front().x;
  points.xTo = points.points.back().x;
  // Copied rather than moved, because xFrom and xTo are read again below for the limits.
  model.series.push_back(points);
  // If all rates are 0 the upright lines would have no height, so they get 1.
  if (top <= 0) top = 1;
  const auto upright = [&](double x, int slot) {
    ChartSeries line;
    line.slot = slot;
    line.xFrom = line.xTo = x;
    line.expectation = {{x, 0, 0}, {x, top, 0}};
    model.series.push_back(std::move(line));
  };
  for (const double x : LineAngles()) upright(x, kLineSlot);
  for (const double x : voltageScan ? OnsetVoltages() : LimitAngles()) {
    if (x >= points.xFrom && x <= points.xTo) upright(x, kLimitSlot);
  }
  return model;
}

Result<ImportedScan> ImportDialog::Take() const {
  Result<ImportedScan> scan = ImportScan(file_, ChoicesOf(chosen_), language_);
  if (!scan) return scan;
  // A trial run: the rows are thrown away, but a scan that cannot be turned into rows is refused
  // here with their error. The dialog itself stays unchanged, so a choice can be corrected and
  // Take called again.
  const Result<ScanRows> rows = RowsOfImportedScan(scan.Value(), file_.fileName, language_);
  if (!rows) return Result<ImportedScan>::Failure(rows.Error());
  return scan;
}

}  // namespace velmora::form
