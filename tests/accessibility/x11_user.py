"""What a user does to a program's window on the X server: focus it, type, close it.

There is no window manager in the test session, so this does the little a window manager
would: give a newly shown window the keyboard focus and pass on the close request.
"""

from Xlib import X, XK, display, protocol
from Xlib.ext import xtest


class X11User:
    def __init__(self):
        self._display = display.Display()
        self._root = self._display.screen().root

    def shown_windows_of(self, pid):
        """The top-level windows of process `pid` that are on the screen."""
        pid_atom = self._display.intern_atom("_NET_WM_PID")
        windows = []
        for window in self._root.query_tree().children:
            if window.get_attributes().map_state != X.IsViewable:
                continue
            owner = window.get_full_property(pid_atom, X.AnyPropertyType)
            if owner is not None and list(owner.value) == [pid]:
                windows.append(window)
        return windows

    def park_pointer(self):
        """Moves the mouse pointer to the screen's corner, off every window, so that no
        tooltip comes up under it."""
        xtest.fake_input(self._display, X.MotionNotify, x=0, y=0)
        self._display.sync()

    def focus(self, window):
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self._display.sync()

    def type_keys(self, *key_names):
        """Presses and releases each key, named as X names keys ("1", "Return", "KP_Enter")."""
        for name in key_names:
            keycode = self._display.keysym_to_keycode(XK.string_to_keysym(name))
            if keycode == 0:
                raise ValueError(f"no key for {name!r} on this keyboard")
            xtest.fake_input(self._display, X.KeyPress, keycode)
            xtest.fake_input(self._display, X.KeyRelease, keycode)
        self._display.sync()

    def press_chord(self, *key_names):
        """Holds the keys down in order and lets them go in reverse: ("Shift_L", "F10")."""
        keycodes = []
        for name in key_names:
            keycode = self._display.keysym_to_keycode(XK.string_to_keysym(name))
            if keycode == 0:
                raise ValueError(f"no key for {name!r} on this keyboard")
            keycodes.append(keycode)
        for keycode in keycodes:
            xtest.fake_input(self._display, X.KeyPress, keycode)
        for keycode in reversed(keycodes):
            xtest.fake_input(self._display, X.KeyRelease, keycode)
        self._display.sync()

    def type_chord(self, modifier, key):
        """Holds the modifier ("Control_L") while pressing and releasing the key ("s")."""
        codes = [self._display.keysym_to_keycode(XK.string_to_keysym(name))
                 for name in (modifier, key)]
        if 0 in codes:
            raise ValueError(f"no key for {modifier}+{key} on this keyboard")
        xtest.fake_input(self._display, X.KeyPress, codes[0])
        xtest.fake_input(self._display, X.KeyPress, codes[1])
        xtest.fake_input(self._display, X.KeyRelease, codes[1])
        xtest.fake_input(self._display, X.KeyRelease, codes[0])
        self._display.sync()

    def close(self, window):
        """Asks the window to close, as the close button of its title bar does."""
        protocols = self._display.intern_atom("WM_PROTOCOLS")
        delete_window = self._display.intern_atom("WM_DELETE_WINDOW")
        request = protocol.event.ClientMessage(
            window=window,
            client_type=protocols,
            data=(32, [delete_window, X.CurrentTime, 0, 0, 0]),
        )
        window.send_event(request, event_mask=X.NoEventMask)
        self._display.sync()
