#pragma once
// What the page's JavaScript reads of the station besides the layout: a
// list box's lines and the session's stored files, as JSON. Texts are
// UTF-8 with JSON's escapes.

#include <string>
#include <string_view>
#include <vector>

#include "form/control_value.h"
#include "form/scan_session.h"

namespace velmora::form {

// A JSON string literal of the text.
std::string JsonText(std::string_view text);

// {"selected": n, "lines": [{"text", "checked", "swatch"}, ...]}
std::string ListItemsJson(const ControlValue& list);

// [{"name", "text"}, ...]
std::string StoredFilesJson(const std::vector<StoredFile>& files);

}  // namespace velmora::form
