// libFuzzer target: the desktop program's command line (velmora's options,
// --state texts, links with a fragment). The input is split at NUL bytes
// and newlines into arguments. Every command line asks for the usage or
// starts the window: in a state within its ranges, or, with one German line
// about what was not understood, in the start state.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "engine/spectrum.h"
#include "form/command_line.h"

namespace {

void Check(bool promise) {
  if (!promise) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size && args.size() < 64; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\0' || c == '\n') {
      args.emplace_back();
    } else {
      args.back() += c;
    }
  }
  const velmora::form::DesktopCommand command = velmora::form::ParseDesktopCommandLine(args);
  if (const auto* start = std::get_if<velmora::form::DesktopStart>(&command)) {
    Check(velmora::IsWithinControlRanges(start->settings.controls));
    if (!start->problem.empty()) {
      Check(start->problem.find('\n') == std::string::npos);
      Check(start->settings == velmora::StateSettings{});
    }
  }
  return 0;
}
