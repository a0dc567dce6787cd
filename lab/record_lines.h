#pragma once
// What the readers of both versions of the measurement record share: the
// record read line by line, the first refusal kept (it names the file and
// the line, and every later read gives nothing), and the setting lines
// "key;value;…" of the record's head.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lab/scan_texts.h"
#include "text/csv_dialect.h"
#include "text/language.h"
#include "text/text_lines.h"

namespace velmora {

class RecordLines {
 public:
  // `language` is the refusals' language, not the record's; `lines` starts
  // where the reader begins (past a byte-order mark or a format line read).
  RecordLines(std::string_view fileName, Language language, CsvDialect dialect, TextLines lines)
      : fileName_(fileName), language_(language), dialect_(dialect), lines_(lines) {}

  std::optional<std::string_view> Next() { return lines_.Next(); }
  // "file, line n" of the line read last.
  std::string Where() const { return texts::RecordWhereLine(fileName_, lines_.LineNumber(), language_); }

  bool Refused() const { return !refusal_.empty(); }
  void Refuse(std::string reason) {
    if (!Refused()) refusal_ = std::move(reason);
  }
  const std::string& Refusal() const { return refusal_; }

  // The fields after `key` of the next line, which must be the setting line
  // `key` with between `least` and `most` of them; nothing once refused.
  std::vector<std::string_view> Fields(std::string_view key, std::size_t least, std::size_t most) {
    if (Refused()) return {};
    const std::optional<std::string_view> line = Next();
    if (!line) {
      Refuse(texts::RecordExpectedField(Where(), key, language_));
      return {};
    }
    std::vector<std::string_view> fields = SplitFields(*line, dialect_.fieldSeparator);
    if (fields[0] != key) {
      Refuse(texts::RecordExpectedField(Where(), key, language_));
    } else if (fields.size() - 1 < least || fields.size() - 1 > most) {
      Refuse(texts::RecordFieldCount(Where(), static_cast<int>(fields.size()), static_cast<int>(least + 1), language_));
    }
    if (Refused()) return {};
    fields.erase(fields.begin());
    return fields;
  }

  // The one value of the setting line `key`.
  std::string_view Setting(std::string_view key) {
    const std::vector<std::string_view> fields = Fields(key, 1, 1);
    return fields.empty() ? std::string_view() : fields[0];
  }

  std::string_view FileName() const { return fileName_; }
  Language RefusalLanguage() const { return language_; }
  const CsvDialect& Dialect() const { return dialect_; }
  void SetDialect(CsvDialect dialect) { dialect_ = dialect; }
  void StartAt(TextLines lines) { lines_ = lines; }

 private:
  std::string_view fileName_;
  Language language_;
  CsvDialect dialect_;
  TextLines lines_;
  std::string refusal_;
};

}  // namespace velmora
