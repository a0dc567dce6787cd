#!/usr/bin/env python3
"""Runs the native and the WebAssembly build of velmora-state-digests for one
anode and compares their lines: those of the program's sample of states, or
with --every K of every K-th state (1: all of them). For the first differing
states it fetches the full data from both builds and tells which CSV cells
and which pixels of which diagrams differ. With --scans it compares the
counting scans of the scan sample instead, and for the first differing scans
the lines of their measurement records. With --evaluations it compares the
result texts of the evaluation sample (measurement records evaluated as
velmora-export --evaluate does) line by line. With --ratios it compares the
pictures drawn for device pixel ratios above 1 (the diagrams and the charts
whose letters, arrowheads and marks the embedded fonts' rasteriser draws),
and for the first differing ones tells which pixels differ. Exits 1 when any
state, scan, line or picture differs, 2 when a build cannot run (or,
natively, finds its sample of states short of a control's value)."""
import argparse
import subprocess
import sys
from pathlib import Path

DETAILED_STATES = 2   # states whose full data is fetched and compared
LISTED_STATES = 10    # differing states listed by name
LISTED_CELLS = 10     # differing CSV cells or pixels listed per state


def run(command):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({result.returncode}): {result.stderr.strip()}")
    return result.stdout


def parse_lines(text):
    """index -> (state, values digest, csv digest or "csv=-", diagrams digest)"""
    states = {}
    for line in text.splitlines():
        fields = line.split(" ")
        states[int(fields[0])] = (" ".join(fields[1:-3]), fields[-3], fields[-2], fields[-1])
    return states


def parse_full(text):
    """(CSV lines, [diagram header lines], hex rows of the diagram asked for)"""
    csv, headers, rows = [], [], []
    for line in text.splitlines()[1:]:
        if line.startswith("diagram "):
            headers.append(line)
        elif headers:
            rows.append(line)
        else:
            csv.append(line)
    return csv, headers, rows


def describe_csv(native, wasm):
    notes = []
    if len(native) != len(wasm):
        notes.append(f"    CSV: {len(native) - 1} rows natively, {len(wasm) - 1} in WebAssembly")
    header = native[0].split(",")
    differing_rows = 0
    for native_row, wasm_row in zip(native[1:], wasm[1:]):
        if native_row == wasm_row:
            continue
        differing_rows += 1
        for column, (a, b) in enumerate(zip(native_row.split(","), wasm_row.split(","))):
            if a != b and len(notes) < LISTED_CELLS:
                name = header[column] if column < len(header) else f"column {column}"
                notes.append(f"    CSV step {native_row.split(',')[0]}, {name}: native {a}, WebAssembly {b}")
    if differing_rows:
        notes.insert(0, f"    CSV: {differing_rows} rows differ")
    return notes


