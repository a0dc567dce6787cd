#pragma once
// The text room (text/): the catalogue of every text the user reads
// (text_catalogue), the language shown and how it is chosen (language,
// language_choice), the patterns that texts are filled in by
// (text_pattern), numbers as each language writes them (number_text) and
// the CSV files' dialect (csv_dialect). It uses base/ alone.
//
// Every text the user reads, looked up in one catalogue. The German wording
// is the text's name (the msgid of the gettext files po/velmora.pot and
// po/<language>.po), so the German program shows exactly what the code
// says; the build turns each translation's PO file into a table of the
// core (tools/text_catalogue/po_table.py), which the window, the page and
// the export tool all read through Text().
//
// Msg() marks a German text for the catalogue where it is stated (a row of
// the layout table, a pattern of a message); xgettext --keyword=Msg finds
// the marks (scripts/update-po.sh), and a test fails on a German text in
// the code that is not marked.

#include <string_view>

#include "text/language.h"

namespace velmora {

// The German text itself, marked as an entry of the catalogue.
constexpr std::string_view Msg(std::string_view german) { return german; }

// A German text that a translation words differently by where it is used,
// with the name of that use (gettext's msgctxt): one German refusal of a
// value reads "--voltage accepts ..." in English for a command-line option
// and "'voltage=1': voltage accepts ..." for a state text.
struct TextInContext {
  std::string_view context;
  std::string_view german;
};

// The German text in its context, marked as an entry of the catalogue
// (xgettext --keyword=MsgIn:1c,2).
constexpr TextInContext MsgIn(std::string_view context, std::string_view german) { return {context, german}; }

// The text in the language: the msgid itself in German, its translation
// otherwise (the German text where the catalogue has none, which a test
// rules out).
std::string_view Text(Language language, std::string_view msgid);
std::string_view Text(Language language, TextInContext text);

// Whether the catalogue of the language holds a translation of the msgid.
bool IsTranslated(Language language, std::string_view msgid);

}  // namespace velmora
