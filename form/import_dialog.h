#pragma once
// "Messung importieren …": what both views show of a measurement file of
// another program before it joins the station's session (lab/import/).
// The lines of what was recognised, the file's series with their settings
// as cells the student may edit (the file's value, the student's, or
// none), a small preview chart with the chosen anode's K lines for the
// chosen crystal and each series' short-wavelength limit drawn in (so a
// wrong anode, crystal, coupling or voltage shows at once), and
// "Übernehmen", which makes the chosen series a measured scan or says why
// not (without a gate time there are no honest uncertainties).
//
//   Result<ImportDialog> dialog = ImportDialog::Open(files, Anode::Molybdenum, Crystal::LiF, language);
//   dialog.Value().SetCell(0, ImportColumn::Gate, "10");
//   Result<ImportedScan> scan = dialog.Value().Take();

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "engine/control_values.h"
#include "lab/absorber.h"
#include "lab/import/file_recognition.h"
#include "lab/import/imported_file.h"
#include "lab/import/imported_scan.h"
#include "render/scan_chart.h"
#include "text/language.h"
#include "text/text_catalogue.h"

namespace velmora::form {

// The settings a series has, a cell each: the tube voltage (for a voltage
// scan the crystal's fixed angle in its place), the current, the gate time.
enum class ImportColumn { VoltageOrAngle, Current, Gate };
inline constexpr int kImportColumns = 3;

struct ImportCell {
  std::string text;  // the value in the dialog's language; empty for none
  SettingSource source = SettingSource::Unknown;
  friend bool operator==(const ImportCell&, const ImportCell&) = default;
};

struct ImportSeriesLine {
  std::string name;  // "Reihe 1: Zählrate [1/s], 96 Zeilen"
  std::array<ImportCell, kImportColumns> cells;
  bool chosen = false;
  friend bool operator==(const ImportSeriesLine&, const ImportSeriesLine&) = default;
};

// The dialog's own captions (the catalogue's German msgids), as both
// views draw them; its title is the button's caption ("Messung
// importieren …") without the dots.
struct ImportDialogTexts {
  std::string_view files;       // the file chooser's filter
  std::string_view recognised;  // over the lines of what was recognised
  std::string_view anode;
  std::string_view crystal;
  std::string_view coupling;                // what the x column is taken as
  std::array<std::string_view, 3> xAs;      // by ImportedX
  std::string_view series;                  // the series to take
  std::string_view joined;                  // a second half joined to it
  std::string_view noSeries;                // nothing joined
  std::string_view absorber;                // in front of the counter
  std::string_view noAbsorber;              // the open beam
  std::string_view edge;                    // which edge the absorber's scan measures
  std::array<std::string_view, 2> edges;    // by AbsorberEdge
  std::string_view settings;                // over the cells
  std::array<std::string_view, 3> sources;  // by SettingSource
  std::string_view preview;                 // the preview chart, as a screen reader names it
  std::string_view angleKey;                // what the upright lines of an angle scan's preview are
  std::string_view voltageKey;              // and of a voltage scan's
  std::string_view take;
  std::string_view cancel;
};
inline constexpr ImportDialogTexts kImportTexts = {
    .files = Msg("Messdateien (*.xry *.csv *.txt *.dat *.htm *.html *.tsv);;Alle Dateien (*)"),
    .recognised = Msg("Erkannt"),
    .anode = Msg("Anode"),
    .crystal = Msg("Kristall"),
    .coupling = Msg("x-Spalte ist"),
    .xAs = {Msg("Kristallwinkel β"), Msg("Zählrohrwinkel 2β (gekoppelt)"), Msg("Anodenspannung U (Kristall fest)")},
    .series = Msg("Reihe"),
    .joined = Msg("verbunden mit"),
    .noSeries = Msg("keiner"),
    .absorber = Msg("Absorber vor dem Zählrohr"),
    .noAbsorber = Msg("keiner (offener Strahl)"),
    .edge = Msg("Kante"),
    .edges = {Msg("K-Kante"), Msg("L3-Kante")},
    .settings = Msg("Einstellungen der Reihen (Zelle bearbeiten: eigener Wert, leer: der Wert der Datei)"),
    .sources = {Msg("fehlt"), Msg("aus der Datei"), Msg("angegeben")},
    .preview = Msg("Vorschau mit den erwarteten Linien der Anode und der Grenzwellenlänge"),
    .angleKey = Msg("Senkrechte Striche: rot die Linien der Anode für den Kristall, grün die Grenzwellenlänge jeder "
                    "Reihe. Liegen sie neben den Spitzen, stimmt eine Wahl nicht."),
    .voltageKey = Msg("Senkrechter Strich: grün die Einsatzspannung, bei der der Kristall unter seinem Winkel die "
                      "Grenzwellenlänge reflektiert."),
    .take = Msg("Übernehmen"),
    .cancel = Msg("Abbrechen"),
};

class ImportDialog {
 public:
  // The files recognised (a report page with its .txt as one), the anode
  // and crystal proposed (the main window's), or the line that says why
  // the files are not read.
  static Result<ImportDialog> Open(std::span<const SourceFile> files, Anode anode, Crystal crystal, Language language);

