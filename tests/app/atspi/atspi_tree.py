#!/usr/bin/python3
"""Reads ORVEL's accessibility tree through AT-SPI, as a screen reader does.

Starts a private X server (Xvfb), a private D-Bus session and the AT-SPI bus
in a temporary folder, runs ORVEL with accessibility on, opens exercises from
the main window's menu through AT-SPI actions and checks the names and
descriptions a reader gets: the hydraulic system with a run, the DFŘ window
through all its stages (values set through the Value interface, the spectra
read from the charts and compared with a plain complex sum), and the Fourier
waveform chooser used without a mouse (a picture chosen by its press action). Exit 0: passed; 1: failed; 77: the AT-SPI bus
cannot start on this machine at all (reported as skipped).

Usage: atspi_tree.py PATH-TO-ORVEL
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
TIMEOUT = 20.0


def skip(why):
    print("SKIP: " + why)
    sys.exit(SKIP)


LOGS = []


def fail(why):
    print("FAIL: " + why)
    for path in LOGS:
        try:
            with open(path, errors="replace") as f:
                print("--- " + os.path.basename(path) + ":\n" + f.read()[-4000:])
        except OSError:
            pass
    sys.exit(1)


class Session:
    """Xvfb, a D-Bus session and the AT-SPI bus, all private to this run."""

    def __init__(self):
        self.procs = []
        self.tmp = tempfile.mkdtemp(prefix="orvel-atspi-")
        os.chmod(self.tmp, 0o700)
        LOGS.append(os.path.join(self.tmp, "orvel.log"))

    def start(self):
        for tool in ("Xvfb", "dbus-daemon"):
            if not shutil.which(tool):
                skip(tool + " is not installed (scripts/install-deps installs it)")
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not os.access(launcher, os.X_OK):
            skip("at-spi-bus-launcher is missing (package at-spi2-core)")
        env = dict(os.environ)
        for k in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            env.pop(k, None)
        env["XDG_RUNTIME_DIR"] = self.tmp
        env["HOME"] = self.tmp
        env["XDG_CONFIG_HOME"] = os.path.join(self.tmp, "config")
        # The X server picks a free display and tells it on a pipe.
        r, w = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        os.close(w)
        self.procs.append(xvfb)
        display = self.read_line(r, "Xvfb")
        env["DISPLAY"] = ":" + display
        bus = os.path.join(self.tmp, "bus")
        dbus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--address=unix:path=" + bus,
                                 "--print-address=1"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
        self.procs.append(dbus)
        address = self.read_line(dbus.stdout.fileno(), "dbus-daemon")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.procs.append(subprocess.Popen([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL, env=env))
        self.env = env
        os.environ.update({k: env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})
        # The AT-SPI bus is up once the session bus knows it.
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            probe = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                    "org.a11y.Bus.GetAddress"], env=env, capture_output=True, text=True)
            if probe.returncode == 0 and "unix:" in probe.stdout:
                return
            time.sleep(0.1)
        skip("the AT-SPI bus did not start")

    def read_line(self, fd, what):
        deadline = time.monotonic() + TIMEOUT
        data = b""
        os.set_blocking(fd, False)
        while time.monotonic() < deadline and not data.endswith(b"\n"):
            try:
                chunk = os.read(fd, 256)
                if not chunk:
                    break
                data += chunk
            except BlockingIOError:
                time.sleep(0.02)
        if not data.strip():
            skip(what + " did not start")
        return data.decode().strip()

    def stop(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(self.tmp, ignore_errors=True)


def walk(acc, depth=0):
    """Every node under acc, depth first."""
    if acc is None or depth > 40:
        return
    yield acc
    try:
        count = acc.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def wait_for(what, find, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    fail("not found within %.0f s: %s" % (timeout, what))


def main():
    if len(sys.argv) != 2:
        fail("usage: atspi_tree.py PATH-TO-ORVEL")
    orvel = sys.argv[1]
    session = Session()
    app_proc = None
    helpers = []
    try:
        session.start()
        import pyatspi  # connects to the session started above

        def run_orvel():
            env = dict(session.env)
            env["QT_QPA_PLATFORM"] = "xcb"
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            env["LANG"] = env["LC_ALL"] = "cs_CZ.UTF-8"
            env["LANGUAGE"] = "cs"
            log = open(os.path.join(session.tmp, "orvel.log"), "ab")
            # A display that is not yet taking connections: try again.
            for attempt in range(3):
                proc = subprocess.Popen([orvel], env=env, stdout=log, stderr=log)
                try:
                    proc.wait(timeout=1.5)
                except subprocess.TimeoutExpired:
                    return proc
                time.sleep(0.5)
            fail("ORVEL ended at start three times")

        def application():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name and "orvel" in app.name.lower():
                    return app
            return None

        def node(app, role, name=None, where=None):
            for acc in walk(app):
                try:
                    if acc.getRole() == role and (name is None or acc.name == name) and (where is None or where(acc)):
                        return acc
                except Exception:
                    continue
            return None

        def open_exercise(app, item):
            wait_for("menu item " + item, lambda: node(app, pyatspi.ROLE_MENU_ITEM, item.split("/")[-1]))
            # The exercise opens modally: the action's reply waits until it
            # closes, so another process asks for it and is not waited for.
            helpers.append(subprocess.Popen([sys.executable, __file__, "--press", item], env=session.env,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

        checks = []

        def check(ok, what):
            checks.append((ok, what))
            print(("ok   " if ok else "FAIL ") + what)

        def described(acc):
            return bool(acc.description and acc.description.strip())

        # 1. The main window and the hydraulic system.
        app_proc = run_orvel()
        app = wait_for("ORVEL on the AT-SPI bus", application)
        main_frame = wait_for("the main window", lambda: node(app, pyatspi.ROLE_FRAME))
        check("ORVEL" in (main_frame.name or ""), "main window named: %r" % main_frame.name)
        menu = wait_for("the menu bar", lambda: node(app, pyatspi.ROLE_MENU_BAR))
        check(menu.childCount >= 6, "menu bar with %d menus" % menu.childCount)
        check(any(a.name == "Spojité systémy" for a in walk(menu)), "menu \"Spojité systémy\"")
        open_exercise(app, "Hydraulický systém 1. řádu")
        chart = wait_for("the chart of the hydraulic system",
                         lambda: node(app, pyatspi.ROLE_CHART, where=lambda a: a.name.startswith("Přechodová")))
        check(described(chart), "chart %r described: %r" % (chart.name, chart.description))
        check("Vodorovná osa t" in chart.description, "the chart's description names its time axis")
        bar = wait_for("the bar \"Plocha dna S [m²]\"", lambda: node(app, pyatspi.ROLE_SCROLL_BAR, "Plocha dna S [m²]"))
        value = bar.queryValue().currentValue
        check(abs(value - 0.30) < 1e-6, "bar \"Plocha dna S\" reads the shown value 0.30: %r" % value)
        bars = [a for a in walk(app) if a.getRole() == pyatspi.ROLE_SCROLL_BAR and a.getState().contains(pyatspi.STATE_SHOWING)]
        unnamed = [b for b in bars if not (b.name or "").strip()]
        check(len(bars) >= 4 and not unnamed, "%d bars shown, %d without a name" % (len(bars), len(unnamed)))
        buttons = [a for a in walk(app) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.getState().contains(pyatspi.STATE_SHOWING)]
        check(any(b.name == "Spustit simulaci" for b in buttons), "button \"Spustit simulaci\"")
        # A run changes the chart: its description follows and a reader is told.
        from gi.repository import GLib
        told = []
        listener = lambda event: told.append(event.source)
        pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-description")
        before = chart.description
        start = node(app, pyatspi.ROLE_PUSH_BUTTON, "Spustit simulaci")
        start.queryAction().doAction(0)
        deadline = time.monotonic() + 10
        after = before
        while time.monotonic() < deadline:
            GLib.MainContext.default().iteration(False)
            after = chart.description
            if "konečná hodnota" in after and any(t.getRole() == pyatspi.ROLE_CHART for t in told if t):
                break
            time.sleep(0.02)
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-description")
        check(any(t.getRole() == pyatspi.ROLE_CHART for t in told if t), "the running chart sends DescriptionChanged")
        check(after != before and "konečná hodnota" in after, "the running chart is described anew: %r" % after)
        # A painted line of the window is a text object of its area, read
        # through the Text interface, where it shows, and said only once.
        def painted_line(acc):
            try:
                return (acc.getRole() in (pyatspi.ROLE_STATIC, pyatspi.ROLE_LABEL) and
                        "Plocha dna S" in acc.queryText().getText(0, -1))
            except Exception:
                return False
        line = wait_for("the painted line \"Plocha dna S\" as a text object",
                        lambda: next((a for a in walk(app) if painted_line(a)), None))
        said = line.queryText().getText(0, -1)
        check(line.name == said and line.queryText().characterCount == len(said),
              "the painted line reads %r through its Text interface" % said)
        area = line.parent
        check(area is not None and area.getRole() == pyatspi.ROLE_PANEL and area.name == "Plocha okna",
              "the painted line is a child of the window's area")
        box = line.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        frame = area.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check(box.width > 0 and box.height > 0 and frame.x <= box.x and box.x + box.width <= frame.x + frame.width and
              frame.y <= box.y and box.y + box.height <= frame.y + frame.height,
              "the painted line lies in the window's area: %r in %r" % ((box.x, box.y, box.width, box.height),
                                                                        (frame.x, frame.y, frame.width, frame.height)))
        check("Plocha dna S" not in (area.description or ""), "the area's description does not repeat the line")
        # A new value on the bar changes the painted line: its text follows and a reader is told.
        renamed = []
        on_name = lambda event: renamed.append(event.source)
        pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
        bar.queryValue().currentValue = 0.5
        deadline = time.monotonic() + 10
        now = said
        while time.monotonic() < deadline:
            GLib.MainContext.default().iteration(False)
            now = line.queryText().getText(0, -1)
            if now != said and any(t.getRole() in (pyatspi.ROLE_STATIC, pyatspi.ROLE_LABEL) for t in renamed if t):
                break
            time.sleep(0.02)
        pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
        check("0.50" in now, "the painted line reads the new value: %r" % now)
        check(any(t.getRole() in (pyatspi.ROLE_STATIC, pyatspi.ROLE_LABEL) for t in renamed if t),
              "the changed painted line tells a reader its new name")
        app_proc.terminate()
        app_proc.wait(timeout=10)

        # 2. The DFŘ window stage by stage, as a blind student goes through it:
        # N and the samples set through the Value interface, the buttons pressed
        # by their actions, the spectra read from the charts' descriptions.
        app_proc = run_orvel()
        app = wait_for("ORVEL on the AT-SPI bus again", application)
        open_exercise(app, "Diskrétní Fourierova řada – DFŘ")

        def shown(role, where=None):
            return [a for a in walk(app) if a.getRole() == role and a.getState().contains(pyatspi.STATE_SHOWING)
                    and (where is None or where(a))]

        def set_value(bar, value):
            bar.queryValue().currentValue = value
            return wait_for("%r reading %s" % (bar.name, value),
                            lambda: abs(bar.queryValue().currentValue - value) < 1e-9, timeout=10)

        def press_button(name):
            button = wait_for("the button %r" % name, lambda: (shown(pyatspi.ROLE_PUSH_BUTTON,
                                                                     lambda a: a.name == name) or [None])[0])
            button.queryAction().doAction(0)

        n_bar = wait_for("the bar of N", lambda: (shown(pyatspi.ROLE_SCROLL_BAR) or [None])[0])
        time.sleep(0.3)
        bars = shown(pyatspi.ROLE_SCROLL_BAR)
        check(len(bars) == 1 and "N" in (n_bar.name or ""), "DFŘ: one bar shown, named for N: %r" % n_bar.name)
        samples = [1.0, 2.0, 0.0, -1.0]
        set_value(n_bar, len(samples))
        value = n_bar.queryValue()
        check(value.minimumValue == 0 and value.maximumValue == 10, "DFŘ: N from %r to %r" %
              (value.minimumValue, value.maximumValue))
        press_button("Potvrdit")
        value_bars = wait_for("the four value bars", lambda: len(shown(pyatspi.ROLE_SCROLL_BAR)) == 4 and
                              shown(pyatspi.ROLE_SCROLL_BAR))
        names = [b.name for b in value_bars]
        check(sorted(names) == ["f(%d)" % k for k in range(4)], "DFŘ: the value bars are f(0)..f(3): %s" % names)
        ranges = {b.name: (b.queryValue().minimumValue, b.queryValue().maximumValue) for b in value_bars}
        check(all(r == (-10, 10) for r in ranges.values()), "DFŘ: every sample from -10 to 10: %s" % ranges)
        for bar in value_bars:
            set_value(bar, samples[int(bar.name[2])])
        check(all(abs(b.queryValue().currentValue - samples[int(b.name[2])]) < 1e-9 for b in value_bars),
              "DFŘ: every sample reads the value set")
        press_button("Potvrdit")
        charts = wait_for("the three charts", lambda: len(shown(pyatspi.ROLE_CHART)) == 3 and
                          shown(pyatspi.ROLE_CHART))
        check(not shown(pyatspi.ROLE_SCROLL_BAR), "DFŘ: the value bars are gone with the results")
        by_name = {c.name: c for c in charts}
        check(set(by_name) == {"Zadaný diskrétní signál", "Diskrétní amplitudové spektrum",
                               "Diskrétní fázové spektrum"}, "DFŘ: the charts by their titles: %s" % sorted(by_name))
        # The series worked out here as a plain complex sum: c(m) = 1/N sum f(k) e^(-j 2 pi m k / N).
        import cmath
        import math
        import re
        n = len(samples)
        series = [sum(f * cmath.exp(-2j * math.pi * m * k / n) for k, f in enumerate(samples)) / n for m in range(n)]

        def lines(chart):
            """The (m, value) of each line a chart's description reads."""
            said = chart.description or ""
            return {int(m): float(v) for m, v in re.findall(r"m = (\d+)\s*:\s*([-−]?\d+(?:\.\d+)?)", said.replace("−", "-"))}

        for title, expected, tolerance in (
                ("Zadaný diskrétní signál", None, 0.0),
                ("Diskrétní amplitudové spektrum", [abs(c) for c in series], 0.01),
                ("Diskrétní fázové spektrum", [math.degrees(cmath.phase(c)) if abs(c) > 1e-9 else 0.0 for c in series], 1.0)):
            chart = by_name.get(title)
            if chart is None:
                continue
            print("     %s: %s" % (title, chart.description))
            if expected is None:
                top = max(range(n), key=lambda k: samples[k])
                low = min(range(n), key=lambda k: samples[k])
                nonzero = sum(1 for v in samples if v != 0)
                said = (chart.description or "").replace("−", "-")
                check(re.search(r"počet nenulových vzorků %d, největší %.2f \(k = %d\), nejmenší %.2f \(k = %d\)" %
                                (nonzero, samples[top], top, samples[low], low), said) is not None,
                      "DFŘ: the samples read their count %d, largest %.2f at k = %d, smallest %.2f at k = %d" %
                      (nonzero, samples[top], top, samples[low], low))
                continue
            read = lines(chart)
            wanted = {m: v for m, v in enumerate(expected) if abs(v) > 1e-6}
            check(set(read) == set(wanted) and all(abs(read[m] - wanted[m]) <= tolerance for m in wanted),
                  "DFŘ: %s reads the lines %s (computed %s)" %
                  (title, read, {m: round(v, 3) for m, v in wanted.items()}))
        # Back: the values again, the charts gone.
        press_button("Zpět")
        wait_for("the value bars again", lambda: len(shown(pyatspi.ROLE_SCROLL_BAR)) == 4)
        check(not shown(pyatspi.ROLE_CHART), "DFŘ: \"Zpět\" hides the charts")
        press_button("Zpět")
        wait_for("the bar of N again", lambda: len(shown(pyatspi.ROLE_SCROLL_BAR)) == 1)
        press_button("Zpět")  # closes the window
        wait_for("the DFŘ window closed", lambda: not shown(pyatspi.ROLE_PUSH_BUTTON, lambda a: a.name == "Zpět"))

        # 3. The Fourier waveform chooser without a mouse: a picture chosen by
        # its press action, the number of terms set by value.
        open_exercise(app, "Spojité signály/Periodické/Procházení vzorových signálů")
        pictures = wait_for("the six waveform pictures", lambda: len(shown(pyatspi.ROLE_IMAGE)) == 6 and
                            shown(pyatspi.ROLE_IMAGE))
        titles = sorted(p.name for p in pictures)
        check("Obdélníkový průběh" in titles and len(set(titles)) == 6, "Fourier: six pictures by their headings: %s" % titles)
        # The keyboard: the focus on the first picture, the right arrow moves it
        # to the next one in reading order.
        by_title = {p.name: p for p in pictures}
        first = by_title.get("Pilový průběh", pictures[0])
        focused = lambda acc: acc.getState().contains(pyatspi.STATE_FOCUSED)
        first.queryComponent().grabFocus()
        wait_for("the focus on %r" % first.name, lambda: focused(first), timeout=10)
        pyatspi.Registry.generateKeyboardEvent(0xff53, None, pyatspi.KEY_SYM)  # Right
        after = by_title.get("Abs(sin)")
        moved = after is not None and wait_for("the focus on the next picture", lambda: focused(after), timeout=10)
        check(bool(moved), "Fourier: the right arrow moves the focus from %r to %r" % (first.name, after and after.name))
        chosen = next((p for p in pictures if p.name == "Obdélníkový průběh"), pictures[0])
        action = chosen.queryAction()
        # Qt's bridge gives the action's name and its description in the
        # program's language (it has no localised name of its own).
        names = [(action.getName(i), action.getDescription(i)) for i in range(action.nActions)]
        check(any(name == "Press" and "Enter" in said for name, said in names),
              "Fourier: the picture offers its press action, described: %s" % names)
        press = [i for i, (name, _) in enumerate(names) if name == "Press"]
        if not press:
            fail("the picture %r has no press action" % chosen.name)
        action.doAction(press[0])
        chart = wait_for("the chart of the chosen waveform", lambda: (shown(pyatspi.ROLE_CHART) or [None])[0])
        check(not shown(pyatspi.ROLE_IMAGE), "Fourier: the pictures give way to the chart %r" % chart.name)
        terms = wait_for("the bar of the number of terms", lambda: (shown(pyatspi.ROLE_SCROLL_BAR) or [None])[0])
        check("harmonických" in (terms.name or ""), "Fourier: the bar named by its prompt: %r" % terms.name)
        # One more term per press of the bar's increase action, as the arrow key does.
        steps = terms.queryAction()
        increase = [i for i in range(steps.nActions) if steps.getName(i) == "Increase"]
        check(bool(increase), "Fourier: the bar offers its increase action")
        start = terms.queryValue().currentValue
        wait_for("the chart read with one term", lambda: "n = %d)" % start in (chart.description or ""))
        for _ in range(4):
            steps.doAction(increase[0] if increase else 0)
        wait_for("five terms", lambda: terms.queryValue().currentValue == start + 4, timeout=10)
        described_n = wait_for("the chart read with five terms",
                               lambda: "n = %d)" % (start + 4) in (chart.description or "") and chart.description)
        check("průběh signálu" in described_n, "Fourier: the chart reads the approximation and the waveform: %r" %
              described_n)
        app_proc.terminate()
        app_proc.wait(timeout=10)
        app_proc = None

        failed = [w for ok, w in checks if not ok]
        if failed:
            fail("%d of %d checks failed" % (len(failed), len(checks)))
        print("passed: %d checks" % len(checks))
    finally:
        if app_proc is not None and app_proc.poll() is None:
            app_proc.kill()
        for h in helpers:
            if h.poll() is None:
                h.kill()
        session.stop()


def press(item):
    """Runs the action of one menu item of ORVEL (the session is inherited);
    "Menu/Submenu/Item" tells apart items of one name."""
    import pyatspi
    path = item.split("/")
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or "orvel" not in (app.name or "").lower():
            continue
        for acc in walk(app):
            try:
                if acc.getRole() != pyatspi.ROLE_MENU_ITEM or acc.name != path[-1]:
                    continue
                menus, parent = [], acc.parent
                while parent is not None and parent.getRole() != pyatspi.ROLE_MENU_BAR:
                    # A submenu is an item with its popup below it: one name.
                    if parent.name and (not menus or menus[0] != parent.name):
                        menus.insert(0, parent.name)
                    parent = parent.parent
                if menus[len(menus) - (len(path) - 1):] == path[:-1] or len(path) == 1:
                    acc.queryAction().doAction(0)
                    return
            except Exception:
                return


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--press":
        press(sys.argv[2])
        sys.exit(0)
    signal.signal(signal.SIGALRM, lambda *_: fail("the whole run took over 120 s"))
    signal.alarm(120)
    main()
