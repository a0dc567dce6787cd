#pragma once
// Every text of the counting scans and their measurement records that a
// user reads: why a scan cannot be measured (in the language asked for:
// the window's, or the export tool's), why a file is no measurement record
// (German so far: the reader has no language yet; the catalogue holds the
// English). The patterns in scan_texts.cpp are the catalogue's German
// msgids with numbered places ({0}, {1}, ...) for the values
// (text/text_catalogue.h). The values come formatted (numbers with the
// language's decimal separator and their unit).

#include <string>
#include <string_view>

#include "text/language.h"

namespace velmora::texts {

// The settings of a scan, as the messages name them.
enum class ScanField { From, To, Step, Angle, GateTime };

std::string ScanValueNotANumber(ScanField field, Language language = Language::German);
std::string ScanValueOffGrid(ScanField field, std::string_view value, std::string_view grid,
                             Language language = Language::German);
std::string ScanValueOutOfRange(ScanField field, std::string_view value, std::string_view min, std::string_view max,
                                Language language = Language::German);
std::string ScanAngleOutOfReach(ScanField field, std::string_view value, std::string_view min, std::string_view max,
                                Language language = Language::German);
std::string ScanFromAboveTo(std::string_view from, std::string_view to, Language language = Language::German);
std::string ScanStepNotPositive(std::string_view step, Language language = Language::German);
std::string ScanRangeNotMultipleOfStep(std::string_view from, std::string_view to, std::string_view step,
                                       Language language = Language::German);
std::string ScanThicknessNeedsFilter(Language language = Language::German);
std::string ScanThicknessNotSettable(std::string_view value, std::string_view plainMost, std::string_view coarseStep,
                                     Language language = Language::German);
std::string ScanStateOutOfRange(Language language = Language::German);

// Why a text is no measurement record. `where` is the file's name, or the
// file's name and the line (RecordWhereLine).
std::string RecordWhereLine(std::string_view fileName, int line, Language language);
std::string RecordTooLarge(std::string_view fileName, Language language);
std::string RecordNotARecord(std::string_view fileName, std::string_view germanFirstLine,
                             std::string_view englishFirstLine, Language language);
std::string RecordUnknownVersion(std::string_view fileName, std::string_view version, Language language);
std::string RecordExpectedField(std::string_view where, std::string_view key, Language language);
std::string RecordBadValue(std::string_view where, std::string_view key, std::string_view value,
                           std::string_view accepted, Language language);
std::string FoilThicknessChoices(std::string_view min, std::string_view plainMost, std::string_view most,
                                 std::string_view fineStep, std::string_view coarseStep, Language language);
std::string RecordBadDate(std::string_view where, Language language);
std::string RecordSettingsRefused(std::string_view fileName, std::string_view reason, Language language);
std::string RecordExpectedBlankLine(std::string_view where, Language language);
std::string RecordExpectedHeader(std::string_view where, std::string_view header, Language language);
std::string RecordFieldCount(std::string_view where, int found, int expected, Language language);
std::string RecordBadCell(std::string_view where, std::string_view column, std::string_view found,
                          std::string_view expected, Language language);
std::string RecordBadCount(std::string_view where, std::string_view found, Language language);
std::string RecordTooFewRows(std::string_view fileName, int found, int expected, Language language);
std::string RecordTrailingText(std::string_view where, Language language);

}  // namespace velmora::texts
