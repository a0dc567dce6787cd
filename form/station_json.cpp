/*
 * Builds the JSON of a list box and of the stored files by appending to a string, with each text
 * passing through JsonText for its quotes and escapes.
 */
#include "form/station_json.h"

#include <cstdio>

namespace velmora::form {

std::string JsonText(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;  // UTF-8 passes through
        }
    }
  }
  return out + "\"";
}

std::string ListItemsJson(const ControlValue& list) {
  std::string out = "{\"selected\":" + std::to_string(list.position) + ",\"lines\":[";
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const ListItem& item = list.items[i];
    if (i > 0) out += ',';
    out += "{\"text\":" + JsonText(item.text) + ",\"checked\":" + (item.checked ? "true" : "false") +
           ",\"swatch\":" + std::to_string(item.swatch) + "}";
  }
  return out + "]}";
}

std::string StoredFilesJson(const std::vector<StoredFile>& files) {
  std::string out = "[";
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i > 0) out += ',';
    out += "{\"name\":" + JsonText(files[i].name) + ",\"text\":" + JsonText(files[i].text) + "}";
  }
  return out + "]";
}

}  // namespace velmora::form
