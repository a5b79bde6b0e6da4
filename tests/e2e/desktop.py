"""Drives the built program from outside, as a person would: real X input through xdotool,
windows found by their _NET_WM_NAME, geometry and pixels read from the X server."""
import os
import shutil
import subprocess
import tempfile
import time

from PIL import Image
from Xlib import X, display, protocol

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
QUESTION_TITLE = "来自一位喜欢你的小哥哥"


def runs_32bit():
    try:
        return subprocess.run(["/lib/ld-linux.so.2", "--version"], capture_output=True).returncode == 0
    except OSError:
        return False


def program_path():
    """The program under test: CTest names its own build's. Run by hand, the product where this
    host runs 32-bit code, else the x86_64 build of the same sources."""
    if os.environ.get("CONFESSION_EXE"):
        return os.environ["CONFESSION_EXE"]
    return os.path.join(ROOT, "build" if runs_32bit() else "build-x64", "confession.exe")


# Screenshots are kept beside the program they show.
SHOTS = os.environ.get("CONFESSION_SHOTS", os.path.join(os.path.dirname(program_path()), "e2e-shots"))


def wait_until(condition, timeout=5.0, step=0.05):
    """Polls a condition instead of sleeping a fixed time: the machines are shared and noisy."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(step)


class PrivateWine:
    """A copy of the test prefix with a wineserver of its own, for a test that changes the prefix or
    runs on an X display of its own: a wineserver keeps the display it started on."""

    def __init__(self, display_name=None):
        with open(program_path(), "rb") as f:
            head = f.read(4096)
        pe = int.from_bytes(head[60:64], "little")
        self.bits = 64 if int.from_bytes(head[pe + 4:pe + 6], "little") == 0x8664 else 32
        self.source = os.environ["CONFESSION_PREFIX32" if self.bits == 32 else "CONFESSION_PREFIX64"]
        self.dir = tempfile.mkdtemp(prefix="confession-prefix-")
        self.prefix = os.path.join(self.dir, "prefix")
        subprocess.run(["cp", "-a", self.source, self.prefix], check=True)
        self.env = dict(os.environ, WINEPREFIX=self.prefix, CONFESSION_PREFIX32=self.prefix,
                        CONFESSION_PREFIX64=self.prefix)
        if self.bits == 32:
            self.env["WINEARCH"] = "win32"
        if display_name:
            self.env["DISPLAY"] = display_name

    def run(self, *args):
        """A Wine program of the prefix, to its end, its output dropped (services it starts keep pipes open)."""
        loader = "/usr/lib/wine/wine" if self.bits == 32 else "/usr/lib/wine/wine64"
        subprocess.run([loader] + list(args), env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True, timeout=120)

    def start(self):
        return subprocess.Popen([os.path.join(ROOT, "scripts", "wine-exec"), program_path()], env=self.env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self):
        subprocess.run(["/usr/lib/wine/wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)
        subprocess.run(["/usr/lib/wine/wineserver", "-w"], env=self.env, stderr=subprocess.DEVNULL)
        shutil.rmtree(self.dir, ignore_errors=True)


class PrivateDisplay:
    """An Xvfb of its own size, ended by its process id."""

    def __init__(self, width, height):
        read, write = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
                                         "-nolisten", "tcp", "-noreset"], pass_fds=(write,),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.name = ":" + f.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait()


class Desktop:
    def __init__(self, display_name=None):
        self.env = dict(os.environ, DISPLAY=display_name) if display_name else None
        self.x = display.Display(display_name)
        self.root = self.x.screen().root
        self.net_wm_name = self.x.intern_atom("_NET_WM_NAME")
        self.utf8 = self.x.intern_atom("UTF8_STRING")
        self.wm_protocols = self.x.intern_atom("WM_PROTOCOLS")
        self.wm_delete = self.x.intern_atom("WM_DELETE_WINDOW")

    def start(self, wine=None):
        """The program, in the test prefix or in `wine`, a PrivateWine."""
        self.xdotool("mousemove", "0", "0")
        if wine:
            return wine.start()
        return subprocess.Popen([os.path.join(ROOT, "scripts", "wine-exec"), program_path()])

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + list(args), check=True, env=self.env)

    def _title(self, window):
        try:
            prop = window.get_full_property(self.net_wm_name, self.utf8)
        except Exception:
            return None
        return prop.value.decode("utf-8", "replace") if prop else None

    def find(self, title, timeout=30.0, viewable=True):
        """The top-level window with that title, or None after the timeout."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for w in self.root.query_tree().children:
                try:
                    if self._title(w) == title and (not viewable or w.get_attributes().map_state == X.IsViewable):
                        return w
                except Exception:
                    continue
            time.sleep(0.05)
        return None

    def gone(self, title, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.find(title, timeout=0.01) is None:
                return True
            time.sleep(0.05)
        return False

    def active_title(self):
        """The title of the top-level window that has the keyboard focus, or None."""
        focus = self.x.get_input_focus().focus
        if not hasattr(focus, "query_tree"):
            return None
        try:
            while True:
                parent = focus.query_tree().parent
                if parent is None or parent.id == self.root.id:
                    break
                focus = parent
        except Exception:
            return None
        return self._title(focus) or ""

    def geometry(self, window):
        g = window.get_geometry()
        pos = window.translate_coords(self.root, 0, 0)
        return (-pos.x, -pos.y, g.width, g.height)

    def pixel(self, x, y):
        """The colour on screen at x, y as (red, green, blue)."""
        raw = self.root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data
        return raw[2], raw[1], raw[0]

    def screenshot(self, name, box=None):
        g = self.root.get_geometry()
        raw = self.root.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF)
        img = Image.frombytes("RGB", (g.width, g.height), raw.data, "raw", "BGRX")
        if box:
            img = img.crop(box)
        os.makedirs(SHOTS, exist_ok=True)
        path = os.path.join(SHOTS, name + ".png")
        img.save(path)
        return img, path

    def move_mouse(self, x, y):
        self.xdotool("mousemove", str(x), str(y))

    def click(self, x, y):
        self.move_mouse(x, y)
        self.xdotool("mousedown", "1")
        time.sleep(0.05)
        self.xdotool("mouseup", "1")

    def drag(self, x0, y0, x1, y1, steps=10):
        self.move_mouse(x0, y0)
        self.xdotool("mousedown", "1")
        for i in range(1, steps + 1):
            time.sleep(0.03)
            self.move_mouse(x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps)
        time.sleep(0.1)
        self.xdotool("mouseup", "1")

    def key(self, keys):
        self.xdotool("key", *keys.split())

    def request_close(self, window):
        """What a window manager's close button does: a WM_DELETE_WINDOW client message."""
        event = protocol.event.ClientMessage(window=window, client_type=self.wm_protocols,
                                             data=(32, [self.wm_delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self.x.flush()
