// libFuzzer target: the worksheet's stored text, as the desktop reads it
// from its file and the page from its local storage. Whatever the input,
// reading ends in a worksheet of checked entries within their limits or in
// one line that says why not; an accepted worksheet writes to a text that
// reads back to the same worksheet.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "paper/worksheet.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::paper;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const velmora::Result<Worksheet> read = ParseWorksheetText(text, velmora::Language::English);
  if (!read) {
    Check(!read.Error().empty() && read.Error().find('\n') == std::string::npos);
    return 0;
  }
  const Worksheet& worksheet = read.Value();
  Check(worksheet.entries.size() <= kMostWorksheetEntries);
  for (const WorksheetEntry& entry : worksheet.entries) {
    Check(entry.title.size() <= kMostTitleLength && entry.task.size() <= kMostTaskLength);
  }
  const std::string written = WorksheetText(worksheet);
  const velmora::Result<Worksheet> again = ParseWorksheetText(written, velmora::Language::German);
  Check(again.Ok() && again.Value() == worksheet);
  return 0;
}
