"""The whole confession, driven by real X input against the built program."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from desktop import QUESTION_TITLE, Desktop, wait_until  # noqa: E402

LEFT, TOP = 571, 372  # the question window, centred on 1920x1080
YES = (LEFT + 134 + 77, TOP + 208 + 28)
NO = (LEFT + 331 + 77, TOP + 208 + 28)
NO_RECT = (LEFT + 331, TOP + 208, LEFT + 486, TOP + 264)
ANSWER_GEOMETRY = (806, 426, 307, 227)
ANSWER_OK = (6 + 147, 177 + 22)  # the middle of OK (at 6,177, 295 by 44) in the answer window
BLUE = (0, 136, 255)


def close_to(pixel, colour, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


def faded_in(desktop, left, top):
    """Waits for the question window at left, top to finish its opening fade: its white background
    shows at full strength. True once it has."""
    return wait_until(lambda: close_to(desktop.pixel(left + 400, top + 300), (255, 255, 255), 2), 20)


def count_colour(img, box, colour, tolerance=40):
    region = img.crop(box)
    return sum(1 for p in region.getdata() if close_to(p, colour, tolerance))


NO_OUTLINES = ((246, 179, 192), (239, 141, 161))  # the pill's outline, normal and highlighted


def no_button_top(img):
    """The top of "不行" in window coordinates, found by its outline's straight upper edge (two
    pixels below the button's top), or None. A long pink line is something no text draws; the
    tolerance is tight because the button may stand over the caption strip, which is pink too."""
    xs = range(LEFT + 331 + 40, LEFT + 331 + 115)
    for y in range(TOP, TOP + 336):
        row = [img.getpixel((x, y)) for x in xs]
        if sum(1 for p in row if any(close_to(p, c, 8) for c in NO_OUTLINES)) >= 0.9 * len(row):
            return y - TOP - 2
    return None


def blue_width(img, box):
    columns = [x for x in range(box[0], box[2]) if count_colour(img, (x, box[1], x + 1, box[3]), BLUE, 60)]
    return columns[-1] - columns[0] + 1 if columns else 0


class ConfessionTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.process = self.desktop.start()
        self.window = self.desktop.find(QUESTION_TITLE)
        self.assertIsNotNone(self.window, "the question window did not appear")
        self.assertTrue(faded_in(self.desktop, LEFT, TOP), "the question window did not finish fading in")

    def tearDown(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        # The X server drops the killed program's window a moment later; the next test must not
        # find it instead of its own.
        self.desktop.gone(QUESTION_TITLE)

    def shot(self, name):
        return self.desktop.screenshot(f"{self.id().split('.')[-1]}-{name}")

    def answer_window(self, timeout=10.0):
        """The answer window's X window and where it stands, or None, looked up afresh each time."""
        deadline = time.monotonic() + timeout
        while True:
            for w in self.desktop.root.query_tree().children:
                try:
                    if w.get_attributes().map_state != 2:
                        continue
                    geometry = self.desktop.geometry(w)
                except Exception:
                    continue
                if geometry[2:] == ANSWER_GEOMETRY[2:] and geometry[0] < 1920 and geometry[1] < 1080:
                    return w.id, geometry
            if time.monotonic() >= deadline:
                return None
            time.sleep(0.01)

    def answer_geometry(self, timeout=10.0):
        """Where the answer window stands, or None."""
        found = self.answer_window(timeout)
        return found[1] if found else None

    def test_question_window_shows_its_texts_pictures_and_buttons(self):
        img, path = self.shot("question")
        left, top = LEFT, TOP
        self.assertGreater(count_colour(img, (left + 174, top + 40, left + 494, top + 88), (255, 128, 0)), 50, path)
        self.assertGreater(count_colour(img, (left + 182, top + 104, left + 494, top + 144), (255, 0, 0)), 50, path)
        for x in (134, 331):
            button = (left + x, top + 208, left + x + 155, top + 264)
            self.assertGreater(count_colour(img, button, BLUE, 60), 20, path)
        # The still picture's pink heart and the kitten's red hearts.
        self.assertGreater(count_colour(img, (left + 494, top + 40, left + 718, top + 264), (240, 100, 140), 60), 50,
                           path)
        self.assertGreater(count_colour(img, (left + 37, top + 40, left + 189, top + 200), (220, 30, 50), 60), 10, path)
        self.assertTrue(close_to(img.getpixel((left + 400, top + 300)), (255, 255, 255), 8), path)

    def test_kitten_animates(self):
        box = (LEFT + 37, TOP + 40, LEFT + 189, TOP + 200)
        first, _ = self.shot("kitten-a")
        frame = list(first.crop(box).getdata())
        changed = wait_until(lambda: list(self.shot("kitten-b")[0].crop(box).getdata()) != frame)
        self.assertTrue(changed, "the kitten did not move: see kitten-a and kitten-b")

    def test_pressing_the_background_drags_the_window(self):
        self.desktop.drag(LEFT + 700, TOP + 310, LEFT + 600, TOP + 250)
        wait_until(lambda: self.desktop.geometry(self.window)[:2] == (LEFT - 100, TOP - 60))
        _, path = self.shot("dragged")
        self.assertEqual(self.desktop.geometry(self.window)[:2], (LEFT - 100, TOP - 60), path)

    def hover_no(self):
        """Moves the pointer onto where "不行" started."""
        self.desktop.move_mouse(NO[0], NO[1] - 5)
        self.desktop.move_mouse(*NO)

    def test_no_dodges_vertically_when_hovered(self):
        before, _ = self.shot("before-dodge")
        self.assertEqual(no_button_top(before), 208)
        self.hover_no()
        # From its first place it can only go up: down would need a top beyond 313.
        wait_until(lambda: no_button_top(self.shot("after-dodge")[0]) != 208)
        after, path = self.shot("after-dodge")
        top = no_button_top(after)
        self.assertIsNotNone(top, path)
        self.assertTrue(1 <= top < 208, f"top {top}: {path}")
        # It pleads: "答应我嘛" is twice as wide as "不行".
        column = (LEFT + 331, TOP + 30, LEFT + 486, TOP + 336)
        self.assertGreater(blue_width(after, column), 1.5 * blue_width(before, column), path)
        self.assertEqual(self.desktop.geometry(self.window), (LEFT, TOP, 778, 336), path)

    def caption_box(self, img, top):
        """The bounding box of the blue caption inside "不行" standing at `top`, or None."""
        left, upper = LEFT + 331, TOP + top
        xs, ys = [], []
        for y in range(upper, upper + 56):
            for x in range(left, left + 155):
                if close_to(img.getpixel((x, y)), BLUE, 60):
                    xs.append(x)
                    ys.append(y)
        return (min(xs), min(ys), max(xs) + 1, max(ys) + 1) if xs else None

    def test_every_plea_shows_whole_on_one_line_centred(self):
        pleas = ["不行", "答应我嘛", "房子写你名", "不藏私房钱", "你是我见过的", "最美丽", "最善良", "的女孩", "同意一下嘛"]
        away = (LEFT + 600, TOP + 300)
        top = 208
        for count, plea in enumerate(pleas):
            if count:
                # One move onto the button dodges it once. The pointer leaves only once the button has
                # jumped: Wine merges motions that queue up, and a move away right behind would swallow it.
                self.desktop.move_mouse(LEFT + 331 + 77, TOP + top + 28)
                previous = top

                def moved_and_recaptioned():
                    img = self.shot("plea")[0]
                    now = no_button_top(img)
                    box = now not in (None, previous) and self.caption_box(img, now)
                    return box and box[2] - box[0] >= len(plea) * 17

                wait_until(moved_and_recaptioned)
                self.desktop.move_mouse(*away)
            img, path = self.shot(f"plea-{count}")
            top = no_button_top(img)
            self.assertIsNotNone(top, path)
            if count:
                self.assertNotEqual(top, previous, f"{plea}: the button did not dodge: {path}")
            box = self.caption_box(img, top)
            self.assertIsNotNone(box, f"{plea}: no caption at top {top}: {path}")
            width, height = box[2] - box[0], box[3] - box[1]
            # One line of 20-pixel glyphs, every one of them there: a cut or wrapped caption loses one.
            self.assertTrue(12 <= height <= 24, f"{plea}: caption {box} is {height} high: {path}")
            self.assertTrue(len(plea) * 17 <= width <= len(plea) * 21, f"{plea}: caption {box} is {width} wide: {path}")
            centre = (box[0] + box[2]) / 2 - (LEFT + 331 + 77.5)
            middle = (box[1] + box[3]) / 2 - (TOP + top + 28)
            self.assertTrue(abs(centre) <= 3 and abs(middle) <= 4, f"{plea}: caption {box} off centre: {path}")

    def test_closing_is_refused_until_yes(self):
        self.desktop.move_mouse(LEFT + 600, TOP + 300)
        for close in ("alt+F4", "caption", "alt+F4"):
            if close == "caption":
                self.desktop.click(LEFT + 778 - 15, TOP + 15)
            else:
                self.desktop.key(close)
            box = self.desktop.find("答应我嘛", timeout=10)
            _, path = self.shot(f"refusal-{close}")
            self.assertIsNotNone(box, f"no refusal box after {close}")
            self.desktop.key("Escape")
            self.assertTrue(self.desktop.gone("答应我嘛"), path)
            self.assertIsNone(self.process.poll())
            self.assertEqual(self.desktop.geometry(self.window), (LEFT, TOP, 778, 336))

    def test_escape_leaves_the_question_window_open(self):
        self.desktop.move_mouse(LEFT + 600, TOP + 300)
        has_keyboard = wait_until(lambda: self.desktop.active_title() == QUESTION_TITLE)
        self.assertTrue(has_keyboard, f"the keyboard is with {self.desktop.active_title()!r}")
        self.desktop.key("Escape")
        # A close would be answered with the refusal box; none may come.
        box = self.desktop.find("答应我嘛", timeout=2)
        _, path = self.shot("after-escape")
        self.assertIsNone(box, path)
        self.assertIsNone(self.process.poll())
        self.assertEqual(self.desktop.geometry(self.window), (LEFT, TOP, 778, 336), path)
        # The keys reached the question window all along: the next close request there is refused.
        self.desktop.key("alt+F4")
        self.assertIsNotNone(self.desktop.find("答应我嘛", timeout=10), "no refusal box after Alt+F4")

    def close_answer_by_key(self, keys):
        """Opens the answer window and closes it with `keys`, typed where the focus is."""
        self.desktop.click(*YES)
        self.assertIsNotNone(self.answer_geometry(), "no answer window")
        self.desktop.move_mouse(LEFT + 600, TOP + 320)
        # The modal load has activated it: the keys reach it, not the question window behind.
        active = wait_until(lambda: self.desktop.active_title() == "", timeout=5)
        _, path = self.shot("answer-" + keys)
        self.assertTrue(active, f"the keyboard is with {self.desktop.active_title()!r}: {path}")
        self.desktop.key(keys)
        gone = wait_until(lambda: self.answer_geometry(timeout=0) is None)
        _, path = self.shot("after-" + keys)
        self.assertTrue(gone, path)
        self.assertIsNone(self.desktop.find("答应我嘛", timeout=0.5), path)
        # The question window has the keyboard again, and now closes.
        self.desktop.key("alt+F4")
        self.assertEqual(self.process.wait(timeout=20), 0)

    def test_escape_closes_the_answer_window(self):
        self.close_answer_by_key("Escape")

    def test_alt_f4_closes_the_answer_window(self):
        self.close_answer_by_key("alt+F4")

    def test_yes_opens_the_answer_window_and_then_the_window_closes(self):
        self.desktop.click(*YES)
        turning = self.answer_window()
        self.assertIsNotNone(turning, "no answer window")
        # The answer text, black on the card, where the label stands (its definition's text is empty);
        # it is written once the opening transition is over.
        label = (ANSWER_GEOMETRY[0] + 31, ANSWER_GEOMETRY[1] + 73, ANSWER_GEOMETRY[0] + 279, ANSWER_GEOMETRY[1] + 160)
        wait_until(lambda: count_colour(self.shot("answer")[0], label, (0, 0, 0), 60) > 40, 20)
        img, path = self.shot("answer")
        # The window that turned in is the one that stays: made anew on the X server, it would
        # vanish from the screen for a moment between its last frame and its own look.
        self.assertEqual(self.answer_window(), (turning[0], ANSWER_GEOMETRY), path)
        self.assertGreater(count_colour(img, label, (0, 0, 0), 60), 40, path)

        # Dragging the text moves the answer window.
        x, y = ANSWER_GEOMETRY[0] + 31 + 124, ANSWER_GEOMETRY[1] + 73 + 43
        self.desktop.drag(x, y, x - 200, y - 150)
        dropped = (ANSWER_GEOMETRY[0] - 200, ANSWER_GEOMETRY[1] - 150)
        wait_until(lambda: (self.answer_geometry(timeout=0) or (0, 0))[:2] == dropped)
        moved = self.answer_geometry()
        self.assertEqual(moved[:2], dropped, path)

        # The question window is disabled meanwhile: "不行", no longer covered, does not dodge. A
        # dodge would show within the second that this waits for one.
        self.hover_no()
        dodged = wait_until(lambda: count_colour(self.shot("disabled")[0], NO_RECT, BLUE, 60) <= 20, timeout=1)
        self.assertFalse(dodged, self.shot("disabled")[1])

        # OK turns it away; then a close goes through and the program ends with 0.
        self.desktop.click(moved[0] + ANSWER_OK[0], moved[1] + ANSWER_OK[1])
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and self.answer_geometry(timeout=0) is not None:
            time.sleep(0.05)
        _, path = self.shot("after-ok")
        self.assertIsNone(self.answer_geometry(timeout=0), path)
        self.desktop.move_mouse(LEFT + 600, TOP + 320)
        self.desktop.key("alt+F4")
        self.assertEqual(self.process.wait(timeout=20), 0)
        self.assertIsNone(self.desktop.find("答应我嘛", timeout=0.5))


if __name__ == "__main__":
    unittest.main()
