// A question window as the program lays it out, for looking at: run it on a display, or give
// "--png FILE" to save the back buffer after the opening fade and quit.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kit_support.h"
#include "test_pictures.h"

namespace {

using namespace kit_test;

// A soft pink heart on transparency.
std::vector<uint8_t> HeartPng(int size) {
  // Every pixel starts at zero, fully transparent, so only pixels inside the curve get colour.
  std::vector<uint32_t> p(size_t(size) * size, 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // u and v put the origin at the horizontal centre and 42% of the way down, with v growing
      // upward and 0.36 of the size as one unit. For size 300 the pixel (150, 126) maps to (0, 0).
      double u = (x - size / 2.0) / (size * 0.36), v = (size * 0.42 - y) / (size * 0.36);
      double f = (u * u + v * v - 1);
      // The heart curve (u²+v²−1)³ − u²v³: points where it is zero or below lie inside.
      double inside = f * f * f - u * u * v * v * v;
      if (inside <= 0) {
        // Red rises from 200 on the top row to 254 on the bottom row, giving a vertical shade.
        int shade = 200 + int(55.0 * y / size);
        // Opaque ARGB with full alpha, red from the shade, and fixed green and blue.
        p[size_t(y) * size + x] = 0xFF000000u | uint32_t(std::min(255, shade)) << 16 | 0x5A << 8 | 0x8C;
      }
    }
  return MakePng(size, size, p);
}

std::vector<uint8_t> BlinkGif() {
  // Only four colours are given, so MakeGif fills the other 252 palette entries with black.
  const std::vector<uint32_t> palette = {0xFFE4EC, 0xFF6F91, 0xFFB3C6, 0xC9184A};
  std::vector<GifFrame> frames;
  const int n = 60;
  for (int f = 0; f < 4; ++f) {
    std::vector<uint8_t> px(n * n, 0);
    // Radii 10, 14, 18 and 22, so the disc grows across the four 60 by 60 frames, each shown for
    // 20 hundredths of a second.
    int r = 10 + 4 * f;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        int dx = x - n / 2, dy = y - n / 2;
        // Frames 0 to 3 paint the disc with indices 1, 2, 3 and then 1 again. Pixels outside the
        // disc keep index 0.
        if (dx * dx + dy * dy < r * r) px[size_t(y) * n + x] = uint8_t(1 + f % 3);
      }
    frames.push_back({px, 20});
  }
  return MakeGif(n, n, palette, frames);
}

