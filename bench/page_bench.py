#!/usr/bin/env python3
"""Benchmarks of the web page velmora.html in headless Chromium, run by hand
(not in CI) after scripts/build-web.sh and a native build of velmora-bench
(cmake --build build --target velmora-bench):

  /usr/bin/python3 bench/page_bench.py [--ratio R] [--only first|drag]

--ratio R runs Chromium at that device scale factor (1 by default: a
screen of 1 device pixel a layout pixel; 2 a tablet's, 1.5 a laptop at
150 %), where the page draws its diagram for that ratio.

Each at full speed and with the CPU slowed four times (DevTools' CPU
throttling, Emulation.setCPUThrottlingRate), the pace of a weak school
laptop:
- the page opened from disk in a fresh browser to its first diagram
  (performance.now() from the navigation's start to the first
  presentDiagram), with the moments in between: the page's script starts,
  the module is ready, the controls are built and show their state (then
  the window is activated, which draws the first diagram);
- the voltage thumb (ScrollBar1) dragged by a 60 Hz pointer: one move every
  16.7 ms, each sent once the page has taken the one before; per move the
  time from the input event to the canvas written, and the diagrams shown
  per second.
Also one recompute of the start state in WebAssembly against the native
velmora-bench BM_Recompute/start_state, and the size of velmora.html.
"""

import argparse
import json
import pathlib
import statistics
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "browser"))
import browser_support as support  # noqa: E402

ROOT = support.ROOT
# The device scale factor of every browser (--ratio).
RATIO = 1


def new_browser():
    return support.Browser(flags=(f"--force-device-scale-factor={RATIO}",))


PHASES_JS = """
const p = velmoraPage;
return {script: p.startedAt, module: p.moduleReadyAt, built: p.builtAt, first: p.firstDiagramAt};
"""
PHASES = ("script", "module", "built", "first")


def first_diagram(throttle, runs=5):
    """The moments of opening, medians over fresh browsers, in ms."""
    seen = []
    for _ in range(runs):
        with new_browser() as browser:
            browser.driver.get("about:blank")
            browser.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": throttle})
            browser.open()
            seen.append(browser.js(PHASES_JS))
    return {phase: statistics.median(moments[phase] for moments in seen) for phase in PHASES}, \
        [moments["first"] for moments in seen]


RECOMPUTE_JS = """
const m = velmoraPage.module, bar = velmoraPage.byName.get('ScrollBar1').id;
const times = [];
for (let i = 0; i < arguments[0]; ++i) {
  m._velmora_set_position(bar, 351);
  const t = performance.now();
  m._velmora_set_position(bar, 350);   // back to the start state
  times.push(performance.now() - t - velmoraPage.lastPresentMs);
}
times.sort((a, b) => a - b);
return [times[times.length >> 1], velmoraPage.lastPresentMs];
"""


def wasm_recompute():
    with new_browser() as browser:
        browser.open()
        browser.js(RECOMPUTE_JS, 5)  # warm up
        return browser.js(RECOMPUTE_JS, 40)


def native_recompute():
    bench = ROOT / "build" / "velmora-bench"
    if not bench.exists():
        return None
    out = subprocess.run([str(bench), "--benchmark_filter=BM_Recompute/start_state$", "--benchmark_format=json"],
                         check=True, capture_output=True, text=True).stdout
    run = json.loads(out)["benchmarks"][0]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[run["time_unit"]]
    return run["real_time"] * scale


DRAG_SETUP_JS = """
window.dragTimes = [];
const thumb = document.querySelector('#ScrollBar1 .thumb');
// Bubbling up after the thumb's own listener, for the event of a move that
// wrote the canvas (pointerrawupdate or pointermove, whichever the page took).
let shown = velmoraPage.presentations;
for (const type of ['pointerrawupdate', 'pointermove']) {
  document.addEventListener(type, (e) => {
    if (e.target !== thumb || velmoraPage.presentations === shown) return;
    shown = velmoraPage.presentations;
    dragTimes.push({event: e.timeStamp, written: performance.now()});
  });
}
const r = thumb.getBoundingClientRect();
return [r.left + r.width / 2, r.top + r.height / 2];
"""
MOVE_INTERVAL_S = 1 / 60


