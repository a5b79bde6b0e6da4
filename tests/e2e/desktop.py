"""Drives the built program from outside, as a person would: real X input through xdotool,
windows found by their _NET_WM_NAME, geometry and pixels read from the X server."""
import os
import subprocess
import time

from PIL import Image
from Xlib import X, display, protocol

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
QUESTION_TITLE = "来自一位喜欢你的小哥哥"


def program_path():
    """The program under test: CTest names its own build's. Run by hand, the product where this
    host runs 32-bit code, else the x86_64 build of the same sources."""
    if os.environ.get("CONFESSION_EXE"):
        return os.environ["CONFESSION_EXE"]
    try:
        runs_32bit = subprocess.run(["/lib/ld-linux.so.2", "--version"], capture_output=True).returncode == 0
    except OSError:
        runs_32bit = False
    return os.path.join(ROOT, "build" if runs_32bit else "build-x64", "confession.exe")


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


class Desktop:
    def __init__(self):
        self.x = display.Display()
        self.root = self.x.screen().root
        self.net_wm_name = self.x.intern_atom("_NET_WM_NAME")
        self.utf8 = self.x.intern_atom("UTF8_STRING")
        self.wm_protocols = self.x.intern_atom("WM_PROTOCOLS")
        self.wm_delete = self.x.intern_atom("WM_DELETE_WINDOW")

    def start(self):
        subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
        return subprocess.Popen([os.path.join(ROOT, "scripts", "wine-exec"), program_path()])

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
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)

    def click(self, x, y):
        self.move_mouse(x, y)
        subprocess.run(["xdotool", "mousedown", "1"], check=True)
        time.sleep(0.05)
        subprocess.run(["xdotool", "mouseup", "1"], check=True)

    def drag(self, x0, y0, x1, y1, steps=10):
        self.move_mouse(x0, y0)
        subprocess.run(["xdotool", "mousedown", "1"], check=True)
        for i in range(1, steps + 1):
            time.sleep(0.03)
            self.move_mouse(x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps)
        time.sleep(0.1)
        subprocess.run(["xdotool", "mouseup", "1"], check=True)

    def key(self, keys):
        subprocess.run(["xdotool", "key"] + keys.split(), check=True)

    def request_close(self, window):
        """What a window manager's close button does: a WM_DELETE_WINDOW client message."""
        event = protocol.event.ClientMessage(window=window, client_type=self.wm_protocols,
                                             data=(32, [self.wm_delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self.x.flush()
