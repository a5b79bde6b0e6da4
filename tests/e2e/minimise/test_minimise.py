"""The question window's minimise button, then the way back: under a window manager, restored as a
taskbar does; without one, by a double click on what the minimised window leaves on the screen.
Either way the window comes back whole, where it was, and takes the mouse and the keyboard."""
import os
import subprocess
import sys
import time
import unittest

from PIL import ImageChops
from Xlib import X
from Xlib.ext import shape
from Xlib.protocol import event

E2E = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, E2E)
from desktop import QUESTION_TITLE, Desktop, PrivateDisplay, PrivateWine, wait_until  # noqa: E402

ICONIC = 3
ANIMATED = (37, 40, 189, 200)  # the kitten's box in the window: it changes by itself
NO_BUTTON = (331, 208, 486, 264)
NO_COLUMN = (331, 30, 486, 336)  # where "不行" may stand
BLUE = (0, 136, 255)  # the buttons' captions
CAPTION = (255, 123, 143)
PATIENCE = 30  # seconds a change may take on a slow (emulated) machine; the waits poll


def close_to(pixel, colour, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


def count_colour(img, box, colour, tolerance):
    return sum(1 for p in img.crop(box).getdata() if close_to(p, colour, tolerance))


def same_picture(a, b):
    """Two pictures of the whole window show the same, the kitten's box left out."""
    a, b = a.copy(), b.copy()
    for img in (a, b):
        img.paste((0, 0, 0), ANIMATED)
    return ImageChops.difference(a, b).getbbox() is None


def caption_width(img):
    """How wide the blue caption of "不行" is, wherever in its column the button stands."""
    channels = img.crop(NO_COLUMN).split()
    near = [c.point(lambda v, want=want: 255 if abs(v - want) <= 60 else 0) for c, want in zip(channels, BLUE)]
    box = ImageChops.multiply(ImageChops.multiply(near[0], near[1]), near[2]).getbbox()
    return box[2] - box[0] if box else 0


class MinimiseTest(unittest.TestCase):
    def setUp(self):
        self.process = self.manager = self.wine = self.screen = None

    def tearDown(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.wine:
            self.wine.close()
        if self.manager:
            self.manager.kill()
            self.manager.wait()
        if self.screen:
            self.screen.close()
        elif self.process:
            self.desktop.gone(QUESTION_TITLE)

    def start(self):
        self.process = self.desktop.start(self.wine)
        self.window = self.desktop.find(QUESTION_TITLE, timeout=60)
        self.assertIsNotNone(self.window, "the question window did not appear")
        self.place = self.desktop.geometry(self.window)
        x, y, _, _ = self.place
        faded_in = wait_until(lambda: close_to(self.desktop.pixel(x + 400, y + 300), (255, 255, 255), 2), PATIENCE)
        self.assertTrue(faded_in, "the question window did not finish fading in")

    def shot(self, name):
        x, y, w, h = self.place
        img, path = self.desktop.screenshot(f"{self.id().split('.')[-1]}-{name}")
        return img.crop((x, y, x + w, y + h)), path

    def minimise(self):
        x, y, w, _ = self.place
        self.desktop.click(x + w - 48, y + 15)
        # The pointer stays off the window while it is away, so that nothing is hovered when it returns.
        self.desktop.move_mouse(0, 0)

    def assert_back_whole_and_alive(self, before):
        """The window stands where it stood, shows what it showed, and takes the mouse and the keys."""
        self.assertTrue(wait_until(lambda: self.window.get_attributes().map_state == X.IsViewable, PATIENCE),
                        "not shown again")
        self.assertTrue(wait_until(lambda: self.desktop.geometry(self.window) == self.place, PATIENCE),
                        f"at {self.desktop.geometry(self.window)}, not {self.place}")
        self.assertTrue(wait_until(lambda: same_picture(self.shot("restored")[0], before), PATIENCE),
                        f"not its whole picture: {self.shot('restored')[1]}")
        # "不行" dodges the pointer and pleads: "答应我嘛" is twice as wide.
        x, y, _, _ = self.place
        self.desktop.move_mouse(x + NO_BUTTON[0] + 77, y + NO_BUTTON[1] + 28)
        self.assertTrue(wait_until(lambda: caption_width(self.shot("dodged")[0]) > 1.5 * caption_width(before),
                                   PATIENCE), f'"不行" did not dodge: {self.shot("dodged")[1]}')
        self.desktop.move_mouse(x + 600, y + 300)
        self.desktop.key("alt+F4")
        self.assertIsNotNone(self.desktop.find("答应我嘛", timeout=PATIENCE), "Alt+F4 brought no refusal")
        self.desktop.key("Escape")

    def test_under_a_window_manager_a_taskbar_restores_it_whole(self):
        self.screen = PrivateDisplay(1920, 1080)
        self.manager = subprocess.Popen([sys.executable, os.path.join(E2E, "window_manager.py")],
                                        env=dict(os.environ, DISPLAY=self.screen.name), stdout=subprocess.PIPE,
                                        text=True)
        self.assertEqual(self.manager.stdout.readline().strip(), "ready")
        self.wine = PrivateWine(self.screen.name)
        # The test prefix keeps Wine's windows away from any manager; here they go to this one.
        self.wine.run("reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "Y", "/f")
        self.desktop = Desktop(self.screen.name)
        self.start()
        before, _ = self.shot("before")

        self.minimise()
        wm_state = self.desktop.x.intern_atom("WM_STATE")

        def iconic():
            state = self.window.get_full_property(wm_state, wm_state)
            return state and state.value[0] == ICONIC and self.window.get_attributes().map_state == X.IsUnmapped

        self.assertTrue(wait_until(iconic, PATIENCE), "the manager was not asked to iconify it")
        # Minimised, it keeps its size and its shape, as a minimised window keeps its picture.
        time.sleep(0.3)
        bounds = self.window.shape_get_rectangles(shape.SK.Bounding).rectangles
        self.assertEqual([(r.x, r.y, r.width, r.height) for r in bounds], [(0, 0, 778, 336)])
        self.assertEqual(self.desktop.geometry(self.window)[2:], (778, 336))

        # What a taskbar does when its button is clicked.
        active = self.desktop.x.intern_atom("_NET_ACTIVE_WINDOW")
        request = event.ClientMessage(window=self.window, client_type=active, data=(32, [2, X.CurrentTime, 0, 0, 0]))
        self.desktop.root.send_event(request, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.desktop.x.flush()
        self.assert_back_whole_and_alive(before)

    def test_without_a_window_manager_it_stays_as_a_caption_that_a_double_click_restores(self):
        self.desktop = Desktop()
        self.start()
        before, _ = self.shot("before")
        screen_height = self.desktop.root.get_geometry().height

        self.minimise()
        # As the system's minimised windows do without a taskbar: a short caption at the bottom left.
        self.assertTrue(wait_until(lambda: self.desktop.geometry(self.window)[:2] != self.place[:2], PATIENCE),
                        "not minimised")
        x, y, w, h = self.desktop.geometry(self.window)
        img, path = self.desktop.screenshot(f"{self.id().split('.')[-1]}-minimised")
        self.assertEqual((x, y + h), (0, screen_height), path)
        self.assertTrue(w >= 100 and h >= 16, f"{w}x{h}: {path}")
        self.assertEqual(self.window.get_attributes().map_state, X.IsViewable, path)
        self.assertGreater(count_colour(img, (x, y, x + w, y + h), CAPTION, 8), w * h // 2, path)

        self.desktop.move_mouse(x + w // 2, y + h // 2)
        self.desktop.xdotool("click", "--repeat", "2", "--delay", "80", "1")
        self.desktop.move_mouse(self.place[0] + 600, self.place[1] + 300)
        self.assert_back_whole_and_alive(before)


if __name__ == "__main__":
    unittest.main()
