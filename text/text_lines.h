#pragma once
// A text read line by line, as the readers of records and measurement files
// go through it: each line without its line break (and a CR before it),
// counted from 1, so that a refusal can name the line it stands in.

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmora {

class TextLines {
 public:
  // From `start` (past a byte-order mark, say), with `linesBefore` lines
  // already read before it.
  explicit TextLines(std::string_view text, std::size_t start = 0, int linesBefore = 0)
      : text_(text), position_(start), lineNumber_(linesBefore) {}

  // The next line, or nothing at the end of the text.
  std::optional<std::string_view> Next() {
    if (position_ >= text_.size()) return std::nullopt;
    const std::size_t end = text_.find('\n', position_);
    std::string_view line = text_.substr(position_, end == std::string_view::npos ? end : end - position_);
    position_ = end == std::string_view::npos ? text_.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber_;
    return line;
  }

  // The number of the line Next() gave last; 0 before the first.
  int LineNumber() const { return lineNumber_; }

 private:
  std::string_view text_;
  std::size_t position_;
  int lineNumber_;
};

}  // namespace velmora
