#!/usr/bin/python3
"""Reads ORVEL's accessibility tree through AT-SPI, as a screen reader does.

Starts a private X server (Xvfb), a private D-Bus session and the AT-SPI bus
in a temporary folder, runs ORVEL with accessibility on, opens exercises from
the main window's menu through AT-SPI actions and checks the names and
descriptions a reader gets. Exit 0: passed; 1: failed; 77: the AT-SPI bus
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
                    p.wait(timeout=5)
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
            wait_for("menu item " + item, lambda: node(app, pyatspi.ROLE_MENU_ITEM, item))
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
        app_proc.terminate()
        app_proc.wait(timeout=10)

        # 2. The DFŘ window: its eleven bars and its charts.
        app_proc = run_orvel()
        app = wait_for("ORVEL on the AT-SPI bus again", application)
        open_exercise(app, "Diskrétní Fourierova řada – DFŘ")
        wait_for("a bar of the DFŘ window",
                 lambda: node(app, pyatspi.ROLE_SCROLL_BAR, where=lambda a: a.getState().contains(pyatspi.STATE_SHOWING)))
        time.sleep(0.3)
        bars = [a for a in walk(app) if a.getRole() == pyatspi.ROLE_SCROLL_BAR and a.getState().contains(pyatspi.STATE_SHOWING)]
        unnamed = [b for b in bars if not (b.name or "").strip()]
        check(len(bars) >= 1 and not unnamed, "DFŘ: %d bars shown, %d without a name: %s" %
              (len(bars), len(unnamed), sorted({b.name for b in bars})))
        charts = [a for a in walk(app) if a.getRole() == pyatspi.ROLE_CHART and a.getState().contains(pyatspi.STATE_SHOWING)]
        check(all(described(c) for c in charts), "DFŘ: %d charts shown, each described" % len(charts))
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
    """Runs the action of one menu item of ORVEL (the session is inherited)."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or "orvel" not in (app.name or "").lower():
            continue
        for acc in walk(app):
            try:
                if acc.getRole() == pyatspi.ROLE_MENU_ITEM and acc.name == item:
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
