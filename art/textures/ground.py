#!/usr/bin/env python3
"""Tiling ground textures: calm packed dirt with fine gravel, made from seeded noise (no outside pictures).

    python3 art/textures/ground.py            writes content/textures/ground/*.png
"""
import math
import os
import random
import struct
import zlib

SIZE = 256
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "textures", "ground")


def write_png(path, width, height, rgb_rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rgb_rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def tiling_noise(rng, cells):
    """Value noise on a grid of `cells` that wraps, smoothly interpolated, as a function of (x, y) in [0, 1)."""
    grid = [[rng.random() for _ in range(cells)] for _ in range(cells)]

    def at(x, y):
        gx, gy = x * cells, y * cells
        x0, y0 = int(gx) % cells, int(gy) % cells
        x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
        fx, fy = gx - math.floor(gx), gy - math.floor(gy)
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        top = grid[y0][x0] * (1 - fx) + grid[y0][x1] * fx
        bottom = grid[y1][x0] * (1 - fx) + grid[y1][x1] * fx
        return top * (1 - fy) + bottom * fy

    return at


def ground(name, seed, dark, light, speckle, grit=0.5):
    rng = random.Random(seed)
    octaves = [(tiling_noise(rng, c), w) for c, w in ((4, 0.45), (8, 0.25), (16, 0.15), (32, 0.1), (64, 0.05))]
    stones = tiling_noise(rng, 96)
    rows = []
    for j in range(SIZE):
        row = []
        for i in range(SIZE):
            x, y = i / SIZE, j / SIZE
            n = sum(f(x, y) * w for f, w in octaves)
            t = min(1.0, max(0.0, (n - 0.25) * 1.8))
            colour = [dark[k] + (light[k] - dark[k]) * t for k in range(3)]
            s = stones(x, y)
            if s > 0.72:  # small stones catch the light
                amount = min(1.0, (s - 0.72) * 6) * grit
                colour = [colour[k] + (speckle[k] - colour[k]) * amount for k in range(3)]
            jitter = (rng.random() - 0.5) * 6
            row.extend(max(0, min(255, int(c + jitter))) for c in colour)
        rows.append(row)
    write_png(os.path.join(OUT, name + ".png"), SIZE, SIZE, rows)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    ground("dirt", 11, dark=(112, 98, 80), light=(138, 122, 100), speckle=(160, 150, 134), grit=0.35)
    ground("gravel", 23, dark=(120, 116, 108), light=(158, 152, 140), speckle=(200, 196, 186), grit=0.8)
    ground("grass", 37, dark=(88, 118, 62), light=(122, 150, 80), speckle=(140, 160, 96), grit=0.3)
