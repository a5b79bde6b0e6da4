"""The built program starts under Wine and shows its question window where it belongs."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from desktop import QUESTION_TITLE, Desktop  # noqa: E402


class StartupTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.process = self.desktop.start()

    def tearDown(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def test_question_window_is_centred_with_its_defined_size(self):
        window = self.desktop.find(QUESTION_TITLE)
        self.assertIsNotNone(window, "the question window did not appear")
        _, path = self.desktop.screenshot("startup")
        self.assertEqual(self.desktop.geometry(window), (571, 372, 778, 336), path)


if __name__ == "__main__":
    unittest.main()
