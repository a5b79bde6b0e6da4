/* Times a program from its start to the X server's MapNotify of its window, seen from outside:
 * the timer selects SubstructureNotify on the root window before it starts the program, so no
 * map can be missed, and it stamps both moments with the same monotonic clock.
 *   map_timer TITLE COMMAND [ARG...]   prints the milliseconds, then ends the program */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* The window's _NET_WM_NAME (UTF-8) is the title. */
static int HasTitle(Display* display, Window window, const char* title) {
  Atom name = XInternAtom(display, "_NET_WM_NAME", False), utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* value = NULL;
  int same = 0;
  if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count, &after, &value) ==
          Success &&
      value) {
    same = strcmp((const char*)value, title) == 0;
    XFree(value);
  }
  return same;
}

static int Ignore(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0; /* a window may be gone before its title is read */
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: map_timer TITLE COMMAND [ARG...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "map_timer: no display\n");
    return 2;
  }
  XSetErrorHandler(Ignore);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  double start = NowMs();
  pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  double mapped = -1;
  struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
  while (mapped < 0 && NowMs() - start < 30000) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && HasTitle(display, event.xmap.window, argv[1])) {
        mapped = NowMs();
        break;
      }
    }
    if (mapped < 0) poll(&fd, 1, 100);
  }
  kill(-child, SIGKILL);
  waitpid(child, NULL, 0);
  if (mapped < 0) {
    fprintf(stderr, "map_timer: no window titled %s was mapped\n", argv[1]);
    return 1;
  }
  printf("%.1f\n", mapped - start);
  return 0;
}
