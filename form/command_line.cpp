#include "form/command_line.h"

#include <string_view>

#include "engine/control_options.h"

namespace velmora::form {
namespace {

DesktopStart NotUnderstood(std::string problem) { return DesktopStart{StateSettings{}, std::move(problem)}; }

}  // namespace

DesktopCommand ParseDesktopCommandLine(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") return ShowDesktopHelp{};
  }
  ControlOptions controls(Language::German);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Result<bool> taken = controls.Take(args, i);
    if (!taken) return NotUnderstood(taken.Error());
    if (taken.Value()) continue;
    const std::string& arg = args[i];
    if (arg.empty() || arg.front() == '-') {
      return NotUnderstood("Die Option »" + arg + "« kennt Velmora nicht (velmora --help zeigt, welche es gibt).");
    }
    // A link or a file name: its fragment, if any, is the state.
    if (const std::size_t hash = arg.find('#'); hash != std::string::npos) {
      const Result<void> fragment = controls.TakeStateText(std::string_view(arg).substr(hash + 1));
      if (!fragment) return NotUnderstood(fragment.Error());
    }
  }
  const Result<StateSettings> settings = controls.Settings();
  if (!settings) return NotUnderstood(settings.Error());
  return DesktopStart{settings.Value(), {}};
}

std::string DesktopUsage() {
  return "Usage: velmora [options] [LINK]\n"
         "Opens Velmora's window, in the state the options give; without them in the start state.\n"
         "Every option sets one control of the window, as in velmora-export; options, --state\n"
         "texts and links take effect in the order given, a later one winning.\n" +
         ControlOptionsHelp() +
         "  LINK                               a link or file name whose fragment (after #) is a state\n"
         "                                     text, as the web page keeps it in its address, e.g.\n"
         "                                     https://.../velmora.html#anode=Cu&voltage=30\n"
         "  --help                             show this text\n"
         "What is not understood opens the window in its start state, with a message.\n";
}

}  // namespace velmora::form
