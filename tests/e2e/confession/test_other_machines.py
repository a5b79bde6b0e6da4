"""The built program on machines set up otherwise than the test prefix: Chinese face names that do
not resolve, and a screen smaller than the window. Each runs in a copy of the prefix with its own
wineserver."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from desktop import QUESTION_TITLE, Desktop, PrivateDisplay, PrivateWine, wait_until  # noqa: E402
from test_confession import ANSWER_GEOMETRY, BLUE, LEFT, TOP, YES, close_to, count_colour, faded_in  # noqa: E402


def read_text(img, box, ink):
    """The text in `box` as far as its shapes tell: the number of different shapes between blank
    columns, and the width and height of all its ink. A face without the text's glyphs draws every
    character as the same box, so a line of different characters shows few different shapes."""
    region = img.crop(box)
    pixels = region.load()
    columns = [[ink(pixels[x, y]) for y in range(region.height)] for x in range(region.width)]
    shapes, xs, ys = set(), [], []
    x = 0
    while x < len(columns):
        while x < len(columns) and not any(columns[x]):
            x += 1
        start = x
        while x < len(columns) and any(columns[x]):
            x += 1
        if x == start:
            break
        rows = [y for column in columns[start:x] for y, dark in enumerate(column) if dark]
        top, bottom = min(rows), max(rows) + 1
        shapes.add(tuple(tuple(column[top:bottom]) for column in columns[start:x]))
        xs += [start, x]
        ys += [top, bottom]
    return len(shapes), (max(xs) - min(xs) if xs else 0), (max(ys) - min(ys) if ys else 0)


def near(colour, tolerance=60):
    return lambda pixel: close_to(pixel, colour, tolerance)


def dark(pixel):
    return max(pixel) < 128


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
        # Each text with its different characters (a piece may be part of one), not boxes.
        texts = [
            ("小姐姐美若我心上人", (LEFT + 174, TOP + 40, LEFT + 494, TOP + 88), near((255, 128, 0)), 8),
            ("做我女朋友好不好", (LEFT + 182, TOP + 104, LEFT + 494, TOP + 144), near((255, 0, 0)), 7),
            ("可以啊", (LEFT + 134, TOP + 208, LEFT + 289, TOP + 264), near(BLUE), 3),
            ("不行", (LEFT + 331, TOP + 208, LEFT + 486, TOP + 264), near(BLUE), 2),
            # The title, white in the caption strip between the icon and the caption buttons.
            (QUESTION_TITLE, (LEFT + 28, TOP, LEFT + 400, TOP + 30), lambda p: min(p) > 225, 10),
        ]
        for text, box, ink, characters in texts:
            shapes, _, _ = read_text(img, box, ink)
            self.assertGreaterEqual(shapes, characters, f"{text}: {path}")
        # The title at the kit's default size, 15: eleven characters at least 14 pixels apart (12
        # would make it 11 x 12).
        _, width, _ = read_text(img, texts[-1][1], texts[-1][2])
        self.assertGreaterEqual(width, 11 * 14, path)

        desktop.move_mouse(LEFT + 600, TOP + 300)
        desktop.key("alt+F4")
        box = desktop.find("答应我嘛", timeout=10)
        self.assertIsNotNone(box, "no refusal box")
        x, y, w, h = desktop.geometry(box)
        img, path = desktop.screenshot("faces-unresolved-box")
        # "不答应我你关不掉的哦" and the button's caption below the box's caption strip.
        shapes, _, _ = read_text(img, (x, y + 30, x + w, y + h), dark)
        self.assertGreaterEqual(shapes, 9, path)
        desktop.key("Escape")
        self.assertTrue(desktop.gone("答应我嘛"), path)

        # The answer text, written once the window has turned in.
        desktop.click(*YES)
        left, top = ANSWER_GEOMETRY[:2]
        label = (left + 31, top + 73, left + 279, top + 160)
        wait_until(lambda: read_text(desktop.screenshot("faces-unresolved-answer")[0], label, dark)[0] >= 10, 20)
        img, path = desktop.screenshot("faces-unresolved-answer")
        shapes, _, height = read_text(img, label, dark)
        # "同意不就可以啦 亲爱的 么么哒": twelve different characters, 13 pixels high.
        self.assertGreaterEqual(shapes, 10, path)
        self.assertGreaterEqual(height, 10, path)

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
