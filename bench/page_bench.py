#!/usr/bin/env python3
"""Benchmarks of the web page velmora.html in headless Chromium, run by hand
(not in CI) after scripts/build-web.sh and a native build of velmora-bench:

  /usr/bin/python3 bench/page_bench.py

- the page opened from disk to its first diagram (performance.now() from
  the navigation's start to the first presentDiagram), in a fresh browser
  and on reloads;
- one recompute of the start state in WebAssembly against the native
  velmora-bench BM_Recompute/start_state;
- the voltage thumb (ScrollBar1) dragged: per position, the time from the
  input event to the canvas updated and to the next frame, at full speed
  and with the CPU slowed four times (DevTools' CPU throttling);
- the size of velmora.html.
"""

import json
import pathlib
import statistics
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "browser"))
import browser_support as support  # noqa: E402

ROOT = support.ROOT


def first_diagram():
    fresh = []
    for _ in range(3):
        with support.Browser() as browser:
            browser.open()
            fresh.append(browser.js("return velmoraPage.firstDiagramAt;"))
    reloads = []
    with support.Browser() as browser:
        for _ in range(6):
            browser.open()
            reloads.append(browser.js("return velmoraPage.firstDiagramAt;"))
    return fresh, reloads[1:]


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
    with support.Browser() as browser:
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
let handlerStart = 0;
// Capturing, before the thumb's own listener: the page starts on the move.
document.addEventListener('pointermove', (e) => { handlerStart = performance.now(); }, true);
document.addEventListener('pointermove', (e) => {
  // Bubbling up after the thumb's own listener: the canvas is updated by now.
  if (e.target !== thumb) return;
  const now = performance.now();
  const entry = {present: now - e.timeStamp, work: now - handlerStart, frame: null};
  dragTimes.push(entry);
  requestAnimationFrame(() => { entry.frame = performance.now() - e.timeStamp; });
});
const r = thumb.getBoundingClientRect();
return [r.left + r.width / 2, r.top + r.height / 2];
"""


def drag(throttle):
    with support.Browser() as browser:
        browser.open()
        cdp = browser.driver.execute_cdp_cmd
        x, y = browser.js(DRAG_SETUP_JS)
        cdp("Emulation.setCPUThrottlingRate", {"rate": throttle})
        try:
            mouse = {"x": x, "y": y, "button": "left", "clickCount": 1}
            cdp("Input.dispatchMouseEvent", {"type": "mousePressed", **mouse})
            for step in range(1, 81):
                cdp("Input.dispatchMouseEvent", {"type": "mouseMoved", **mouse, "x": x + step, "buttons": 1})
            cdp("Input.dispatchMouseEvent", {"type": "mouseReleased", **mouse, "x": x + 80})
            browser.wait_for("dragTimes.length > 0 && dragTimes.every(e => e.frame !== null)")
        finally:
            cdp("Emulation.setCPUThrottlingRate", {"rate": 1})
        times = browser.js("return dragTimes;")
        positions = browser.position("ScrollBar1")
    return times, positions


def describe(values):
    return (f"median {statistics.median(values):.1f} ms, 90th percentile "
            f"{sorted(values)[int(len(values) * 0.9)]:.1f} ms, max {max(values):.1f} ms")


def main():
    page = support.page_path()
    print(f"velmora.html: {page.stat().st_size / 1e6:.2f} MB ({page.stat().st_size} bytes)")
    fresh, reloads = first_diagram()
    print("first diagram from disk, fresh browser: " + ", ".join(f"{t:.0f}" for t in fresh) + " ms")
    print("first diagram from disk, reloads:       " + ", ".join(f"{t:.0f}" for t in reloads) + " ms")
    wasm, present = wasm_recompute()
    native = native_recompute()
    print(f"recompute of the start state, wasm: {wasm:.2f} ms (median of 40; presenting the "
          f"canvas another {present:.2f} ms)")
    if native is not None:
        print(f"recompute of the start state, native BM_Recompute/start_state: {native:.2f} ms; "
              f"wasm / native = {wasm / native:.1f}")
    for throttle in (1, 4):
        times, final = drag(throttle)
        # The test sends the moves as fast as it can, so later ones wait in
        # the browser's queue behind the sweeps of earlier ones; the page's
        # own work per position is the time from its handler's start.
        print(f"voltage thumb dragged, CPU slowed {throttle}x: {len(times)} positions (to {final}); page's work "
              f"per position {describe([t['work'] for t in times])}; input event to canvas updated "
              f"{describe([t['present'] for t in times])}; to the next frame "
              f"{describe([t['frame'] for t in times])}")


if __name__ == "__main__":
    main()
