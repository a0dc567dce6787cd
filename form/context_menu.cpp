#include "form/context_menu.h"

#include <cctype>
#include <utility>

#include "settings/state_text.h"

namespace velmora::form {
namespace {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // The texts of the table: no control characters.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::vector<MenuEntry> OfferedEntries(MenuPlace place) {
  std::vector<MenuEntry> entries;
  for (const MenuEntry& entry : kContextMenu) {
    if (IsOffered(entry, place)) entries.push_back(entry);
  }
  return entries;
}

std::string SavedFileName(const ControlState& state, std::string_view extension) {
  return "velmora-" + ControlSettingValue(state, Setting::Anode) + "-" + ControlSettingValue(state, Setting::Voltage) +
         "kV." + std::string(extension);
}

std::string LargeDiagramFileName(const ControlState& state) {
  std::string name = SavedFileName(state, "png");
  return name.insert(name.size() - 4, "-2x");
}

std::string StateCommandLine(const ControlState& state) { return StateCommandLine(StateSettings{.controls = state}); }

std::string StateCommandLine(const StateSettings& settings) {
  // The state text holds letters, digits, "=", "&" and "." only: safe
  // within single quotes.
  return "velmora --state '" + PrintStateText(settings) + "'";
}

AddressReach ReachOfAddress(std::string_view address) {
  const auto lower = [](std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  const std::size_t colon = address.find(':');
  const std::string scheme = lower(address.substr(0, colon));
  if (colon == std::string_view::npos || (scheme != "http" && scheme != "https")) return AddressReach::File;
  // //user@host:port/path: the host alone.
  std::string_view rest = address.substr(colon + 1);
  while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  const bool bracketed = !rest.empty() && rest.front() == '[';
  const std::string host = lower(bracketed ? rest.substr(0, rest.find(']') + 1) : rest.substr(0, rest.find(':')));
  const bool loopback4 = host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos;
  const bool local = host == "localhost" || host.ends_with(".localhost") || loopback4 || host == "[::1]";
  return local ? AddressReach::ThisComputer : AddressReach::Network;
}

std::string ContextMenuJson(Language language, const MenuView& view) {
  auto text = [language](std::string_view msgid) { return JsonString(Text(language, msgid)); };
  std::string out = "{\"entries\":[";
  for (std::size_t i = 0; i < kContextMenu.size(); ++i) {
    const MenuEntry& e = kContextMenu[i];
    if (i > 0) out += ',';
    out += "{\"id\":" + JsonString(e.id) + ",\"caption\":" + text(e.caption) + ",\"offer\":" +
           JsonString(e.offer == MenuOffer::Always         ? "always"
                      : e.offer == MenuOffer::PageOverHttp ? "pageOverHttp"
                      : e.offer == MenuOffer::Page         ? "page"
                                                           : "desktop") +
           ",\"checkable\":" + (IsCheckable(e) ? "true" : "false");
    if (IsCheckable(e)) out += std::string(",\"checked\":") + (IsChecked(e, view) ? "true" : "false");
    out += '}';
  }
  out += "],\"chartEntries\":[";
  for (std::size_t i = 0; i < kChartMenu.size(); ++i) {
    if (i > 0) out += ',';
    out += "{\"id\":" + JsonString(kChartMenu[i].id) + ",\"caption\":" + text(kChartMenu[i].caption) + "}";
  }
  out += "],\"stationKey\":" + JsonString(kStationShortcutKey);
  out += ",\"longPressMs\":" + std::to_string(kLongPressMs);
  out += ",\"longPressSlopPx\":" + std::to_string(kLongPressSlopPx);
  out += ",\"addressSettleMs\":" + std::to_string(kAddressSettleMs);
  out += ",\"keyboardMenuOffsetPx\":" + std::to_string(kKeyboardMenuOffsetPx);
  out += ",\"texts\":{";
  const std::pair<std::string_view, std::string_view> texts[] = {
      {"linkCopied", kMenuTexts.linkCopied},
      {"linkNotCopied", kMenuTexts.linkNotCopied},
      {"qrCodeLabel", kMenuTexts.qrCodeLabel},
      {"qrCodeClose", kMenuTexts.qrCodeClose},
      {"chartCopied", kMenuTexts.chartCopied},
      {"chartDownloaded", kMenuTexts.chartDownloaded},
      {"diagramCopied", kMenuTexts.diagramCopied},
      {"diagramDownloaded", kMenuTexts.diagramDownloaded},
      {"diagramNotCopied", kMenuTexts.diagramNotCopied},
      {"diagramMenuLabel", kMenuTexts.diagramMenuLabel},
      {"chartMenuLabel", kMenuTexts.chartMenuLabel},
      {"chartLabel", kMenuTexts.chartLabel},
      {"pageEnded", kMenuTexts.pageEnded},
      {"restart", kMenuTexts.restart},
      {"linkOpensHereOnlyFromFile", kMenuTexts.linkOpensHereOnlyFromFile},
      {"linkOpensHereOnlyFromThisComputer", kMenuTexts.linkOpensHereOnlyFromThisComputer},
      {"qrCodeOfThisComputer", kMenuTexts.qrCodeOfThisComputer},
      {"endQuestion", kMenuTexts.endQuestion},
      {"endAnyway", kMenuTexts.endAnyway},
      {"endCancel", kMenuTexts.endCancel},
  };
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    if (i > 0) out += ',';
    out += JsonString(texts[i].first) + ":" + text(texts[i].second);
  }
  return out + "}}";
}

}  // namespace velmora::form
