#include "english_hyphenation.h"

#include <hyphen.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace velmora::overlay {
namespace {

// The minimum letters before and after a break, as the patterns' own header
// asks (LEFTHYPHENMIN 2, RIGHTHYPHENMIN 3).
constexpr int kLettersBefore = 2;
constexpr int kLettersAfter = 3;
constexpr int kShortestHyphenated = 5;

struct DictionaryDeleter {
  void operator()(HyphenDict* dictionary) const { hnj_hyphen_free(dictionary); }
};

// Loaded once; nullptr when the file cannot be read.
HyphenDict* Patterns() {
  static const std::unique_ptr<HyphenDict, DictionaryDeleter> patterns(hnj_hyphen_load(VELMORA_HYPHEN_EN_US));
  return patterns.get();
}

bool IsLatinLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The word with | at its permitted breaks.
QString HyphenateWord(HyphenDict* patterns, const QString& word) {
  if (word.size() < kShortestHyphenated) return word;
  // The patterns are in lower case.
  const std::string lower = word.toLower().toStdString();
  std::vector<char> hyphens(lower.size() + 5, '0');
  char** rep = nullptr;
  int* pos = nullptr;
  int* cut = nullptr;
  const int failed =
      hnj_hyphen_hyphenate3(patterns, lower.c_str(), static_cast<int>(lower.size()), hyphens.data(), nullptr, &rep,
                            &pos, &cut, kLettersBefore, kLettersAfter, kLettersBefore, kLettersAfter);
  // English patterns have no non-standard breaks (those that change letters).
  if (rep != nullptr) {
    for (std::size_t i = 0; i < lower.size(); ++i) std::free(rep[i]);
    std::free(rep);
    std::free(pos);
    std::free(cut);
  }
  if (failed != 0) return word;
  QString hyphenated;
  for (qsizetype i = 0; i < word.size(); ++i) {
    hyphenated += word[i];
    if (i + 1 < word.size() && (hyphens[static_cast<std::size_t>(i)] & 1) != 0) hyphenated += u'|';
  }
  return hyphenated;
}

}  // namespace

Result<QString> HyphenateEnglish(const QString& markup) {
  HyphenDict* patterns = Patterns();
  if (patterns == nullptr)
    return Result<QString>::Failure(std::string("cannot read the hyphenation patterns ") + VELMORA_HYPHEN_EN_US +
                                    " (Debian package hyphen-en-us)");
  QString out;
  int braces = 0;
  for (qsizetype i = 0; i < markup.size();) {
    if (!IsLatinLetter(markup[i])) {
      if (markup[i] == u'{') ++braces;
      if (markup[i] == u'}') --braces;
      out += markup[i++];
      continue;
    }
    qsizetype end = i;
    while (end < markup.size() && IsLatinLetter(markup[end])) ++end;
    const QString word = markup.mid(i, end - i);
    out += braces > 0 ? word : HyphenateWord(patterns, word);
    i = end;
  }
  return Result<QString>::Success(out);
}

}  // namespace velmora::overlay
