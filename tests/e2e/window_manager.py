"""A small window manager for end-to-end tests, standing in for a desktop's manager and taskbar:
it maps and focuses the windows that ask to be mapped, keeps their WM_STATE, iconifies a window
on WM_CHANGE_STATE and brings it back on _NET_ACTIVE_WINDOW. It draws no frames.

Run as `python3 window_manager.py`, on $DISPLAY; it prints "ready" once it manages the screen."""
import sys

from Xlib import X, Xatom, display, error
from Xlib.protocol import event

NORMAL, ICONIC = 1, 3
INPUT_HINT = 1  # WM_HINTS flag: the input field is set


class WindowManager:
    def __init__(self):
        self.x = display.Display()
        self.root = self.x.screen().root
        self.atom = {name: self.x.intern_atom(name) for name in (
            "WM_STATE", "WM_CHANGE_STATE", "WM_PROTOCOLS", "WM_TAKE_FOCUS", "_NET_ACTIVE_WINDOW",
            "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME", "UTF8_STRING")}
        self.iconic = set()  # windows this manager has unmapped to iconify them
        self.own_unmaps = {}  # window id: unmaps of ours whose UnmapNotify has yet to come

    def claim(self):
        """Becomes the screen's manager; fails if another one is running."""
        caught = error.CatchError(error.BadAccess)
        self.root.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask,
                                    onerror=caught)
        self.x.sync()
        if caught.get_error():
            sys.exit("window_manager: another window manager is running")
        check = self.root.create_window(-1, -1, 1, 1, 0, X.CopyFromParent)
        for w in (self.root, check):
            w.change_property(self.atom["_NET_SUPPORTING_WM_CHECK"], Xatom.WINDOW, 32, [check.id])
        check.change_property(self.atom["_NET_WM_NAME"], self.atom["UTF8_STRING"], 8, b"stand-in")
        self.root.change_property(self.atom["_NET_SUPPORTED"], Xatom.ATOM, 32, [self.atom["_NET_ACTIVE_WINDOW"]])
        self.x.sync()

    def set_state(self, window, state):
        window.change_property(self.atom["WM_STATE"], self.atom["WM_STATE"], 32, [state, X.NONE])

    def focus(self, window):
        protocols = window.get_wm_protocols() or []
        hints = window.get_wm_hints()
        if hints is None or not (hints.flags & INPUT_HINT) or hints.input:
            window.set_input_focus(X.RevertToParent, X.CurrentTime)
        if self.atom["WM_TAKE_FOCUS"] in protocols:
            self.send_protocol(window, self.atom["WM_TAKE_FOCUS"])

    def send_protocol(self, window, protocol):
        message = event.ClientMessage(window=window, client_type=self.atom["WM_PROTOCOLS"],
                                      data=(32, [protocol, X.CurrentTime, 0, 0, 0]))
        window.send_event(message)

    def show(self, window):
        self.set_state(window, NORMAL)
        window.map()
        window.configure(stack_mode=X.Above)
        self.focus(window)

    def iconify(self, window):
        if window.id in self.iconic or window.get_attributes().map_state != X.IsViewable:
            return
        self.iconic.add(window.id)
        self.own_unmaps[window.id] = self.own_unmaps.get(window.id, 0) + 1
        window.unmap()
        self.set_state(window, ICONIC)

    def restore(self, window):
        self.iconic.discard(window.id)
        self.show(window)

    def withdrawn(self, window):
        """The client unmapped its window: it is no longer the manager's business."""
        self.iconic.discard(window.id)
        window.delete_property(self.atom["WM_STATE"])

    def handle(self, e):
        if e.type == X.MapRequest:
            self.iconic.discard(e.window.id)
            self.show(e.window)
        elif e.type == X.ConfigureRequest:
            values = {}
            for flag, name in ((X.CWX, "x"), (X.CWY, "y"), (X.CWWidth, "width"), (X.CWHeight, "height"),
                               (X.CWBorderWidth, "border_width"), (X.CWStackMode, "stack_mode")):
                if e.value_mask & flag:
                    values[name] = getattr(e, name)
            if e.value_mask & X.CWSibling and "stack_mode" in values:
                values["sibling"] = e.above
            e.window.configure(**values)
        elif e.type == X.UnmapNotify:
            pending = self.own_unmaps.get(e.window.id, 0)
            if pending and not e.send_event:
                self.own_unmaps[e.window.id] = pending - 1
            elif e.window.id not in self.iconic or e.send_event:
                self.withdrawn(e.window)
        elif e.type == X.DestroyNotify:
            self.iconic.discard(e.window.id)
            self.own_unmaps.pop(e.window.id, None)
        elif e.type == X.ClientMessage:
            if e.client_type == self.atom["WM_CHANGE_STATE"] and e.data[1][0] == ICONIC:
                self.iconify(e.window)
            elif e.client_type == self.atom["_NET_ACTIVE_WINDOW"]:
                self.restore(e.window) if e.window.id in self.iconic else self.show(e.window)

    def run(self):
        self.claim()
        print("ready", flush=True)
        while True:
            e = self.x.next_event()
            try:
                self.handle(e)
                self.x.flush()
            except (error.BadWindow, error.BadDrawable, error.BadMatch):
                continue  # the window went away meanwhile


if __name__ == "__main__":
    WindowManager().run()
