/*
 * Keeps a worksheet's entries, stores them as text and lays them out as a paper. AddToWorksheet
 * trims and checks an entry, and ParseWorksheetText sends stored entries through the same check,
 * so both ways in obey the same limits. WorksheetText and ParseWorksheetText are a pair: the order
 * of lines and the escapes of the one must match the other. WorksheetDocument draws each entry's
 * state as a diagram and adds the task, a link, its QR code and room for the answer.
 */
#include "paper/worksheet.h"

#include <algorithm>
#include <utility>

#include "engine/spectrum.h"
#include "form/context_menu.h"
#include "render/scaled_diagram.h"
#include "settings/state_text.h"

namespace velmora::paper {
namespace {

// The first line of the stored text, compared as a whole when it is read. Changing it makes
// worksheets stored earlier unreadable.
constexpr std::string_view kHeader = "Velmora worksheet 1";

// Keeps a value on one line, as the stored text is split at line feeds. The backslash is doubled
// so that a typed \n comes back as two characters and not as a line break.
std::string Escaped(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

// False for a backslash before anything but the four escapes, or at the end.
bool Unescape(std::string_view value, std::string& out) {
  // The target is emptied first, so the caller can use one string again for each line. After a
  // failure it holds the part read so far and must not be used.
  out.clear();
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      out += value[i];
      continue;
    }
    // Steps on to the letter after the backslash; there is none when the backslash ends the value.
    if (++i == value.size()) return false;
    switch (value[i]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      default: return false;
    }
  }
  return true;
}

// Whether the bytes are UTF-8 without overlong forms, surrogates or code
// points beyond U+10FFFF, and without control characters other than the
// line breaks and tab a task may hold.
bool IsCleanUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // Plain char may be signed, and bytes from 0x80 would then compare as negative numbers.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if ((c < 0x20 && c != '\n' && c != '\r' && c != '\t') || c == 0x7F) return false;
      ++i;
      continue;
    }
    int length = 0;
    char32_t code = 0;
    // The lead byte's high bits give the length of the sequence, and its remaining bits are the
    // top of the code point. A continuation byte in this place matches no pattern and is refused.
    if ((c & 0xE0) == 0xC0) {
      length = 2;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4;
      code = c & 0x07;
    } else {
      return false;
    }
    // Checked before the following bytes are read, so a sequence cut off at the end does not read
    // past the text.
    if (text.size() - i < static_cast<std::size_t>(length)) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // The smallest code point that needs this length. The bytes C0 80 decode to 0, below 0x80, and
    // are refused as an overlong form.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

std::string Tr(Language language, std::string_view msgid) { return std::string(Text(language, msgid)); }

// The state is parsed and printed again, so a worksheet holds it in the program's own spelling,
// whatever form it came in.
Result<std::string> CheckedState(std::string_view state, Language language) {
  Result<StateSettings> settings = ParseStateText(state, language);
  if (!settings) return Result<std::string>::Failure(settings.Error());
  return Result<std::string>::Success(PrintStateText(settings.Value()));
}

Result<void> CheckTexts(const WorksheetEntry& entry, Language language) {
  // The lengths are in bytes, so an umlaut counts as two.
  if (entry.title.size() > kMostTitleLength || entry.task.size() > kMostTaskLength || !IsCleanUtf8(entry.title) ||
      !IsCleanUtf8(entry.task)) {
    return Result<void>::Failure(Tr(language, kWorksheetTexts.tooLong));
  }
  return Result<void>::Success();
}

}  // namespace

// The entry is changed and checked as a copy and appended last, so a refusal leaves the worksheet
// as it was. Trimming comes before the length check, so blanks around a text do not count.
Result<void> AddToWorksheet(Worksheet& worksheet, WorksheetEntry entry, Language language) {
  if (worksheet.entries.size() >= kMostWorksheetEntries) {
    return Result<void>::Failure(Tr(language, kWorksheetTexts.full));
  }
  entry.title = Trimmed(entry.title);
  // A task keeps its lines; only the blank ones around it go.
  entry.task = Trimmed(entry.task);
  if (Result<void> texts = CheckTexts(entry, language); !texts) return texts;
  Result<std::string> state = CheckedState(entry.state, language);
  if (!state) return Result<void>::Failure(state.Error());
  entry.state = std::move(state).Value();
  worksheet.entries.push_back(std::move(entry));
  return Result<void>::Success();
}

