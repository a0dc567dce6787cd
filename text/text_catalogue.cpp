#include "text/text_catalogue.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace velmora {
namespace {

constexpr char kContextSeparator = '\x04';

struct Entry {
  std::string_view msgid;
  std::string_view msgstr;
};

// po/en.po, sorted by msgid (bytewise), as the build generated it; an entry
// with a context under its context, kContextSeparator and its msgid.
constexpr Entry kEnglish[] = {
#include "text_catalogue_en.inc"
};

static_assert(std::is_sorted(std::begin(kEnglish), std::end(kEnglish),
                             [](const Entry& a, const Entry& b) { return a.msgid < b.msgid; }),
              "the generated table is sorted for the binary search");

const Entry* Find(std::string_view msgid) {
  const auto* found = std::lower_bound(std::begin(kEnglish), std::end(kEnglish), msgid,
                                       [](const Entry& entry, std::string_view key) { return entry.msgid < key; });
  return found != std::end(kEnglish) && found->msgid == msgid ? found : nullptr;
}

}  // namespace

std::string_view Text(Language language, std::string_view msgid) {
  if (language == Language::German) return msgid;
  const Entry* entry = Find(msgid);
  return entry != nullptr ? entry->msgstr : msgid;
}

std::string_view Text(Language language, TextInContext text) {
  if (language == Language::German) return text.german;
  std::string key(text.context);
  key += kContextSeparator;
  key += text.german;
  const Entry* entry = Find(key);
  return entry != nullptr ? entry->msgstr : text.german;
}

bool IsTranslated(Language language, std::string_view msgid) {
  return language == Language::German || Find(msgid) != nullptr;
}

}  // namespace velmora
