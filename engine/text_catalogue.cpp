#include "engine/text_catalogue.h"

#include <algorithm>
#include <iterator>

namespace velmora {
namespace {

struct Entry {
  std::string_view msgid;
  std::string_view msgstr;
};

// po/en.po, sorted by msgid (bytewise), as the build generated it.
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

bool IsTranslated(Language language, std::string_view msgid) {
  return language == Language::German || Find(msgid) != nullptr;
}

}  // namespace velmora
