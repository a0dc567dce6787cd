#!/usr/bin/env python3
"""The desktop window as a screen reader reads it: the program started on an
X server of its own, in a D-Bus session of its own with the accessibility bus
(at-spi2-core) and Qt's bridge to it switched on, its tree walked through
AT-SPI (python3-pyatspi). Every control of the keyboard order that shows at
start has the name the core gives it (velmora-accessible-names prints them),
and the sliders their values with the unit. What a cover hides (the filter's
controls while the filter is off, the whole window under the data table) is
not in the tree, and comes back when the cover goes.

The script starts Xvfb and then runs itself again inside dbus-run-session;
VELMORA_PROGRAM and VELMORA_ACCESSIBLE_NAMES name the two programs.
"""

import collections
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

INSIDE = "VELMORA_ATSPI_INSIDE"
# How long the program may take to appear on the bus with its window, and a
# whole run at most.
APPEAR_S = 20
RUN_S = 120


def wait_until(condition, timeout_s, what):
    """Polls `condition` until it gives something true; that is returned."""
    end = time.monotonic() + timeout_s
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise TimeoutError(f"{what}: not within {timeout_s} s")
        time.sleep(0.05)


def free_display():
    n = 120
    while pathlib.Path(f"/tmp/.X11-unix/X{n}").exists() or pathlib.Path(f"/tmp/.X{n}-lock").exists():
        n += 1
    return n


def window_manager_running(env):
    root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True, text=True)
    return "window id" in root.stdout


def run_outside():
    """An X server of its own with a window manager (which activates the
    window, as on a desktop), then this script again in a D-Bus session."""
    n = free_display()
    env = dict(os.environ, DISPLAY=f":{n}")
    xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1920x1440x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    manager = None
    try:
        wait_until(lambda: pathlib.Path(f"/tmp/.X11-unix/X{n}").exists(), 10, "Xvfb")
        manager = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        wait_until(lambda: window_manager_running(env), 10, "openbox")
        return subprocess.run(["dbus-run-session", "--", sys.executable, __file__, *sys.argv[1:]],
                              env=dict(env, **{INSIDE: "1"}), timeout=RUN_S).returncode
    finally:
        for process in (manager, xvfb):
            if process is not None:
                process.terminate()
                process.wait(timeout=10)


def expected_texts():
    """What the core says assistive technology reads: {control: name} and
    {control: value}."""
    out = subprocess.run([os.environ["VELMORA_ACCESSIBLE_NAMES"]], capture_output=True, text=True, check=True,
                         timeout=30).stdout
    names, values = {}, {}
    for line in out.splitlines():
        kind, *fields = line.split("\t")
        if kind in ("name", "value"):
            control, text = fields
            (names if kind == "name" else values)[control] = text
    return names, values


def reach_texts(state):
    """What shows and what a cover hides, as the core says, in a state of the
    window ("start", "data"): a Counter of the names of the controls that
    show, and the set of the names of those covered."""
    out = subprocess.run([os.environ["VELMORA_ACCESSIBLE_NAMES"]], capture_output=True, text=True, check=True,
                         timeout=30).stdout
    shown, covered = collections.Counter(), set()
    for line in out.splitlines():
        kind, *fields = line.split("\t")
        if kind in ("shown", "covered") and fields[0] == state:
            if kind == "shown":
                shown[fields[2]] += 1
            else:
                covered.add(fields[2])
    return shown, covered


def page_texts(which):
    """The info page's ("info") or the data table's ("data") pieces of text
    as the core describes them: a list of (kind, text)."""
    out = subprocess.run([os.environ["VELMORA_ACCESSIBLE_NAMES"]], capture_output=True, text=True, check=True,
                         timeout=30).stdout
    return [tuple(line.split("\t")[2:4]) for line in out.splitlines() if line.startswith(f"page\t{which}\t")]


