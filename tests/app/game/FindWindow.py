#!/usr/bin/env python3
"""Waits for a top-level window of the given title and prints its id. Unlike xdotool, it reads the title as
_NET_WM_NAME, which is all that some windows, SDL's message boxes among them, give in a form that it can read.
Usage: FindWindow.py TITLE [SECONDS], on the display of $DISPLAY. Exits 1 when none came."""
import ctypes
import sys
import time

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                   ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


def title_of(display, window, name_atom):
    kind, size, count, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
    data = ctypes.c_void_p()
    if x11.XGetWindowProperty(display, window, name_atom, 0, 1024, 0, 0, ctypes.byref(kind), ctypes.byref(size),
                              ctypes.byref(count), ctypes.byref(left), ctypes.byref(data)) != 0 or not data:
        return None
    title = ctypes.string_at(data, count.value).decode("utf-8", "replace")
    x11.XFree(data)
    return title


def find(display, wanted):
    root = x11.XDefaultRootWindow(display)
    name_atom = x11.XInternAtom(display, b"_NET_WM_NAME", 0)
    parent, own_root = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x11.XQueryTree(display, root, ctypes.byref(own_root), ctypes.byref(parent), ctypes.byref(children),
                          ctypes.byref(count)):
        return None
    found = None
    for index in range(count.value):
        if title_of(display, children[index], name_atom) == wanted:
            found = children[index]
    if children:
        x11.XFree(children)
    return found


display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
deadline = time.monotonic() + (float(sys.argv[2]) if len(sys.argv) > 2 else 20)
window = None
while window is None and time.monotonic() < deadline:
    window = find(display, sys.argv[1])
    if window is None:
        time.sleep(0.1)
x11.XCloseDisplay(display)
if window is None:
    sys.exit(1)
print(window)