  const ImportedFile& File() const { return file_; }
  Language TextLanguage() const { return language_; }

  Anode ChosenAnode() const { return anode_; }
  Crystal ChosenCrystal() const { return crystal_; }
  void ChooseAnode(Anode anode) { anode_ = anode; }
  void ChooseCrystal(Crystal crystal) { crystal_ = crystal; }
  // The series to take, from 0.
  int ChosenSeries() const { return chosen_; }
  void ChooseSeries(int series);
  // A second series joined to the chosen one: the other half of one scan
  // (proposed where a file's two series have the same settings and do not
  // overlap)
  // (an .xry's 3.0-16.6 and 16.7-34.0 degrees, K and L), each without
  // values where the other has them; none for the chosen series alone.
  // Take() refuses halves that overlap or differ in their settings.
  std::optional<int> JoinedSeries() const { return joined_; }
  void JoinSeries(std::optional<int> series);

  // What the x column is taken as: proposed from the file (the counter's
  // angle where a header names 2θ), changed by the student where the file
  // is read wrongly (a counter swept at a fixed crystal is no coupled
  // 2β scan, a bare column of numbers may be a voltage). Going from an
  // angle to a voltage scan or back empties the first cells typed, whose
  // meaning changes (voltage or fixed angle).
  ImportedX ProposedX() const { return file_.x; }
  ImportedX ChosenX() const { return x_; }
  void ChooseX(ImportedX x);

  // An absorber in front of the counter, its element (Be to U) and the
  // edge measured; none for the open beam.
  std::optional<Absorber> ChosenAbsorber() const { return absorber_; }
  void ChooseAbsorber(std::optional<Absorber> absorber) { absorber_ = absorber; }
  // The edge of the element that the scan can have measured, proposed as
  // the element is chosen: the K edge where the crystal reflects its
  // energy within the scan's angles in first order (or, for a voltage
  // scan, where it lies below the highest voltage), else the L3 edge where
  // that one does (mercury's K edge at 83 keV lies below 2.1 degrees on
  // LiF, its L3 edge at 12.3 keV at 14.5), else K.
  AbsorberEdge ProposedEdge(int atomicNumber) const;

  // What was recognised, one line each (recognition_lines.h).
  std::vector<std::string> Lines() const;
  // The cells' headings, with their units.
  std::array<std::string, kImportColumns> ColumnTitles() const;
  std::vector<ImportSeriesLine> SeriesLines() const;
  // A value typed into a cell (decimal comma or point), taken for that
  // series over the file's; an empty cell gives the file's back. Refused
  // with the line that says why for no number or one not above 0.
  Result<void> SetCell(int series, ImportColumn column, std::string_view text);

  // The chosen series (and the one joined to it) over the crystal angle
  // as the coupling chosen gives it (the counter's angle halved), or over
  // the voltage; counts per gate as rates where the gate is known; with the expected
  // lines: vertical lines of slot 1 at the anode's K lines in the orders
  // that fall within the points' angles, of slot 2 at each series'
  // short-wavelength limit in first order.
  ChartModel Preview() const;
  // The K lines' and limits' angles drawn in the preview, in degrees.
  std::vector<double> LineAngles() const;
  std::vector<double> LimitAngles() const;
  // Of a voltage scan, each series' onset in kV: the voltage whose limit
  // hc/(eU) the crystal reflects at the series' fixed angle in first
  // order; drawn in the preview's slot 2 as the limits are.
  std::vector<double> OnsetVoltages() const;

  // "Übernehmen": the chosen series as a measured scan, or the line that
  // says why not (no gate time, a setting out of its range, a setting the
  // station needs unknown).
  Result<ImportedScan> Take() const;

 private:
  ImportDialog(ImportedFile file, Anode anode, Crystal crystal, Language language);
  ImportChoices ChoicesOf(int series) const;
  // The points drawn: the chosen series' and the joined one's.
  std::vector<const ImportedSeries*> SeriesDrawn() const;
  std::optional<double> ValueOf(int series, ImportColumn column) const;

  ImportedFile file_;
  Anode anode_;
  Crystal crystal_;
  Language language_;
  int chosen_ = 0;
  std::optional<int> joined_;
  ImportedX x_;
  std::optional<Absorber> absorber_;
  // The student's values, by series and column.
  std::vector<std::array<std::optional<double>, kImportColumns>> typed_;
};

}  // namespace velmora::form
