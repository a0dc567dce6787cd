/*
 * Decodes the bytes of a file to lines of UTF-8 and offers trimming and lower-casing for them.
 * DecodeFileText picks one encoding for the whole file, never line by line. The lines are valid
 * UTF-8 whichever it picks, as bytes that cannot be read become U+FFFD, and LowerCase relies on
 * that encoding to find the umlauts.
 */
#include "lab/import/file_text.h"

#include <array>
#include <cstdint>

namespace velmora {
namespace {

// Windows-1252's characters for the bytes 0x80 to 0x9F (where ISO-8859-1
// has control characters); 0 where the code page leaves a byte unused.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

constexpr char32_t kReplacement = 0xFFFD;

// The lead byte holds the length and the top bits, each further byte six bits. The degree sign
// 0xB0 becomes C2 B0: 0xB0 >> 6 is 2, and the low six bits, 0x30, go into the second byte.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The length of the valid UTF-8 sequence at `i` (no overlong form, no
// surrogate, nothing above U+10FFFF), or 0.
std::size_t Utf8SequenceAt(std::string_view bytes, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char lead = b(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t c = 0;
  // C0 and C1 are left out since they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > bytes.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b(i + k) & 0x3F);
  }
  // Some overlong forms pass the byte tests and show only in the value: E0 80 80 gives c = 0,
  // below the 0x800 where three bytes begin.
  if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF))) return 0;
  if (c >= 0xD800 && c <= 0xDFFF) return 0;
  return length;
}

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = Utf8SequenceAt(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// UTF-8 with every invalid byte as U+FFFD.
std::string CleanUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = Utf8SequenceAt(bytes, i);
    if (length == 0) {
      AppendUtf8(out, kReplacement);
      // Moves on by one byte only, so that reading picks up at the next valid sequence; a
      // truncated E2 82 gives two U+FFFD.
      ++i;
    } else {
      out.append(bytes.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::string FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    if (b < 0x80) {
      out += byte;
    } else if (b < 0xA0) {
      const char32_t c = kWindows1252High[b - 0x80];
      AppendUtf8(out, c == 0 ? kReplacement : c);
    } else {
      // From 0xA0 up the byte is the code point itself.
      AppendUtf8(out, b);
    }
  }
  return out;
}

}  // namespace

FileText DecodeFileText(std::string_view bytes) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  FileText file;
  std::string text;
  if (bytes.starts_with(kMark)) {
    file.byteOrderMark = true;
    file.utf8 = true;
    // The mark settles the encoding even when invalid bytes follow; they are replaced, and the
    // file does not fall back to Windows-1252.
    text = CleanUtf8(bytes.substr(kMark.size()));
  } else if (IsValidUtf8(bytes)) {
    file.utf8 = true;
    text = std::string(bytes);
  } else {
    text = FromWindows1252(bytes);
  }
  std::size_t start = 0;
  // Empty lines are kept so that index and line number stay in step, while a line end at the very
  // end adds no further line. An empty file gives no lines.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string::npos;
    if (last) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (char& c : line) {
      if (c == '\r') c = ' ';
    }
    file.lines.push_back(std::move(line));
    start = last ? end : end + 1;
  }
  return file;
}

// The result is a view into the argument, valid only as long as the text behind it.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The length in bytes does not change, so a position found in the result also fits the original
// text.
std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    char& c = out[i];
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    } else if (c == '\xC3' && i + 1 < out.size()) {
      // Ä Ö Ü (C3 84, C3 96, C3 9C) to ä ö ü (C3 A4, C3 B6, C3 BC).
      char& next = out[i + 1];
      if (next == '\x84' || next == '\x96' || next == '\x9C') next = static_cast<char>(next + 0x20);
      ++i;
    }
  }
  return out;
}

}  // namespace velmora
