#pragma once
// The import dialog's content (import_dialog.h) as JSON, for the page's
// panel "Messung importieren …" (web/page/import_panel.js): everything the
// panel shows comes from here, in the dialog's language, so that the page
// holds no table of its own of anodes, crystals, settings or texts.
//
//   {"title", "file", "labels": {...}, "lines": [...], "columns": [...],
//    "series": [{"name", "chosen", "cells": [{"text", "source", "sourceText"}]}],
//    "anodes": [{"value", "name", "chosen"}], "crystals": [...], "xs": [...],
//    "joins": [...], "absorbers": [...], "edges": [...], "preview", "previewKey", "problem"}
//
// "source" is "file", "user" or "unknown" (where the cell's value came
// from), "sourceText" the same in words; "value" is the number the module
// takes back for the choice (an anode's 1 .. 6, a crystal's and x's
// enumerators, the series joined or -1, the absorber's atomic number or 0,
// the edge 0 for K and 1 for L3); "preview" is the preview chart's text
// alternative (the lines drawn in, with their angles), "previewKey" what its
// upright lines are, in words under it; "problem" the last
// line that refused something (a cell, "Übernehmen"), or "". Its words
// are the desktop dialog's (kImportTexts).

#include <string>
#include <string_view>

#include "form/import_dialog.h"

namespace velmora::form {

std::string ImportDialogJson(const ImportDialog& dialog, std::string_view problem);

// No dialog open (none yet, or the files were not read: the station's
// message line says why): its title and labels, no series.
std::string ImportClosedJson(Language language);

// The preview chart's text alternative: the chosen series, the anode's
// lines and the limits drawn in, with their angles.
std::string ImportPreviewDescription(const ImportDialog& dialog);

}  // namespace velmora::form
