"""Reads a gettext PO (or POT) file: its entries with msgid, msgstr, flags.

Only what this project's catalogue uses: single messages (no plural forms),
each with or without a context (msgctxt: one German text that a translation
words differently by where it is used), strings continued over several
lines, the escapes \\" \\\\ \\n and \\t, flags in "#," comments. The header
entry (empty msgid) is skipped.
"""

import re

_ESCAPES = {'"': '"', "\\": "\\", "n": "\n", "t": "\t"}


def _unquote(text, where):
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise ValueError(f"{where}: expected a quoted string, found {text!r}")
    out, i, body = [], 0, text[1:-1]
    while i < len(body):
        c = body[i]
        if c == "\\":
            if i + 1 >= len(body) or body[i + 1] not in _ESCAPES:
                raise ValueError(f"{where}: unknown escape in {text!r}")
            out.append(_ESCAPES[body[i + 1]])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


# Between a context and its msgid in an entry's key, as gettext's compiled
# catalogues join them.
CONTEXT_SEPARATOR = "\x04"


class Entry:
    def __init__(self, msgid, msgstr, flags, line, msgctxt=None):
        self.msgid, self.msgstr, self.flags, self.line, self.msgctxt = msgid, msgstr, flags, line, msgctxt

    @property
    def key(self):
        """What the entry is looked up by: the msgid, after its context if it has one."""
        return self.msgid if self.msgctxt is None else self.msgctxt + CONTEXT_SEPARATOR + self.msgid

    @property
    def fuzzy(self):
        return "fuzzy" in self.flags


def read(path):
    """The entries of the file in order, without the header."""
    entries, flags, field, values, start = [], set(), None, {}, 0

    def finish():
        nonlocal flags, field, values
        if "msgid" in values and values["msgid"] != "":
            entries.append(Entry(values["msgid"], values.get("msgstr", ""), flags, start, values.get("msgctxt")))
        flags, field, values = set(), None, {}

    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            where = f"{path}:{number}"
            if not line:
                if values:
                    finish()
                continue
            if line.startswith("#,"):
                if "msgstr" in values:
                    finish()
                flags |= {flag.strip() for flag in line[2:].split(",")}
            elif line.startswith("#"):
                if "msgstr" in values:
                    finish()
            elif m := re.match(r"(msgctxt|msgid|msgstr)\s+(\".*\")$", line):
                if m.group(1) == "msgctxt" or (m.group(1) == "msgid" and "msgctxt" not in values):
                    if values:
                        finish()
                    start = number
                field = m.group(1)
                values[field] = _unquote(m.group(2), where)
            elif line.startswith('"'):
                if field is None:
                    raise ValueError(f"{where}: a string without msgid or msgstr")
                values[field] += _unquote(line, where)
            else:
                raise ValueError(f"{where}: not understood: {line!r}")
    if values:
        finish()
    return entries