def describe_diagrams(native_command, wasm_command, state, native_headers, wasm_headers):
    notes = []
    for k, (a, b) in enumerate(zip(native_headers, wasm_headers)):
        if a == b:
            continue
        rows = [parse_full(run(command + ["--state", str(state), "--rows", str(k)]))[2]
                for command in (native_command, wasm_command)]
        pixels = []
        for y, (native_row, wasm_row) in enumerate(zip(*rows)):
            for x in range(len(native_row) // 6):
                pa, pb = native_row[6 * x:6 * x + 6], wasm_row[6 * x:6 * x + 6]
                if pa != pb:
                    pixels.append(f"({x}, {y}) native #{pa} WebAssembly #{pb}")
        setting = " ".join(a.split(" ")[1:-1])
        notes.append(f"    diagram {setting}: {len(pixels)} pixels differ, first " + "; ".join(pixels[:LISTED_CELLS]))
    return notes


def run_both(native_command, wasm_command, arguments):
    """The outputs of both builds, run at once (the comparison waits for the
    slower one anyway); None when one fails."""
    procs = [subprocess.Popen(c + arguments, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
             for c in (native_command, wasm_command)]
    outputs = []
    for command, proc in zip((native_command, wasm_command), procs):
        out, err = proc.communicate()
        if proc.returncode != 0:
            print(f"{' '.join(command)} failed ({proc.returncode}): {err.strip()}")
            return None
        outputs.append(out)
    return outputs


def compare_scans(native_command, wasm_command):
    outputs = run_both(native_command, wasm_command, ["--scans"])
    if outputs is None:
        return 2
    native, wasm = (o.splitlines() for o in outputs)
    if len(native) != len(wasm):
        print(f"the builds list different scans: {len(native)} natively, {len(wasm)} in WebAssembly")
        return 1
    differing = [i for i, (a, b) in enumerate(zip(native, wasm)) if a != b]
    print(f"{len(native)} scans, {len(differing)} differ")
    for i in differing[:LISTED_STATES]:
        print(f"  {native[i]}\n  {wasm[i]} (WebAssembly)")
        if differing.index(i) < DETAILED_STATES:
            records = [run(command + ["--scan", str(i)]).splitlines() for command in (native_command, wasm_command)]
            lines = [n for n, (a, b) in enumerate(zip(*records)) if a != b]
            if len(records[0]) != len(records[1]):
                print(f"    record: {len(records[0])} lines natively, {len(records[1])} in WebAssembly")
            for n in lines[:LISTED_CELLS]:
                print(f"    record line {n + 1}: native {records[0][n]!r}, WebAssembly {records[1][n]!r}")
    return 1 if differing else 0


def compare_evaluations(native_command, wasm_command):
    outputs = run_both(native_command, wasm_command, ["--evaluations"])
    if outputs is None:
        return 2
    native, wasm = (o.splitlines() for o in outputs)
    differing = [i for i, (a, b) in enumerate(zip(native, wasm)) if a != b]
    print(f"{len(native)} evaluation lines natively, {len(wasm)} in WebAssembly, {len(differing)} differ")
    for i in differing[:LISTED_STATES]:
        print(f"  native:      {native[i]}\n  WebAssembly: {wasm[i]}")
    return 1 if differing or len(native) != len(wasm) else 0


def compare_ratio_pictures(native_command, wasm_command):
    outputs = run_both(native_command, wasm_command, ["--ratios"])
    if outputs is None:
        return 2
    native, wasm = (o.splitlines() for o in outputs)
    if len(native) != len(wasm):
        print(f"the builds draw different pictures: {len(native)} natively, {len(wasm)} in WebAssembly")
        return 1
    differing = [i for i, (a, b) in enumerate(zip(native, wasm)) if a != b]
    print(f"{len(native)} pictures drawn for a device pixel ratio, {len(differing)} differ")
    for i in differing[:LISTED_STATES]:
        print(f"  {native[i]}\n  {wasm[i]} (WebAssembly)")
        if differing.index(i) < DETAILED_STATES:
            width = int(native[i].split(" ")[-2].split("x")[0])
            rows = [run(command + ["--ratio-rows", str(i)]).splitlines() for command in (native_command, wasm_command)]
            pixels = []
            for y, (native_row, wasm_row) in enumerate(zip(*rows)):
                for x in range(width):
                    pa, pb = native_row[6 * x:6 * x + 6], wasm_row[6 * x:6 * x + 6]
                    if pa != pb:
                        pixels.append(f"({x}, {y}) native #{pa} WebAssembly #{pb}")
            print(f"    {len(pixels)} pixels differ, first " + "; ".join(pixels[:LISTED_CELLS]))
    return 1 if differing else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--anode")
    parser.add_argument("--every", help="compare every K-th state instead of the program's sample")
    parser.add_argument("--scans", action="store_true")
    parser.add_argument("--evaluations", action="store_true")
    parser.add_argument("--ratios", action="store_true")
    parser.add_argument("--native", required=True)
    parser.add_argument("--wasm", required=True)
    parser.add_argument("--node", required=True)
    args = parser.parse_args()
    if not Path(args.wasm).is_file():
        print(f"{args.wasm} is missing: run scripts/build-web.sh first")
        return 2
    if [args.anode is not None, args.scans, args.evaluations, args.ratios].count(True) != 1:
        parser.error("give one of --anode, --scans, --evaluations and --ratios")

    native_command = [args.native]
    wasm_command = [args.node, args.wasm]
    if args.scans:
        return compare_scans(native_command, wasm_command)
    if args.evaluations:
        return compare_evaluations(native_command, wasm_command)
    if args.ratios:
        return compare_ratio_pictures(native_command, wasm_command)
    every = ["--every", args.every] if args.every else []
    outputs = run_both(native_command, wasm_command, ["--anode", args.anode, *every])
    if outputs is None:
        return 2
    native, wasm = (parse_lines(o) for o in outputs)

    if native.keys() != wasm.keys():
        print(f"the builds list different states: {len(native)} natively, {len(wasm)} in WebAssembly")
        return 1
    differing = [i for i in sorted(native) if native[i] != wasm[i]]
    print(f"anode {args.anode}: {len(native)} states, {len(differing)} differ "
          f"({sum(native[i][1] != wasm[i][1] for i in differing)} in the numbers, "
          f"{sum(native[i][2] != wasm[i][2] for i in differing)} in the CSV text of "
          f"{sum(not native[i][2].endswith('-') for i in native)} states written as text, "
          f"{sum(native[i][3] != wasm[i][3] for i in differing)} in the diagrams)")
    for i in differing[:LISTED_STATES]:
        state, values_native, csv_native, diagrams_native = native[i]
        _, values_wasm, csv_wasm, diagrams_wasm = wasm[i]
        parts = [p for p, a, b in (("numbers", values_native, values_wasm), ("CSV", csv_native, csv_wasm),
                                   ("diagrams", diagrams_native, diagrams_wasm)) if a != b]
        print(f"  state {i} ({state}): {' and '.join(parts)} differ")
        if differing.index(i) < DETAILED_STATES:
            csv_n, headers_n, _ = parse_full(run(native_command + ["--state", str(i)]))
            csv_w, headers_w, _ = parse_full(run(wasm_command + ["--state", str(i)]))
            for note in describe_csv(csv_n, csv_w) + describe_diagrams(native_command, wasm_command, i,
                                                                       headers_n, headers_w):
                print(note)
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
