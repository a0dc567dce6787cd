#include "form/context_menu.h"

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

std::string StateCommandLine(const ControlState& state) { return StateCommandLine(StateSettings{.controls = state}); }

std::string StateCommandLine(const StateSettings& settings) {
  // The state text holds letters, digits, "=", "&" and "." only: safe
  // within single quotes.
  return "velmora --state '" + PrintStateText(settings) + "'";
}

std::string ContextMenuJson(Language language, Contrast contrast) {
  auto text = [language](std::string_view msgid) { return JsonString(Text(language, msgid)); };
  std::string out = "{\"entries\":[";
  for (std::size_t i = 0; i < kContextMenu.size(); ++i) {
    const MenuEntry& e = kContextMenu[i];
    if (i > 0) out += ',';
    out += "{\"id\":" + JsonString(e.id) + ",\"caption\":" + text(e.caption) +
           ",\"offer\":" + JsonString(e.offer == MenuOffer::Always ? "always" : "pageOverHttp") +
           ",\"checkable\":" + (IsCheckable(e) ? "true" : "false");
    if (IsCheckable(e)) out += std::string(",\"checked\":") + (IsChecked(e, contrast) ? "true" : "false");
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
  };
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    if (i > 0) out += ',';
    out += JsonString(texts[i].first) + ":" + text(texts[i].second);
  }
  return out + "}}";
}

}  // namespace velmora::form
