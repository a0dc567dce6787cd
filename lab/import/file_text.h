#pragma once
// The text of a measurement file written by another program, as lines of
// UTF-8. The programs of the apparatus and the labs write ISO-8859-1 or
// Windows-1252 (the degree sign as the byte 0xB0, the ordinal sign 0xBA,
// umlauts), UTF-8 with or without a byte-order mark, with LF or CR LF at
// the lines' ends. A file is read as UTF-8 where it starts with the mark
// or where all its bytes are valid UTF-8, otherwise as Windows-1252 (of
// which ISO-8859-1's printable characters are a part).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The largest file read: a scan of 20 000 rows in any of the layouts is
// far smaller; more is no measurement file.
inline constexpr std::size_t kMostImportBytes = 20'000'000;

struct FileText {
  // Line k + 1 of the file at index k, without its line end (LF, or CR LF;
  // a CR elsewhere, as after each <TR> of a report page, is a blank).
  std::vector<std::string> lines;
  bool byteOrderMark = false;
  bool utf8 = false;  // read as UTF-8, not as Windows-1252
};

FileText DecodeFileText(std::string_view bytes);

// The text without blanks (spaces and tabs) at either end.
std::string_view TrimBlanks(std::string_view text);

// The text in lower case, ASCII letters and the German umlauts (Ä Ö Ü).
std::string LowerCase(std::string_view text);

}  // namespace velmora
