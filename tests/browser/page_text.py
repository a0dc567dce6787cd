"""The info page and the data table as the page sets them (HTML from the
core's blocks, web/page/controls.js), checked alike in every engine: what
the catalogue says they read, and that all of it lies inside the picture's
rectangle with nothing clipped."""

import re

import browser_support as support

SOFT_HYPHEN = "\u00ad"

# Per overlay, in one call: the rectangle, every element that is clipped
# (the page and its columns, which hide what overflows them, and the
# table's cells, whose content is wider or taller than the box), every one
# that reaches out of the rectangle, and the texts by element.
MEASURE_JS = """
const sheet = document.getElementById(arguments[0]);
const box = sheet.getBoundingClientRect();
const parts = [sheet, ...sheet.querySelectorAll('.column, th, td')];
const describe = (e) => e.tagName.toLowerCase() + ': ' + e.textContent.slice(0, 40);
const clipped = parts.filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
  .map(describe);
const outside = [...sheet.querySelectorAll('*')].filter((e) => {
  const r = e.getBoundingClientRect();
  if (r.width === 0 && r.height === 0) return false;
  if (e.classList.contains('reader-only')) return false;
  return r.left < box.left - 0.5 || r.top < box.top - 0.5 || r.right > box.right + 0.5 || r.bottom > box.bottom + 0.5;
}).map(describe);
const texts = (selector) => [...sheet.querySelectorAll(selector)].map((e) => e.textContent);
return {width: box.width, height: box.height, clipped: clipped, outside: outside,
        h1: texts('h1'), h2: texts('h2'), paragraphs: texts('p:not(.formula), li'), formulas: texts('p.formula'),
        columnHeaders: texts('th[scope=col]'), rowHeaders: texts('th[scope=row]'), cells: texts('td'),
        tables: sheet.querySelectorAll('table').length};
"""

# The rectangles of the pictures the pages replace (form/layout.h).
RECTANGLES = {"Image2": (965, 700), "Image5": (661, 687)}

# Cells of the data table as the German page printed them, spellings kept,
# and as the English one writes them.
DATA_CELLS = {
    "de": {"row": ["Eisen (Fe)", "Kupfer (Cu)", "Wolfram (W)", "Beryllium", "Gadolinium"],
           "cell": ["7,058 KeV", "8,905 KeV", "50,3keV", "22,163 keV", "59,318 keV", "8,33 keV", "18 keV", "-"],
           "column": ["Anodenmaterial", "Kα", "Lβ2", "Filter", "K-Kante", "L3-Kante"]},
    "en": {"row": ["Iron (Fe)", "Copper (Cu)", "Tungsten (W)", "Beryllium", "Gadolinium"],
           "cell": ["7.058 keV", "8.905 keV", "50.3 keV", "22.163 keV", "59.318 keV", "8.33 keV", "18 keV", "-"],
           "column": ["Anode material", "Kα", "Lβ2", "Filter", "K edge", "L3 edge"]},
}
HEADINGS = {"de": (["Velmora"], ["Anmerkungen:"]), "en": (["Velmora"], ["Notes:"])}


def plain(markup):
    """A catalogue text as a reader reads it: without the markup's marks."""
    text = re.sub(r"[_^]\{([^}]*)\}", r"\1", markup).replace("*", "").replace("#", "").replace("~", "\u00a0")
    return text.replace(SOFT_HYPHEN, "")


def catalogue_paragraphs(language):
    """The info page's running texts as the catalogue holds them: the
    entries the hyphenation generator gave soft hyphens, German from the
    msgids, English from po/en.po."""
    lines = (support.ROOT / "po" / "en.po").read_text(encoding="utf-8").split("\n")
    found = set()
    for line, following in zip(lines, lines[1:]):
        if line.startswith('msgid "') and SOFT_HYPHEN in line and following.startswith('msgstr "'):
            text = line if language == "de" else following
            found.add(plain(text[text.index('"') + 1:-1].replace('\\"', '"')))
    return found


def check(test, measure, picture, language):
    """Asserts what the page shows in `picture` ("Image2", "Image5") in the
    language, from `measure` (MEASURE_JS's result)."""
    where = f"{picture}, {language}"
    test.assertEqual((measure["width"], measure["height"]), RECTANGLES[picture], where)
    test.assertEqual(measure["clipped"], [], f"{where}: clipped")
    test.assertEqual(measure["outside"], [], f"{where}: out of the rectangle")
    strip = lambda texts: [t.replace(SOFT_HYPHEN, "") for t in texts]
    if picture == "Image2":
        test.assertEqual((measure["h1"], measure["h2"]), HEADINGS[language], where)
        test.assertEqual(set(strip(measure["paragraphs"])), catalogue_paragraphs(language), where)
        test.assertEqual(len(measure["formulas"]), 2, where)
    else:
        cells = DATA_CELLS[language]
        test.assertEqual(measure["tables"], 2, where)
        for kind, key in (("row", "rowHeaders"), ("cell", "cells"), ("column", "columnHeaders")):
            for text in cells[kind]:
                test.assertIn(text, measure[key], f"{where}: {kind}")
        test.assertEqual(len(measure["rowHeaders"]), 6 + 9, where)
        test.assertEqual(len(measure["columnHeaders"]), 6 + 5, where)
