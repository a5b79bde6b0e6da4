"""Takes the README's pictures from the built program on the current display: the question window
once it has faded in, then the answer window that "可以啊" opens, once its text shows.
Usage: readme_shots.py OUTPUT_DIR (run through scripts/readme-shots.sh)."""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from desktop import QUESTION_TITLE, Desktop, wait_until  # noqa: E402

YES = (134 + 77, 208 + 28)  # the middle of "可以啊" in the question window
ANSWER_SIZE = (307, 227)
ANSWER_LABEL = (31, 73, 279, 160)  # where the answer text stands in the answer window


def grab(desktop, box):
    x, y, w, h = box
    return desktop.screenshot("readme", (x, y, x + w, y + h))[0]


def answer_box(desktop):
    for w in desktop.root.query_tree().children:
        try:
            if w.get_attributes().map_state == 2 and desktop.geometry(w)[2:] == ANSWER_SIZE:
                return desktop.geometry(w)
        except Exception:
            continue
    return None


def dark_pixels(img, box):
    return sum(1 for p in img.crop(box).getdata() if max(p) < 60)


def main(out_dir):
    desktop = Desktop()
    process = desktop.start()
    try:
        window = desktop.find(QUESTION_TITLE)
        if window is None:
            sys.exit("readme_shots: the question window did not appear")
        question = desktop.geometry(window)
        # Xvfb shows a fading window darkened by its alpha: the white corner of the body turns
        # fully white when the fade is done.
        corner = (question[2] - 10, question[3] - 10)
        if not wait_until(lambda: grab(desktop, question).getpixel(corner) == (255, 255, 255), timeout=10):
            sys.exit("readme_shots: the question window did not finish fading in")
        grab(desktop, question).save(os.path.join(out_dir, "question-window.png"))

        desktop.click(question[0] + YES[0], question[1] + YES[1])
        desktop.move_mouse(0, 0)
        answer = wait_until(lambda: answer_box(desktop), timeout=10)
        if answer is None:
            sys.exit("readme_shots: the answer window did not appear")
        # The text is written once the opening transition has ended.
        if not wait_until(lambda: dark_pixels(grab(desktop, answer), ANSWER_LABEL) > 40, timeout=10):
            sys.exit("readme_shots: the answer text did not show")
        grab(desktop, answer).save(os.path.join(out_dir, "answer-window.png"))
    finally:
        process.kill()
        process.wait()
    print("readme_shots: question-window.png and answer-window.png written to " + out_dir)


if __name__ == "__main__":
    main(sys.argv[1])
