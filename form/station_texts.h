#pragma once
// Every text of the measuring station that is not a caption of the layout
// table: units, the summary, the run's status, the messages, the list's
// lines and details, the chart's titles, file names. The patterns in
// station_texts.cpp are the catalogue's German msgids with numbered places
// ({0}, {1}, ...) for the values (text/text_catalogue.h); each text comes
// in the language asked for. Values arrive formatted, with the decimal
// separator of that language.

#include <string>
#include <string_view>

#include "lab/scan_settings.h"
#include "text/language.h"

namespace velmora::form::texts {

// The scanned quantity: its unit as the edit boxes and the lists show it,
// its symbol, and the chart's axis title.
std::string_view UnitOf(ScanKind kind);                       // "°", "kV", "mA", "mm"
std::string_view SymbolOf(ScanKind kind);                     // "β", "U", "I", "d"
std::string_view XTitleOf(Language language, ScanKind kind);  // "Bragg-Winkel β (°)", ...
std::string_view RateTitle(Language language);
std::string_view TransmissionTitle(Language language);
std::string_view EmptyChart(Language language);

// A span of time: "9,6 s", "48 s", "8 min 0 s", "1 h 20 min".
std::string Duration(Language language, double seconds);

// "96 Punkte, Messzeit 8 min 0 s", with "; bei 10×: 48 s" or "; sofort
// gemessen" for the speed chosen.
std::string Summary(Language language, int rows, std::string_view duration);
std::string SummaryAtSpeed(Language language, std::string_view speed, std::string_view duration);
std::string_view SummaryInstant(Language language);
std::string_view SpeedName(Language language, int index);  // "1×", "10×", "100×", "sofort"

// The run's status line.
std::string_view Ready(Language language);
std::string Remaining(Language language, std::string_view duration, int measured, int rows);
std::string Finished(Language language, int number, int rows);
std::string Stopped(Language language, int number, int measured, int rows);
std::string EndedBy(Language language, int number, std::string_view what, int measured, int rows);
std::string_view StoppedBeforeFirstPoint(Language language);

// What a change in the main window was, for EndedBy: "die Anode wurde geändert".
std::string_view ChangeOfAnode(Language language);
std::string_view ChangeOfCrystal(Language language);
std::string_view ChangeOfVoltage(Language language);
std::string_view ChangeOfCurrent(Language language);
std::string_view ChangeOfFilter(Language language);

// Messages.
std::string SeedNotValid(Language language, std::string_view text);
std::string_view AlreadyRunning(Language language);
std::string_view NoneSelected(Language language);
std::string ListFull(Language language, int most);
std::string TooManyShown(Language language, int most);
std::string HiddenToMakeRoom(Language language, int number, int most);
std::string StillRunning(Language language, int number);
std::string Deleted(Language language, int number);
std::string DeletedWithDerived(Language language, int number, std::string_view derived);
std::string_view DeletedAll(Language language);
std::string TransmissionMade(Language language, int number, int filtered, int open);
std::string TransmissionNeedsCounts(Language language, int number);
std::string_view TransmissionNotOfThickness(Language language);
std::string TransmissionWithoutPartner(Language language, int number, bool filterOn);
std::string TransmissionWithoutCounts(Language language, int filtered, int open);
std::string DerivedNotSaved(Language language, int number, int filtered, int open);
std::string_view NothingToSave(Language language);
std::string Saved(Language language, std::string_view file);
std::string NotSaved(Language language, std::string_view file);
std::string Opened(Language language, std::string_view file, std::string_view numbers);
std::string StoredScanUnreadable(Language language, std::string_view problem);

// The lines of the list (and the legend).
std::string CountingScanLine(Language language, int number, std::string_view apparatus, ScanKind kind,
                             std::string_view from, std::string_view to, std::string_view angle);
std::string TransmissionLine(int number, std::string_view foil, int filtered, int open);
std::string_view RunningMark();

// The details of the selected scan, one line each.
std::string DetailsMeasured(Language language, int number, std::string_view date);
std::string DetailsOpened(Language language, int number, std::string_view file);
// A scan measured on a real apparatus: its line in the list, and the
// first line of its details (its description follows).
std::string ImportedScanLine(Language language, int number, std::string_view apparatus, std::string_view file);
std::string DetailsImported(Language language, int number, int rows);
// The model beside it: the range fitted, the factor a, the background b,
// the offset delta with their sigma, chi^2 and ndf; short, as the details'
// box is small.
std::string DetailsModelBeside(Language language, std::string_view from, std::string_view to, std::string_view factor,
                               std::string_view background, std::string_view offset, std::string_view chiSquare,
                               int degreesOfFreedom);
// Where chi^2/ndf exceeds 1 the sigmas are its root times larger: that
// root, said after the fit's line.
std::string DetailsErrorsScaled(Language language, std::string_view root);
// The model not fitted over the range the user chose: why (a fit's
// problem, lab/evaluation_text.h); the fit over the range before stays.
std::string ModelNotFitted(Language language, std::string_view from, std::string_view to, std::string_view why);

// The import dialog (import_dialog.h): a series of the file by its place
// from 1, its column's name (maybe empty) and its rows; why a cell's text
// is no setting.
std::string ImportSeriesName(Language language, int series, std::string_view name, int rows);
std::string ImportCellNotAValue(Language language, std::string_view column, std::string_view text);
std::string DetailsApparatus(Language language, std::string_view anode, std::string_view kV, std::string_view mA,
                             std::string_view crystal, std::string_view filter);
std::string DetailsFilter(Language language, std::string_view material, std::string_view mm, bool plusTwoMmAluminium);
std::string_view DetailsNoFilter(Language language);
std::string DetailsRange(Language language, ScanKind kind, std::string_view from, std::string_view to,
                         std::string_view step, std::string_view angle);
std::string DetailsCounter(Language language, std::string_view gate, bool deadTime, std::string_view seed, int rows,
                           int planned);
std::string DetailsTransmission(Language language, int number, int filtered, int open, int rows);

// File names.
std::string RecordFileName(Language language, int number, std::string_view anode, std::string_view kV);
std::string_view AllRecordsFileName(Language language);
std::string ChartFileName(Language language, int number);

}  // namespace velmora::form::texts
