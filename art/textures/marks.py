#!/usr/bin/env python3
"""The tyre mark: a tread print across the strip (u) that repeats along it (v), with soft, broken edges.

    python3 art/textures/marks.py            writes content/textures/marks/tyre.png
"""
import math
import os
import random
import struct
import zlib

WIDTH, HEIGHT = 64, 64
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "textures", "marks")


def write_png(path, width, height, rgba_rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def tread(u, v):
    """How much rubber a point of the print took: chevron blocks either side of a centre rib."""
    across = abs(u - 0.5) * 2  # 0 in the middle, 1 at the edges
    if across > 0.92:
        return 0.0
    edge = min(1.0, (0.92 - across) / 0.12)
    if across < 0.12:
        return 0.75 * edge  # the rib
    phase = (v * 4 + across * 0.9) % 1.0  # four chevrons along one repeat, slanted outwards
    block = 1.0 if phase < 0.55 else 0.15
    return block * edge


def main():
    rng = random.Random(7)
    os.makedirs(OUT, exist_ok=True)
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            u, v = (x + 0.5) / WIDTH, (y + 0.5) / HEIGHT
            grit = 0.8 + 0.2 * rng.random()
            alpha = tread(u, v) * grit
            shade = 40 + int(20 * rng.random())
            row += [shade, shade - 4, shade - 8, int(round(255 * max(0.0, min(1.0, alpha))))]
        rows.append(row)
    write_png(os.path.join(OUT, "tyre.png"), WIDTH, HEIGHT, rows)


if __name__ == "__main__":
    main()
