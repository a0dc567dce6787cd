#!/usr/bin/env python3
"""Checks the code's rooms (rooms.txt) against the code and the README.

  rooms_check.py includes ROOT
      fails, naming the file and line, on an `#include "room/..."` in a
      room's code that rooms.txt does not allow that room
  rooms_check.py readme ROOT
      fails on a folder of the tree that the README's "Where things are"
      does not name, on a folder named there that does not exist, and on a
      room whose "May include" cell says other than rooms.txt
"""

import os
import re
import subprocess
import sys

CODE_ENDINGS = (".h", ".cpp", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([A-Za-z0-9_.-]+)/')


def read_rooms(root):
    """{room: (kind, [rooms it may include])} in the file's order."""
    rooms = {}
    with open(os.path.join(root, "rooms.txt"), encoding="utf-8") as f:
        for line in f:
            if not re.match(r"[a-z]", line):
                continue
            room, kind, *uses = line.split()
            rooms[room] = (kind, [u for u in uses if u != "-"])
    for room, (_, uses) in rooms.items():
        unknown = [u for u in uses if u not in rooms]
        if unknown:
            sys.exit(f"rooms.txt: {room} may include {', '.join(unknown)}, which is no room")
    return rooms


def include_problems(root, rooms):
    problems = []
    for room, (_, uses) in rooms.items():
        folder = os.path.join(root, room)
        if not os.path.isdir(folder):
            problems.append(f"rooms.txt names {room}/, which does not exist")
            continue
        for directory, subfolders, files in os.walk(folder):
            subfolders.sort()
            for file in sorted(files):
                if not file.endswith(CODE_ENDINGS):
                    continue
                path = os.path.join(directory, file)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m or m.group(1) not in rooms or m.group(1) == room or m.group(1) in uses:
                            continue
                        allowed = ", ".join(uses) or "nothing of the other rooms"
                        problems.append(f"{os.path.relpath(path, root)}:{number}: {line.strip()}: "
                                        f"{room}/ may include {allowed}")
    return problems


def tree_folders(root):
    """The folders at the top of the tree that hold files git tracks, or all there are outside git."""
    try:
        listed = subprocess.run(["git", "-C", root, "ls-files"], capture_output=True, text=True, check=True).stdout
        return sorted({path.split("/")[0] for path in listed.splitlines() if "/" in path})
    except (OSError, subprocess.CalledProcessError):
        return sorted(name for name in os.listdir(root) if os.path.isdir(os.path.join(root, name)) and name != ".git")


def readme_table(root):
    """{folder: "May include" cell} of the README's "Where things are"."""
    rows = {}
    in_section = False
    with open(os.path.join(root, "README.md"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                in_section = line.strip() == "## Where things are"
            m = re.match(r"\|\s*`([^`]+)/`\s*\|.*\|([^|]*)\|\s*$", line) if in_section else None
            if m:
                rows[m.group(1)] = m.group(2).strip()
    return rows


def uses_in_cell(cell, rooms):
    """The rooms a "May include" cell names; "every room" stands for the core's and the views'."""
    if cell == "nothing":
        return set()
    uses = set(re.findall(r"`([^`]+)`", cell))
    if "every room" in cell:
        uses |= {room for room, (kind, _) in rooms.items() if kind in ("core", "view")}
    return uses


def readme_problems(root, rooms):
    table = readme_table(root)
    if not table:
        return ['README.md: no table of folders under "## Where things are"']
    problems = [f'README.md: "Where things are" does not name {folder}/' for folder in tree_folders(root)
                if folder not in table]
    problems += [f'README.md: "Where things are" names {folder}/, which does not exist' for folder in table
                 if not os.path.isdir(os.path.join(root, folder))]
    for room, (_, uses) in rooms.items():
        if room in table:
            said = uses_in_cell(table[room], rooms)
            if said != set(uses):
                problems.append(f'README.md: "Where things are" says {room}/ may include '
                                f'{", ".join(sorted(said)) or "nothing"}; rooms.txt says '
                                f'{", ".join(sorted(uses)) or "nothing"}')
    return problems


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("includes", "readme"):
        sys.exit(__doc__)
    root = sys.argv[2]
    rooms = read_rooms(root)
    problems = (include_problems if sys.argv[1] == "includes" else readme_problems)(root, rooms)
    for problem in problems:
        print(problem)
    if problems:
        sys.exit(1)
    print(f"{len(rooms)} rooms, 0 problems")


if __name__ == "__main__":
    main()
