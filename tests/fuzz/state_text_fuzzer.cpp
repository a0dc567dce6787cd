// libFuzzer target: the state text's reader and printer. Whatever the
// input, reading ends in a state within the window's ranges (with a scan
// that can be measured) or in one line that says why not; an accepted state prints to a text that reads back to
// the same state and prints again to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/spectrum.h"
#include "lab/scan_settings.h"
#include "settings/state_text.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const velmora::Language language : {velmora::Language::German, velmora::Language::English}) {
    const velmora::Result<velmora::StateSettings> read = velmora::ParseStateText(text, language);
    if (!read) {
      Check(!read.Error().empty() && read.Error().find('\n') == std::string::npos);
      continue;
    }
    const velmora::StateSettings& settings = read.Value();
    Check(velmora::IsWithinControlRanges(settings.controls));
    if (settings.scan) Check(velmora::CheckScan(settings.controls, settings.scan->settings).Ok());
    const std::string printed = velmora::PrintStateText(settings);
    Check(printed.size() <= velmora::kStateTextMaxLength);
    const velmora::Result<velmora::StateSettings> again = velmora::ParseStateText(printed, language);
    Check(again.Ok() && again.Value() == settings);
    Check(velmora::PrintStateText(again.Value()) == printed);
  }
  return 0;
}