void RemoveFromWorksheet(Worksheet& worksheet, std::size_t index) {
  // An index past the end is ignored, as erasing there would be undefined.
  if (index < worksheet.entries.size()) worksheet.entries.erase(worksheet.entries.begin() + index);
}

void ClearWorksheet(Worksheet& worksheet) { worksheet.entries.clear(); }

bool AsksForSchoolAddress(std::string_view pageAddress) {
  return pageAddress.empty() || form::ReachOfAddress(pageAddress) == form::AddressReach::File;
}

Result<std::string> CheckSchoolAddress(std::string_view typed, Language language) {
  std::string address = Trimmed(typed);
  // A fragment is cut off because WorksheetLink puts the state in its place. Without a # the
  // search gives npos and the whole address stays.
  address = address.substr(0, address.find('#'));
  const auto refused = [language] { return Result<std::string>::Failure(Tr(language, kWorksheetTexts.badAddress)); };
  if (address.size() > kMostAddressLength) return refused();
  if (form::ReachOfAddress(address) == form::AddressReach::File) return refused();
  // Printable ASCII without spaces: an address a QR code and a typed link
  // carry alike (a school's page with other letters in its name is written
  // in its percent-escaped or punycode form).
  if (!std::all_of(address.begin(), address.end(), [](char c) { return c > ' ' && c < 0x7F; })) return refused();
  const std::size_t host = address.find("://");
  if (host == std::string::npos || host + 3 >= address.size() || address[host + 3] == '/') return refused();
  return Result<std::string>::Success(std::move(address));
}

std::string WorksheetLink(std::string_view address, std::string_view state) {
  // Cuts a fragment here as well, since the address may be one that did not pass
  // CheckSchoolAddress. An empty state gives the bare address without a #.
  std::string link(address.substr(0, address.find('#')));
  if (!state.empty()) link += "#" + std::string(state);
  return link;
}

// An entry is three lines in a fixed order, written even when the title or task is empty, because
// the reader expects them all. The address line is left out when there is none.
std::string WorksheetText(const Worksheet& worksheet) {
  std::string out(kHeader);
  out += '\n';
  if (!worksheet.address.empty()) out += "address " + Escaped(worksheet.address) + "\n";
  for (const WorksheetEntry& entry : worksheet.entries) {
    out += "state " + Escaped(entry.state) + "\n";
    out += "title " + Escaped(entry.title) + "\n";
    out += "task " + Escaped(entry.task) + "\n";
  }
  return out;
}

