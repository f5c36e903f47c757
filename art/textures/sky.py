#!/usr/bin/env python3
"""Sky and terrain pictures made from seeded noise (no outside pictures):

- content/textures/sky/clouds.png: a panorama round the horizon (across: the bearing, wrapping; down: from the
  zenith to the nadir) of soft white clouds over a clear alpha, laid over the sky's gradient;
- content/textures/terrain/grass.png: a tuft of grass blades for a terrain's details;
- content/textures/terrain/rock.png: a calm tiling rock for a terrain's second layer.

    python3 art/textures/sky.py
"""
import math
import os
import random
import struct
import zlib

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "textures")


def write_png(path, width, height, rgba_rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def wrapping_noise(rng, cells_x, cells_y):
    """Value noise that wraps across x (and y), smoothly interpolated, as a function of (x, y) in [0, 1)."""
    grid = [[rng.random() for _ in range(cells_x)] for _ in range(cells_y)]

    def at(x, y):
        gx, gy = x * cells_x, y * cells_y
        x0, y0 = int(gx) % cells_x, int(gy) % cells_y
        x1, y1 = (x0 + 1) % cells_x, (y0 + 1) % cells_y
        fx, fy = gx - math.floor(gx), gy - math.floor(gy)
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        top = grid[y0][x0] * (1 - fx) + grid[y0][x1] * fx
        bottom = grid[y1][x0] * (1 - fx) + grid[y1][x1] * fx
        return top * (1 - fy) + bottom * fy

    return at


def clouds():
    width, height = 512, 256
    rng = random.Random(12)
    octaves = [(wrapping_noise(rng, c, c // 2), w) for c, w in ((6, 0.5), (12, 0.25), (24, 0.15), (48, 0.1))]
    rows = []
    for j in range(height):
        up = 1 - (j + 0.5) / height * 2  # 1 at the zenith, -1 at the nadir
        row = []
        # Clouds in a band above the horizon, thinning to the zenith; none below the horizon.
        band = max(0.0, min(1.0, up * 25)) * max(0.0, min(1.0, 1 - (up - 0.3) * 2.0))
        for i in range(width):
            x, y = i / width, j / height
            n = sum(f(x, y) * w for f, w in octaves)
            cover = max(0.0, min(1.0, (n - 0.44) * 4.5)) * band
            # Thick middles are bright; thin edges and undersides take a blue-grey shade.
            shade = 0.72 + 0.28 * max(0.0, min(1.0, (n - 0.44) * 3))
            grey = int(255 * max(0.0, min(1.0, shade)))
            row += [grey, min(255, grey + 4), min(255, grey + 14), int(255 * cover)]
        rows.append(row)
    write_png(os.path.join(ROOT, "sky", "clouds.png"), width, height, rows)


def grass():
    size = 64
    rng = random.Random(5)
    # Clear pixels carry the blades' green, so that filtering at the edges does not darken them.
    canvas = [[[130, 190, 75, 0] for _ in range(size)] for _ in range(size)]
    for _ in range(14):
        base = rng.uniform(10, size - 10)
        lean = rng.uniform(-12, 12)
        tall = rng.uniform(0.55, 0.95) * size
        green = (rng.randint(115, 150), rng.randint(175, 210), rng.randint(60, 90))
        for step in range(int(tall)):
            t = step / tall
            x = base + lean * t * t
            y = size - 1 - step
            half = max(0.6, 2.2 * (1 - t))
            for px in range(int(x - half), int(x + half) + 1):
                if 0 <= px < size and 0 <= y < size:
                    light = 0.75 + 0.35 * t
                    canvas[y][px] = [min(255, int(c * light)) for c in green] + [255]
    write_png(os.path.join(ROOT, "terrain", "grass.png"), size, size, [sum(row, []) for row in canvas])


def rock():
    size = 128
    rng = random.Random(9)
    octaves = [(wrapping_noise(rng, c, c), w) for c, w in ((4, 0.5), (8, 0.25), (16, 0.15), (32, 0.1))]
    rows = []
    for j in range(size):
        row = []
        for i in range(size):
            n = sum(f(i / size, j / size) * w for f, w in octaves)
            g = int(110 + 70 * n)
            row += [g, g - 4, g - 10, 255]
        rows.append(row)
    write_png(os.path.join(ROOT, "terrain", "rock.png"), size, size, rows)


if __name__ == "__main__":
    clouds()
    grass()
    rock()
