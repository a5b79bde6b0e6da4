"""The built program on machines set up otherwise than the test prefix: Chinese face names that do
not resolve, and a screen smaller than the window. Each runs in a copy of the prefix with its own
wineserver."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from desktop import QUESTION_TITLE, Desktop, PrivateDisplay, PrivateWine  # noqa: E402
from test_confession import BLUE, LEFT, TOP, count_colour, faded_in  # noqa: E402


class OtherMachinesTest(unittest.TestCase):
    def setUp(self):
        self.process = None
        self.screen = None
        self.wine = None

    def tearDown(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.wine:
            self.wine.close()
        if self.screen:
            self.screen.close()

    def start(self, desktop):
        self.process = desktop.start(self.wine)
        window = desktop.find(QUESTION_TITLE, timeout=60)
        self.assertIsNotNone(window, "the question window did not appear")
        x, y, _, _ = desktop.geometry(window)
        self.assertTrue(faded_in(desktop, x, y), "the question window did not finish fading in")
        return window

    def test_texts_show_when_the_chinese_face_names_do_not_resolve(self):
        self.wine = PrivateWine()
        self.wine.run("reg", "delete", r"HKCU\Software\Wine\Fonts\Replacements", "/f")
        desktop = Desktop()
        self.start(desktop)
        img, path = desktop.screenshot("faces-unresolved-question")
        self.assertGreater(count_colour(img, (LEFT + 174, TOP + 40, LEFT + 494, TOP + 88), (255, 128, 0)), 50, path)
        self.assertGreater(count_colour(img, (LEFT + 182, TOP + 104, LEFT + 494, TOP + 144), (255, 0, 0)), 50, path)
        for x in (134, 331):
            self.assertGreater(count_colour(img, (LEFT + x, TOP + 208, LEFT + x + 155, TOP + 264), BLUE, 60), 20, path)
        # The title, white in the caption strip beside the icon.
        self.assertGreater(count_colour(img, (LEFT + 30, TOP + 2, LEFT + 400, TOP + 28), (255, 255, 255), 30), 30, path)

        desktop.move_mouse(LEFT + 600, TOP + 300)
        desktop.key("alt+F4")
        box = desktop.find("答应我嘛", timeout=10)
        self.assertIsNotNone(box, "no refusal box")
        x, y, w, h = desktop.geometry(box)
        img, path = desktop.screenshot("faces-unresolved-box")
        dark = sum(1 for p in img.crop((x, y + 30, x + w, y + h)).getdata() if max(p) < 110)
        self.assertGreater(dark, 50, path)
        desktop.key("Escape")

    def test_a_screen_smaller_than_the_window_centres_it_with_its_real_size(self):
        self.screen = PrivateDisplay(640, 480)
        self.wine = PrivateWine(self.screen.name)
        desktop = Desktop(self.screen.name)
        window = self.start(desktop)
        _, path = desktop.screenshot("small-screen")
        x, y, w, h = desktop.geometry(window)
        # Centred as the run time divides, rounding toward zero, with the size the window got.
        self.assertEqual((x, y), (int((640 - w) / 2), int((480 - h) / 2)), path)


if __name__ == "__main__":
    unittest.main()
