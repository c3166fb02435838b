"""Waits for a top-level X window whose name contains the given text and writes its picture
as a PNG file once it shows more than a plain background and has stayed the same for three
seconds.

    /usr/bin/python3 grab_window.py NAME_PART OUTPUT.png [TIMEOUT_SECONDS]
"""
import struct
import sys
import time
import zlib

from Xlib import X, display


def find_window(root, part):
    for window in root.query_tree().children:
        name = window.get_wm_name()
        if isinstance(name, bytes):
            name = name.decode("utf-8", "replace")
        attributes = window.get_attributes()
        if name and part in name and attributes.map_state == X.IsViewable:
            return window
    return None


def pixels(window):
    geometry = window.get_geometry()
    image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    return geometry.width, geometry.height, image.data


def write_png(path, width, height, bgrx):
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        row = bgrx[y * width * 4:(y + 1) * width * 4]
        for x in range(width):
            rows += bytes((row[4 * x + 2], row[4 * x + 1], row[4 * x]))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        out.write(chunk(b"IEND", b""))


def main():
    part, output = sys.argv[1], sys.argv[2]
    deadline = time.monotonic() + (float(sys.argv[3]) if len(sys.argv) > 3 else 120)
    root = display.Display().screen().root
    last, steady = None, 0
    while time.monotonic() < deadline:
        window = find_window(root, part)
        if window is not None:
            picture = pixels(window)
            steady = steady + 1 if picture == last else 0
            colours = len(set(picture[2][i:i + 4] for i in range(0, len(picture[2]), 4 * 97)))
            if steady >= 3 and colours > 8:
                write_png(output, *picture)
                print(f"{output}: {picture[0]} x {picture[1]}")
                return 0
            last = picture
        time.sleep(1)
    sys.exit(f"no steady window named like '{part}' within the time")


if __name__ == "__main__":
    sys.exit(main())