def drag(throttle, moves=90):
    """A 60 Hz pointer drags the voltage thumb; returns the time from each
    input event to its canvas written (ms), the diagrams shown per second,
    and the final position."""
    with new_browser() as browser:
        browser.open()
        cdp = browser.driver.execute_cdp_cmd
        x, y = browser.js(DRAG_SETUP_JS)
        cdp("Emulation.setCPUThrottlingRate", {"rate": throttle})
        try:
            mouse = {"x": x, "y": y, "button": "left", "clickCount": 1}
            cdp("Input.dispatchMouseEvent", {"type": "mousePressed", **mouse})
            count = browser.presentations()
            start = time.monotonic()
            for step in range(1, moves + 1):
                # The next tick of the pointer, or later where the page has
                # not yet taken the move before (the command returns once the
                # page has handled the event).
                delay = start + step * MOVE_INTERVAL_S - time.monotonic()
                if delay > 0:
                    time.sleep(delay)
                cdp("Input.dispatchMouseEvent", {"type": "mouseMoved", **mouse, "x": x + step, "buttons": 1})
            cdp("Input.dispatchMouseEvent", {"type": "mouseReleased", **mouse, "x": x + moves})
        finally:
            cdp("Emulation.setCPUThrottlingRate", {"rate": 1})
        times = browser.js("return dragTimes;")
        shown = browser.presentations() - count
        position = browser.position("ScrollBar1")
    latency = [t["written"] - t["event"] for t in times]
    seconds = (times[-1]["written"] - times[0]["event"]) / 1000
    return latency, shown / seconds, position


def percentile(values, fraction):
    return sorted(values)[min(len(values) - 1, int(len(values) * fraction))]


def describe(values):
    return (f"median {statistics.median(values):.1f} ms, 90th percentile {percentile(values, 0.9):.1f} ms, "
            f"max {max(values):.1f} ms")


def main():
    global RATIO
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--ratio", type=float, default=1, help="the device scale factor of the browsers")
    parser.add_argument("--only", choices=("first", "drag"), help="only the first diagram, or only the drag")
    options = parser.parse_args()
    RATIO = options.ratio
    page = support.page_path()
    print(f"velmora.html: {page.stat().st_size / 1e6:.2f} MB ({page.stat().st_size} bytes); device pixel ratio {RATIO:g}")
    for throttle in (1, 4) if options.only != "drag" else ():
        phases, firsts = first_diagram(throttle)
        print(f"CPU slowed {throttle}x, opened from disk in a fresh browser: first diagram after "
              f"{phases['first']:.0f} ms (median; runs " + ", ".join(f"{t:.0f}" for t in firsts) + "); script starts "
              f"{phases['script']:.0f}, module ready {phases['module']:.0f}, controls built {phases['built']:.0f} ms")
    if options.only == "first":
        return
    wasm, present = wasm_recompute()
    native = native_recompute()
    print(f"recompute of the start state, wasm: {wasm:.2f} ms (median of 40; presenting the "
          f"canvas another {present:.2f} ms)")
    if native is not None:
        print(f"recompute of the start state, native BM_Recompute/start_state: {native:.2f} ms; "
              f"wasm / native = {wasm / native:.1f}")
    for throttle in (1, 4):
        latency, rate, final = drag(throttle)
        print(f"voltage thumb dragged by a 60 Hz pointer, CPU slowed {throttle}x: {len(latency)} moves (to {final}); "
              f"input event to canvas written {describe(latency)}; {rate:.1f} diagrams per second")


if __name__ == "__main__":
    main()
