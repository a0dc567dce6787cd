#pragma once
// Every text of reading other programs' measurement files that a user
// reads: why a file is not read (each names the file, and the line where
// there is one: texts::RecordWhereLine), and what was recognised. The
// patterns are the catalogue's German msgids (text/text_catalogue.h).

#include <string>
#include <string_view>

#include "lab/import/imported_scan.h"
#include "lab/scan_texts.h"
#include "text/language.h"

namespace velmora::texts {

// Refusals of a file.
std::string FileTooLarge(std::string_view fileName, Language language);
std::string UnknownLayout(std::string_view fileName, Language language);
std::string NotANumber(std::string_view where, std::string_view cell, Language language);
std::string ValueCount(std::string_view where, int found, int expected, Language language);
std::string NegativeValue(std::string_view where, std::string_view value, Language language);
std::string ValueTooLarge(std::string_view where, std::string_view value, Language language);
std::string XBackAndForth(std::string_view where, std::string_view before, std::string_view here, Language language);
std::string TooManyRows(std::string_view fileName, int series, Language language);
std::string NoValues(std::string_view fileName, Language language);

// The parts of an .xry file, as a refusal names what it expected.
enum class XryPart { EmptySecondLine, Block, Range, SeriesAndRows, SeriesSettings };
std::string XryBroken(std::string_view where, XryPart expected, Language language);
std::string XryUnknownX(std::string_view where, std::string_view symbol, std::string_view unit, Language language);
std::string XryTooFewRows(std::string_view fileName, int found, int expected, Language language);
std::string LoggerWithoutX(std::string_view where, Language language);
std::string LoggerWithoutY(std::string_view where, Language language);
std::string UnknownColumnUnit(std::string_view where, std::string_view unit, Language language);
std::string ReportPageWithoutTable(std::string_view fileName, Language language);
std::string TwoFilesOnlyAsPage(std::string_view first, std::string_view second, Language language);
std::string ValuesNotThePages(std::string_view valuesFile, std::string_view pageFile, int pageRows, int rows,
                              Language language);
std::string ValueNotThePages(std::string_view valuesWhere, std::string_view pageWhere, Language language);

// Reading a record of a measured scan.
std::string RecordBadFileName(std::string_view where, Language language);

// Making a scan of a series.
std::string SeriesOutOfRange(std::string_view fileName, int series, int count, Language language);
std::string SeriesWithoutValues(std::string_view fileName, int series, Language language);
std::string SeriesSettingsDiffer(std::string_view fileName, int first, int second, Language language);
std::string SeriesOverlap(std::string_view fileName, int first, int second, Language language);
std::string NoGateTime(std::string_view fileName, Language language);
std::string XOutOfRange(std::string_view where, std::string_view value, std::string_view least, std::string_view most,
                        Language language);
std::string AbsorberWithoutEdge(std::string_view fileName, std::string_view symbol, bool l3, Language language);

// The settings of an imported scan, as its refusals and its description
// name them.
enum class ImportSettingName { Anode, Crystal, Voltage, Current, Gate, Angle };
std::string_view SettingName(ImportSettingName name, Language language);
std::string SettingOutOfRange(std::string_view fileName, ImportSettingName name, std::string_view value,
                              std::string_view least, std::string_view most, Language language);
std::string SettingOffGrid(std::string_view fileName, ImportSettingName name, std::string_view value,
                           std::string_view grid, Language language);
// "Torzeit 10 s (angegeben statt 5 s aus der Datei)", "Röhrenstrom unbekannt".
std::string SettingWithSource(ImportSettingName name, std::string_view value, SettingSource source,
                              std::string_view fileValue, Language language);
std::string AbsorberText(std::string_view symbol, bool l3, Language language);
std::string MeasuredFrom(std::string_view fileName, Language language);
// Why a measured scan cannot be evaluated: a setting every evaluation needs.
std::string SettingUnknown(std::string_view scanName, ImportSettingName name, Language language);

}  // namespace velmora::texts