// Refuses every close with the kit's message box, as the program does before "可以啊".
int32_t __stdcall RefuseClose(intptr_t hwnd, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t,
                              intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) {
  Text message("不答应我你关不掉的哦");
  Text title("答应我嘛");
  void* texts = nullptr;
  // The window handle arrives as the first argument because no user data was given when the
  // callback was set.
  DuiMessageBox(DuiGiven(hwnd), &message.text, DuiGiven(0), title.Ref(), {},
                DuiOpt{reinterpret_cast<intptr_t>(&texts), 0}, {}, DuiGiven(1), {}, {}, {});
  // Answering 1 refuses the close, so the window stays open.
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string png;
  // Takes FILE from a "--png FILE" pair. The bound i + 1 < argc ignores a trailing --png with no
  // file, and a later pair overrides an earlier one.
  for (int i = 1; i + 1 < argc; ++i)
    if (!std::strcmp(argv[i], "--png")) png = argv[i + 1];
  StartKit();
  WindowLog log;
  HWND hwnd = MakeWindow(&log);
  DuiWindow window;
  BindLikeTheProgram(&window, hwnd);

  const DuiOpt none16[16] = {};
  Label top, bottom;
  Text face("微软雅黑");
  struct {
    Label* label;
    RECT r;
    const char* text;
    uint32_t rgb;
  } labels[] = {{&top, {264, 60, 764, 120}, "小姐姐，我观察你很久了", 0x80FF},
                {&bottom, {264, 130, 764, 190}, "做我女朋友好不好？", 0xFF}};
  for (auto& l : labels) {
    // Rect corners become position and size, so each label is 500 by 60.
    DuiLabelCreate(l.label, hwnd, l.r.left, l.r.top, l.r.right - l.r.left, l.r.bottom - l.r.top, none16);
    Text caption(l.text);
    DuiLabelText(l.label, caption.Ref());
    DuiLabelFontFace(l.label, face.Ref());
    DuiLabelFontSize(l.label, DuiGiven(24));
    DuiLabelAlignment(l.label, DuiGiven(1));
    DuiLabelTextColour(l.label, DuiGiven(DuiRgbToArgb(l.rgb)));
  }
  ImageBox still, animated;
  RECT zero{};
  // Wraps the picture bytes with a byte-set header. heart and blink stay in scope until main
  // returns, so the pointers in heartSet and blinkSet point at live data for the whole run.
  std::vector<uint8_t> heart = AsByteSet(HeartPng(300)), blink = AsByteSet(BlinkGif());
  RtByteSet heartSet = heart.data(), blinkSet = blink.data();
  // The two option sets differ only in their first value: 0 for the still heart and 1 for the
  // animated GIF.
  const DuiOpt stillArgs[7] = {DuiGiven(0), {}, {}, {}, DuiOpt{reinterpret_cast<intptr_t>(&zero), 0}};
  const DuiOpt animArgs[7] = {DuiGiven(1), {}, {}, {}, DuiOpt{reinterpret_cast<intptr_t>(&zero), 0}};
  DuiImageBoxCreate(&still, hwnd, 24, 60, 224, 224, &heartSet, stillArgs);
  DuiImageBoxCreate(&animated, hwnd, 600, 200, 152, 160, &blinkSet, animArgs);
  Button yes, no;
  Text yesText("可以啊"), noText("不行");
  const DuiOpt yesArgs[8] = {yesText.Ref(), DuiGiven(DuiRgbToArgb(0xFF8800)), face.Ref(), DuiGiven(20)};
  const DuiOpt noArgs[8] = {noText.Ref(), DuiGiven(DuiRgbToArgb(0xFF8800)), face.Ref(), DuiGiven(20)};
  DuiButtonCreate(&yes, hwnd, 290, 240, 155, 56, yesArgs);
  DuiButtonCreate(&no, hwnd, 470, 240, 155, 56, noArgs);

  DuiWindowSetOnClose(&window, RefuseClose, {});
  DuiWindowShow(&window, 1, {}, {}, {}, DuiGiven(3), {}, {}, {}, {});
  DuiWindowSetCloseEffect(&window, 3, {}, {}, {}, DuiGiven(3), {}, {}, {});
  if (!png.empty()) {
    // Lets the opening effect given to Show run its course before the back buffer is read.
    Pump(600);
    int w = 0, h = 0;
    std::vector<uint32_t> pixels = BackBuffer(hwnd, &w, &h);
    // Turns premultiplied pixels back into straight alpha. For example, a = 128 with a channel of
    // 64 gives (64 * 255 + 64) / 128 = 128.
    for (uint32_t& p : pixels) {  // premultiplied to straight alpha for the file
      uint32_t a = p >> 24;
      // Alpha 0 is skipped to avoid dividing by zero, and alpha 255 needs no change.
      if (a && a < 255) {
        auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        p = a << 24 | un(p >> 16 & 0xFF) << 16 | un(p >> 8 & 0xFF) << 8 | un(p & 0xFF);
      }
    }
    std::vector<uint8_t> file = MakePng(w, h, pixels);
    // If the file cannot be opened nothing is written, and the demo still ends normally.
    if (FILE* f = std::fopen(png.c_str(), "wb")) {
      std::fwrite(file.data(), 1, file.size(), f);
      std::fclose(f);
    }
    // DestroyWindow sends no WM_CLOSE, so RefuseClose is never asked and the window goes at once.
    DestroyWindow(hwnd);
  } else {
    // Runs until WM_QUIT arrives or the window is gone.
    DuiRunWindowLoop(DuiGiven(reinterpret_cast<intptr_t>(hwnd)));
  }
  // Reached on both paths, after the window is destroyed or the loop has returned.
  StopKit();
  return 0;
}