# The roles a piece of the pages' text has for AT-SPI, by its kind in the
# core's description; a formula's parts are plain labels.
PAGE_ROLES = {"title": {"heading"}, "heading": {"heading"}, "paragraph": {"paragraph"}, "formula": {"label"},
              "header": {"table column header", "table row header"}, "cell": {"table cell"}}
# The roles of the pages' text, which the reach of the controls leaves out:
# a cell of the table may be named like a control it covers ("Kupfer").
TEXT_ROLES = {"heading", "paragraph", "table", "table column header", "table row header", "table cell"}


class AtspiTreeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import pyatspi  # Debian's python3-pyatspi: the system's Python

        cls.pyatspi = pyatspi
        cls.home = tempfile.TemporaryDirectory()
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", LC_ALL="C",
                   HOME=cls.home.name, XDG_DATA_HOME=cls.home.name, XDG_CONFIG_HOME=cls.home.name)
        for name in ("LANGUAGE", "LC_MESSAGES", "LANG"):
            env.pop(name, None)
        # Its messages go to the test's output, which shows them when the
        # program does not come up (a sanitizer's report, say).
        cls.program = subprocess.Popen([os.environ["VELMORA_PROGRAM"]], env=env, stdout=subprocess.DEVNULL)
        try:
            cls.window = wait_until(cls.find_window, APPEAR_S, "velmora's window on the accessibility bus")
            cls.nodes = wait_until(cls.walk_when_built, APPEAR_S, "velmora's controls in the tree")
        except BaseException:
            cls.stop_program()
            raise

    @classmethod
    def stop_program(cls):
        cls.program.terminate()
        try:
            cls.program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            cls.program.kill()
            cls.program.wait()
        cls.home.cleanup()

    @classmethod
    def tearDownClass(cls):
        cls.stop_program()

    @classmethod
    def find_window(cls):
        desktop = cls.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "velmora":
                for window in app:
                    if window is not None and window.name == "Velmora":
                        return window
        return None

    @classmethod
    def walk_when_built(cls):
        """Every node below the window as (role, name, node); none while the
        window has not yet built its controls."""
        nodes = []
        stack = [cls.window]
        while stack:
            node = stack.pop()
            for child in node:
                if child is None:
                    continue
                nodes.append((child.getRoleName(), child.name, child))
                stack.append(child)
        # Built once the sliders are there with their values (which the
        # window fills in when it first becomes active).
        sliders = [node for role, _, node in nodes if role == "slider"]
        return nodes if sliders and all(node.description for node in sliders) else None

    def walk(self):
        """Every node below the window now, as (role, name, node)."""
        nodes = []
        stack = [self.window]
        while stack:
            node = stack.pop()
            for child in node:
                if child is not None:
                    nodes.append((child.getRoleName(), child.name, child))
                    stack.append(child)
        return nodes

    def press(self, role, name):
        """Carries out the first action of the node (a button's press, a
        check box's toggle), as a screen reader's user does."""
        nodes = [node for r, n, node in self.walk() if r == role and n == name]
        self.assertEqual(len(nodes), 1, f"{role} {name!r}")
        nodes[0].queryAction().doAction(0)

    def assert_reach(self, state, nodes):
        """The tree holds what shows in `state` and nothing that a cover
        hides; what it holds that takes the focus shows."""
        shown, covered = reach_texts(state)
        nodes = [(role, name, node) for role, name, node in nodes if role not in TEXT_ROLES]
        self.assertTrue(covered, f"{state}: the core names what lies under a cover")
        found = collections.Counter(name for _, name, _ in nodes)
        for name in covered:
            self.assertLessEqual(found[name], shown[name], f"{state}: {name!r} lies under a cover, yet is in the tree")
        for name, count in shown.items():
            self.assertGreaterEqual(found[name], count, f"{state}: {name!r} shows, and is in the tree")
        for role, name, node in nodes:
            if node.getState().contains(self.pyatspi.STATE_FOCUSABLE):
                self.assertIn(name, shown, f"{state}: the {role} {name!r} takes the focus, so it shows")

    def test_nothing_under_a_cover_is_in_the_tree_and_it_comes_back(self):
        self.assert_reach("start", self.walk())
        # The data table over the whole window: its close button alone.
        self.press("push button", "Daten")
        nodes = wait_until(lambda: (lambda n: n if any(name == "Tabelle schließen" for _, name, _ in n) else None)(
            self.walk()), APPEAR_S, "the data table")
        self.assert_reach("data", nodes)
        self.assertNotIn("Daten", [name for _, name, _ in nodes])
        self.press("push button", "Tabelle schließen")
        nodes = wait_until(lambda: (lambda n: n if any(name == "Daten" for _, name, _ in n) else None)(self.walk()),
                           APPEAR_S, "the window again")
        self.assert_reach("start", nodes)
        # The filter on: its foils come back, the one chosen still checked.
        self.press("check box", "Filter anwenden")
        nodes = wait_until(lambda: (lambda n: n if any(name == "Zirkonium" for _, name, _ in n) else None)(
            self.walk()), APPEAR_S, "the filter's controls")
        foils = {name: node for role, name, node in nodes if role == "radio button"}
        for name in ("Beryllium", "Aluminium", "Zirkonium", "Gadolinium"):
            self.assertIn(name, foils)
            self.assertTrue(foils[name].getState().contains(self.pyatspi.STATE_FOCUSABLE), name)
        self.assertTrue(foils["Aluminium"].getState().contains(self.pyatspi.STATE_CHECKED), "as it was")
        self.press("check box", "Filter anwenden")
        wait_until(lambda: not any(name == "Zirkonium" for _, name, _ in self.walk()), APPEAR_S, "the cover again")

    def test_the_info_page_and_the_data_table_read_as_headings_paragraphs_and_tables(self):
        for opener, closer, which in (("Info", "X", "info"), ("Daten", "Tabelle schließen", "data")):
            with self.subTest(which):
                expected = page_texts(which)
                self.assertTrue(expected, f"{which}: the core describes the page")
                self.press("push button", opener)
                nodes = wait_until(lambda: (lambda n: n if any(role in TEXT_ROLES for role, _, _ in n) else None)(
                    self.walk()), APPEAR_S, f"the {which} page's text")
                found = collections.Counter((role, name) for role, name, _ in nodes)
                for kind, text in expected:
                    self.assertTrue(any(found[(role, text)] for role in PAGE_ROLES[kind]),
                                    f"{which}: the {kind} {text!r} is in the tree as {PAGE_ROLES[kind]}")
                if which == "data":
                    self.assertEqual(sum(1 for role, _, _ in nodes if role == "table"), 2)
                self.press("push button", closer)
                wait_until(lambda: not any(role in TEXT_ROLES for role, _, _ in self.walk()), APPEAR_S,
                           f"the {which} page closed")

    def test_every_control_has_its_name(self):
        names, _ = expected_texts()
        self.assertGreater(len(names), 20)
        wanted = collections.Counter(name for name in names.values())
        found = collections.Counter(name for _, name, _ in self.nodes)
        for control, name in names.items():
            self.assertTrue(name, f"{control} has a name in the core")
            self.assertGreaterEqual(found[name], wanted[name], f"{control}: {name!r} in the tree")

    def test_a_slider_reads_its_value_with_its_unit(self):
        names, values = expected_texts()
        self.assertIn("ScrollBar1", values)
        for control, value in values.items():
            sliders = [node for role, name, node in self.nodes if role == "slider" and name == names[control]]
            self.assertEqual(len(sliders), 1, control)
            # Qt's bridge passes the value as the bar's position, a number;
            # the value with its unit leads the description.
            self.assertEqual(sliders[0].description.split("; ")[0], value, control)
            self.assertTrue(value.endswith((" kV", " mA", " mm")), value)


if __name__ == "__main__":
    if os.environ.get(INSIDE) != "1":
        sys.exit(run_outside())
    unittest.main()
