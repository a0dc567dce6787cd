#!/usr/bin/env python3
"""Where the info page's words may break: soft hyphens (U+00AD) written into
its texts, the German in the code (form/overlay_pages.cpp) and the English in
po/en.po, from the hyphenation patterns of Debian's hyphen-de and
hyphen-en-us read by python3-pyphen. The views justify the page's two
columns; without breaks inside the long German compounds
("Massenschwächungskoeffizienten") the word gaps would open into holes.

    hyphenate_pages.py ROOT            rewrites the texts (then run
                                       scripts/update-po.sh)
    hyphenate_pages.py ROOT --check    fails, naming the texts, where they
                                       differ from what the patterns give

Only the blocks of the info page are hyphenated (the function
InfoPageSources): running text and notes, not the words of the underlined
heading or of sub- and superscripts.
"""

import pathlib
import re
import sys

import pyphen

SOFT_HYPHEN = "\u00ad"
SOURCE = "form/overlay_pages.cpp"
CATALOGUE = "po/en.po"
# At least 2 letters before a break and 3 after it: a line that begins
# with "al." of "Anodenmaterial." reads badly. Shorter words never break.
PATTERNS = {
    "de": pyphen.Pyphen(filename="/usr/share/hyphen/hyph_de_DE.dic", left=2, right=3),
    "en": pyphen.Pyphen(filename="/usr/share/hyphen/hyph_en_US.dic", left=2, right=3),
}
SHORTEST = 6
# Words kept whole although the patterns break them: their first four
# letters alone at a line's end read as an abbreviation of their own, and
# the words are short enough to move to the next line whole.
WHOLE = {"de": set(), "en": {"spectrum", "spectra"}}

MARK = re.compile(r'\bMsg\(\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)\)')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
WORD = re.compile(r"[^\W\d_]+")
BEGIN = "std::vector<Source> InfoPageSources() {"
END = "// clang-format on"


def hyphenate(text, language):
    """The text with soft hyphens at its words' breaks; words inside {...}
    (sub- and superscripts) and #...# (the underlined heading) stay whole."""
    text = text.replace(SOFT_HYPHEN, "")
    patterns = PATTERNS[language]
    out = []
    braces = 0
    underlined = False
    position = 0
    while position < len(text):
        c = text[position]
        word = WORD.match(text, position)
        if word is None:
            braces += c == "{"
            braces -= c == "}"
            underlined ^= c == "#"
            out.append(c)
            position += 1
            continue
        w = word.group(0)
        whole = braces > 0 or underlined or len(w) < SHORTEST or w.lower() in WHOLE[language]
        out.append(w if whole else patterns.inserted(w, hyphen=SOFT_HYPHEN))
        position = word.end()
    return "".join(out)


def section(source):
    begin = source.index(BEGIN)
    return begin, source.index(END, begin)


def marks(source):
    """The info page's Msg() marks: (start, end, [literals]) in the code."""
    begin, end = section(source)
    for mark in MARK.finditer(source, begin, end):
        yield mark.start(1), mark.end(1), LITERAL.findall(mark.group(1))


def po_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def po_text(quoted):
    return quoted[1:-1].replace('\\"', '"').replace("\\\\", "\\")


def main():
    root = pathlib.Path(sys.argv[1])
    check = "--check" in sys.argv[2:]
    source_path, catalogue_path = root / SOURCE, root / CATALOGUE
    source = source_path.read_text(encoding="utf-8")
    problems = []

    # The German in the code, literal by literal: the code breaks its long
    # texts into literals between words, so each can be hyphenated alone.
    new_source = []
    last = 0
    germans = {}  # the German without soft hyphens -> with the patterns'
    for start, end, literals in marks(source):
        for literal, following in zip(literals, literals[1:]):
            if literal[-1:].isalpha() and following[:1].isalpha():
                problems.append(f"a word runs across two literals: {literal!r} {following!r}")
        hyphenated = [hyphenate(literal, "de") for literal in literals]
        german = "".join(literals)
        germans[german.replace(SOFT_HYPHEN, "")] = "".join(hyphenated)
        if check and hyphenated != literals:
            problems.append(f"{SOURCE}: not as the German patterns break it: {german.replace(SOFT_HYPHEN, '')[:60]}...")
        indent = re.match(r"\s*", source[start:end]).group(0)
        new_source.append(source[last:start])
        new_source.append(indent + ("\n" + " " * 11).join(f'"{h}"' for h in hyphenated))
        last = end
    new_source.append(source[last:])

    # The English in the catalogue, entry by entry (one line each: the
    # catalogue is written --no-wrap).
    lines = catalogue_path.read_text(encoding="utf-8").split("\n")
    found = set()
    for i, line in enumerate(lines):
        if not line.startswith("msgid \"") or i + 1 >= len(lines) or not lines[i + 1].startswith("msgstr \""):
            continue
        plain = po_text(line[len("msgid "):]).replace(SOFT_HYPHEN, "")
        if plain not in germans:
            continue
        found.add(plain)
        english = po_text(lines[i + 1][len("msgstr "):])
        want_id, want_str = po_string(germans[plain]), po_string(hyphenate(english, "en"))
        if check and (line[len("msgid "):], lines[i + 1][len("msgstr "):]) != (want_id, want_str):
            problems.append(f"{CATALOGUE}: not as the patterns break it: {english.replace(SOFT_HYPHEN, '')[:60]}...")
        lines[i], lines[i + 1] = "msgid " + want_id, "msgstr " + want_str
    for plain in sorted(set(germans) - found):
        problems.append(f"{CATALOGUE}: no translation of {plain[:60]}...")

    if check:
        for problem in problems:
            print(problem)
        return 1 if problems else 0
    source_path.write_text("".join(new_source), encoding="utf-8")
    catalogue_path.write_text("\n".join(lines), encoding="utf-8")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