Result<Worksheet> ParseWorksheetText(std::string_view text, Language language) {
  // One line for every refusal: the file is the program's own, and a
  // worksheet that does not read is started afresh.
  const auto refused = [language](std::size_t line) {
    return Result<Worksheet>::Failure(std::string(Text(language, Msg("Das gespeicherte Arbeitsblatt ist beschädigt, "
                                                                     "Zeile"))) +
                                      " " + std::to_string(line) + ".");
  };
  if (text.size() > kMostWorksheetTextLength) return refused(0);
  Worksheet worksheet;
  // The fields an entry still lacks: its title, then its task.
  int expected = 0;
  std::size_t lineNumber = 0;
  std::string value;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    // The last line must end in a line feed too, which is how a text cut off in the middle of a
    // line is noticed.
    if (end == std::string_view::npos) return refused(lineNumber);  // cut short
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (lineNumber == 1) {
      if (line != kHeader) return refused(lineNumber);
      continue;
    }
    const std::size_t space = line.find(' ');
    // An empty value still has the space after its name, so a line without one is damaged.
    if (space == std::string_view::npos) return refused(lineNumber);
    const std::string_view name = line.substr(0, space);
    if (!Unescape(line.substr(space + 1), value)) return refused(lineNumber);
    // Accepted on the second line only, so there is at most one address and it stands before the
    // entries.
    if (name == "address" && lineNumber == 2) {
      Result<std::string> address = CheckSchoolAddress(value, language);
      // The address must equal its checked form; one that would be trimmed or shortened was not
      // written by this program.
      if (!address || address.Value() != value) return refused(lineNumber);
      worksheet.address = std::move(value);
    } else if (name == "state" && expected == 0) {
      WorksheetEntry entry;
      entry.state = value;
      worksheet.entries.push_back(std::move(entry));
      // The counter says what has to come next: 1 the title, 2 the task, 0 a new state or the end.
      expected = 1;
    } else if (name == "title" && expected == 1) {
      worksheet.entries.back().title = value;
      expected = 2;
    } else if (name == "task" && expected == 2) {
      // The unfinished entry is taken off the list first, so the limit below counts complete
      // entries only.
      WorksheetEntry entry = std::move(worksheet.entries.back());
      worksheet.entries.pop_back();
      entry.task = value;
      // Checked as the dialog checks it, and kept as written.
      Worksheet checked;
      const std::string written = entry.state;
      // The entry is added to an empty scratch worksheet and compared with the result. A title
      // with blanks around it or a state in another spelling would come back changed, and is
      // refused.
      if (worksheet.entries.size() >= kMostWorksheetEntries || !AddToWorksheet(checked, entry, language) ||
          checked.entries.front() != entry || written != entry.state) {
        return refused(lineNumber);
      }
      worksheet.entries.push_back(std::move(entry));
      expected = 0;
    } else {
      return refused(lineNumber);
    }
  }
  // Refuses an empty text and one that ends between an entry's lines. The header alone is a valid,
  // empty worksheet.
  if (lineNumber == 0 || expected != 0) return refused(lineNumber);
  return Result<Worksheet>::Success(std::move(worksheet));
}

Document WorksheetDocument(const Worksheet& worksheet, std::string_view address, Language language) {
  Document document;
  document.language = language;
  document.title = Tr(language, kWorksheetTexts.paperTitle);
  document.blocks.emplace_back(Heading{1, document.title});
  document.blocks.emplace_back(PlainParagraph(Tr(language, kWorksheetTexts.studentLine)));
  for (std::size_t i = 0; i < worksheet.entries.size(); ++i) {
    const WorksheetEntry& entry = worksheet.entries[i];
    // A kept state always reads; one that would not after an update of the
    // program is shown in the start state rather than left out.
    Result<StateSettings> settings = ParseStateText(entry.state, language);
    const StateSettings state = settings ? settings.Value() : StateSettings{};
    // Placed before each entry but the first, so each starts a new page and no blank page follows
    // the last.
    if (i > 0) document.blocks.emplace_back(PageBreak{});
    const std::string title = entry.title.empty() ? Tr(language, kWorksheetTexts.untitled) : entry.title;
    document.blocks.emplace_back(Heading{2, std::to_string(i + 1) + ". " + title});
    const RgbImage diagram =
        DrawDiagram(state.controls, ComputeSpectrum(state.controls), form::kLargeDiagramRatio, language);
    const int key = AddPicture(document, BitmapFromRgb(diagram));
    document.blocks.emplace_back(
        Picture{key, kWorksheetDiagramMm, Tr(language, kWorksheetTexts.diagramAlt) + ": " + title});
    // The task's lines as the teacher broke them, a paragraph each.
    for (std::size_t start = 0; start < entry.task.size();) {
      // The last line has no line feed, so npos is brought down to the task's length; start then
      // lies beyond it and the loop ends. "a\n\nb" gives two paragraphs, as the blank line is
      // dropped.
      const std::size_t end = std::min(entry.task.find('\n', start), entry.task.size());
      std::string line = entry.task.substr(start, end - start);
      std::erase(line, '\r');
      if (!Trimmed(line).empty()) document.blocks.emplace_back(PlainParagraph(std::move(line)));
      start = end + 1;
    }
    // Built from the entry's stored state, not from the settings drawn above. The printed line and
    // the QR code share this one string, so they lead to the same place.
    const std::string link = WorksheetLink(address, entry.state);
    document.blocks.emplace_back(PlainParagraph(Tr(language, kWorksheetTexts.link) + " " + link, true));
    document.blocks.emplace_back(QrCode{link, kWorksheetQrMm});
    document.blocks.emplace_back(AnswerSpace{kWorksheetAnswerLines});
  }
  return document;
}

}  // namespace velmora::paper
