/*
 * Turns the bytes of one or two files into a checked ImportedFile. RecogniseFile refuses an
 * oversized file, decodes the rest to lines, lets the first layout that matches read them, and
 * passes the result through CheckSeries. RecogniseFiles takes both files of a pair along that same
 * path and joins them only when one is a report page and the other a plain table. A failed step
 * ends the run and its message is handed back as it is.
 */
#include "lab/import/file_recognition.h"

#include <cmath>

#include "base/numerics.h"
#include "lab/import/dat_export_reader.h"
#include "lab/import/file_text.h"
#include "lab/import/import_texts.h"
#include "lab/import/logger_reader.h"
#include "lab/import/plain_table_reader.h"
#include "lab/import/report_page_reader.h"
#include "lab/import/xray_export_reader.h"
#include "lab/import/xry_reader.h"
#include "lab/scan_settings.h"
#include "text/csv_dialect.h"

namespace velmora {
namespace {

using Read = Result<ImportedFile>;

// More than any counter counts, as a rate or in a gate: a Geiger-Mueller
// tube counts some 10^4 per second, a gate lasts at most 10^4 s.
constexpr double kMostImportValue = 1e10;

// The first match wins, so the order matters. The plain table stands last because it asks only for
// lines of numbers, which rows of other layouts can offer too. A new layout with a marker of its
// own belongs above it.
Read ReadByLayout(const FileText& text, std::string_view name, Language language) {
  if (LooksLikeXry(text)) return ReadXry(text, name, language);
  if (LooksLikeReportPage(text)) return ReadReportPage(text, name, language);
  if (LooksLikeLoggerText(text)) return ReadLoggerText(text, name, language);
  if (LooksLikeDatExport(text)) return ReadDatExport(text, name, language);
  if (XrayExportLayout(text)) return ReadXrayExport(text, name, language);
  if (LooksLikePlainTable(text)) return ReadPlainTable(text, name, language);
  return Read::Failure(texts::UnknownLayout(name, language));
}

// The checks every series passes: at most 20 000 rows, no negative value,
// x strictly rising or strictly falling.
Result<void> CheckSeries(const ImportedFile& file, Language language) {
  bool anyPoint = false;
  for (std::size_t s = 0; s < file.series.size(); ++s) {
    const std::vector<ImportedPoint>& points = file.series[s].points;
    const auto where = [&](const ImportedPoint& p) { return texts::RecordWhereLine(file.fileName, p.line, language); };
    if (points.size() > static_cast<std::size_t>(kMostScanRows)) {
      return Result<void>::Failure(texts::TooManyRows(file.fileName, static_cast<int>(s) + 1, language));
    }
    // One series with points is enough; an empty series beside it passes.
    anyPoint = anyPoint || !points.empty();
    for (const ImportedPoint& p : points) {
      if (p.y < 0) {
        return Result<void>::Failure(
            texts::NegativeValue(where(p), FormatShortest(p.y, DecimalSeparator(language)), language));
      }
      if (p.y > kMostImportValue) {
        return Result<void>::Failure(
            texts::ValueTooLarge(where(p), FormatShortest(p.y, DecimalSeparator(language)), language));
      }
    }
    // The first two points set the direction. 5, 4, 3 is falling and passes; 5, 4, 6 fails at the
    // 6. An equal pair such as 5, 5 counts as falling and then fails at its second point, because
    // 5 < 5 is false, so a repeated x is refused too.
    const bool rising = points.size() < 2 || points[1].x > points[0].x;
    for (std::size_t i = 1; i < points.size(); ++i) {
      const bool onward = rising ? points[i].x > points[i - 1].x : points[i].x < points[i - 1].x;
      if (!onward) {
        const char mark = DecimalSeparator(language);
        return Result<void>::Failure(texts::XBackAndForth(where(points[i]), FormatShortest(points[i - 1].x, mark),
                                                          FormatShortest(points[i].x, mark), language));
      }
    }
  }
  if (!anyPoint) return Result<void>::Failure(texts::NoValues(file.fileName, language));
  return Result<void>::Success();
}

// The .txt's values agree with the page's, which rounds them to one
// decimal: within half of the page's last digit (and a little for the
// rounding of the decimal texts).
bool AgreesWithPage(double txt, double page) { return std::fabs(txt - page) <= 0.05 + 1e-9 * std::fabs(page); }

Read PageWithValues(const ImportedFile& page, const ImportedFile& values, Language language) {
  // CheckSeries has already found a point in the page, so its list of series is not empty.
  const std::vector<ImportedPoint>& pagePoints = page.series[0].points;
  if (values.series.size() != 1 || values.series[0].points.size() != pagePoints.size()) {
    int rows = 0;
    for (const ImportedSeries& s : values.series) rows += static_cast<int>(s.points.size());
    return Read::Failure(
        texts::ValuesNotThePages(values.fileName, page.fileName, static_cast<int>(pagePoints.size()), rows, language));
  }
  const std::vector<ImportedPoint>& points = values.series[0].points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Rows are compared by position. 17.04 against the page's 17.0 differs by 0.04 and agrees;
    // 17.06 does not.
    if (!AgreesWithPage(points[i].x, pagePoints[i].x) || !AgreesWithPage(points[i].y, pagePoints[i].y)) {
      return Read::Failure(texts::ValueNotThePages(texts::RecordWhereLine(values.fileName, points[i].line, language),
                                                   texts::RecordWhereLine(page.fileName, pagePoints[i].line, language),
                                                   language));
    }
  }
  // Starts from the page to keep its settings, then takes over the other file's points. These
  // carry line numbers of the values' file, so fileName has to change along with them.
  ImportedFile both = page;
  both.fileName = values.fileName;
  both.pageFile = page.fileName;
  both.series[0].points = points;
  return Read::Success(std::move(both));
}

}  // namespace

Read RecogniseFile(const SourceFile& file, Language language) {
  // Tested before decoding, so an oversized file is not copied; exactly 20 000 000 bytes still
  // pass.
  if (file.bytes.size() > kMostImportBytes) return Read::Failure(texts::FileTooLarge(file.name, language));
  Read read = ReadByLayout(DecodeFileText(file.bytes), file.name, language);
  if (!read) return read;
  if (const Result<void> checked = CheckSeries(read.Value(), language); !checked) {
    return Read::Failure(checked.Error());
  }
  return read;
}

Read RecogniseFiles(std::span<const SourceFile> files, Language language) {
  if (files.size() == 1) return RecogniseFile(files[0], language);
  // Three or more files are refused unread; the message names the first and the last.
  if (files.size() != 2) return Read::Failure(texts::TwoFilesOnlyAsPage(files[0].name, files.back().name, language));
  Read first = RecogniseFile(files[0], language);
  if (!first) return first;
  Read second = RecogniseFile(files[1], language);
  if (!second) return second;
  const bool firstIsPage = first.Value().layout == ImportLayout::ReportPage;
  // Where not exactly one file is a page, the roles given here do not fit and the layout test
  // below refuses the pair: two plain tables fail on page, two report pages on values.
  const ImportedFile& page = firstIsPage ? first.Value() : second.Value();
  const ImportedFile& values = firstIsPage ? second.Value() : first.Value();
  if (page.layout != ImportLayout::ReportPage || values.layout != ImportLayout::PlainTable) {
    return Read::Failure(texts::TwoFilesOnlyAsPage(files[0].name, files[1].name, language));
  }
  return PageWithValues(page, values, language);
}

}  // namespace velmora
