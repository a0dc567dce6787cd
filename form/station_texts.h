#pragma once
// Every text of the measuring station that is not a caption of the layout
// table: units, the summary, the run's status, the messages, the list's
// lines and details, the chart's titles, file names. German, with the
// decimal comma; the patterns in station_texts.cpp carry numbered places
// ({0}, {1}, ...) for the values, ready for a message catalogue. Values
// arrive formatted.

#include <string>
#include <string_view>

#include "engine/scan_settings.h"

namespace velmora::form::texts {

// The decimal separator of the station's numbers: German, like its texts.
inline constexpr char kDecimal = ',';

// The scanned quantity: its unit as the edit boxes and the lists show it,
// its symbol, and the chart's axis title.
std::string_view UnitOf(ScanKind kind);    // "°", "kV", "mA", "mm"
std::string_view SymbolOf(ScanKind kind);  // "β", "U", "I", "d"
std::string_view XTitleOf(ScanKind kind);  // "Bragg-Winkel β (°)", ...
std::string_view RateTitle();
std::string_view TransmissionTitle();
std::string_view EmptyChart();

// A span of time: "9,6 s", "48 s", "8 min 0 s", "1 h 20 min".
std::string Duration(double seconds);

// "96 Punkte, Messzeit 8 min 0 s", with "; bei 10×: 48 s" or "; sofort
// gemessen" for the speed chosen.
std::string Summary(int rows, std::string_view duration);
std::string SummaryAtSpeed(std::string_view speed, std::string_view duration);
std::string_view SummaryInstant();
std::string_view SpeedName(int index);  // "1×", "10×", "100×", "sofort"

// The run's status line.
std::string_view Ready();
std::string Remaining(std::string_view duration, int measured, int rows);
std::string Finished(int number, int rows);
std::string Stopped(int number, int measured, int rows);
std::string EndedBy(int number, std::string_view what, int measured, int rows);
std::string_view StoppedBeforeFirstPoint();

// What a change in the main window was, for EndedBy: "die Anode wurde geändert".
std::string_view ChangeOfAnode();
std::string_view ChangeOfCrystal();
std::string_view ChangeOfVoltage();
std::string_view ChangeOfCurrent();
std::string_view ChangeOfFilter();

// Messages.
std::string SeedNotValid(std::string_view text);
std::string_view AlreadyRunning();
std::string_view NoneSelected();
std::string ListFull(int most);
std::string TooManyShown(int most);
std::string HiddenToMakeRoom(int number, int most);
std::string StillRunning(int number);
std::string Deleted(int number);
std::string DeletedWithDerived(int number, std::string_view derived);
std::string_view DeletedAll();
std::string TransmissionMade(int number, int filtered, int open);
std::string TransmissionNeedsCounts(int number);
std::string_view TransmissionNotOfThickness();
std::string TransmissionWithoutPartner(int number, bool filterOn);
std::string TransmissionWithoutCounts(int filtered, int open);
std::string DerivedNotSaved(int number, int filtered, int open);
std::string_view NothingToSave();
std::string Saved(std::string_view file);
std::string NotSaved(std::string_view file);
std::string Opened(std::string_view file, std::string_view numbers);
std::string StoredScanUnreadable(std::string_view problem);

// The lines of the list (and the legend).
std::string CountingScanLine(int number, std::string_view apparatus, ScanKind kind, std::string_view from,
                             std::string_view to, std::string_view angle);
std::string TransmissionLine(int number, std::string_view foil, int filtered, int open);
std::string_view RunningMark();

// The details of the selected scan, one line each.
std::string DetailsMeasured(int number, std::string_view date);
std::string DetailsOpened(int number, std::string_view file);
std::string DetailsApparatus(std::string_view anode, std::string_view kV, std::string_view mA, std::string_view crystal,
                             std::string_view filter);
std::string DetailsFilter(std::string_view material, std::string_view mm, bool plusTwoMmAluminium);
std::string_view DetailsNoFilter();
std::string DetailsRange(ScanKind kind, std::string_view from, std::string_view to, std::string_view step,
                         std::string_view angle);
std::string DetailsCounter(std::string_view gate, bool deadTime, std::string_view seed, int rows, int planned);
std::string DetailsTransmission(int number, int filtered, int open, int rows);

// File names.
std::string RecordFileName(int number, std::string_view anode, std::string_view kV);
std::string_view AllRecordsFileName();
std::string ChartFileName(int number);

}  // namespace velmora::form::texts
