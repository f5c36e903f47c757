#!/usr/bin/env python3
"""Makes the invented games that the development promotion server offers: their icons, house-ad pictures, broadcast
strips and a short looping video of each, written to content/promo_server/ with games.json, which the server reads.

Pictures are drawn here with a few signed-distance shapes and written as PNG by hand; the video is encoded from
frames by the ffmpeg program (needed only to remake it).

    python3 art/promo_server/make_promo_games.py
"""
import json
import math
import os
import struct
import subprocess
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "promo_server")

# name, id, sky top, sky bottom, ground, accent, motif
GAMES = [
    ("Crane Cove", "crane_cove", (70, 130, 200), (170, 210, 240), (60, 110, 150), (255, 194, 26), "crane"),
    ("Orchard Dash", "orchard_dash", (120, 180, 90), (220, 240, 170), (70, 130, 60), (230, 60, 50), "tree"),
    ("Tidal Tug", "tidal_tug", (30, 60, 120), (90, 160, 200), (20, 80, 130), (250, 120, 40), "boat"),
    ("Rail Rumble", "rail_rumble", (200, 120, 70), (250, 210, 150), (120, 80, 60), (40, 40, 50), "train"),
    ("Skyline Stack", "skyline_stack", (40, 30, 80), (200, 110, 140), (50, 40, 70), (255, 220, 120), "tower"),
    ("Quarry Quest", "quarry_quest", (150, 170, 190), (230, 220, 200), (140, 120, 90), (255, 194, 26), "rock"),
    ("Harbour Hop", "harbour_hop", (60, 90, 110), (160, 190, 200), (50, 70, 90), (220, 80, 60), "boat"),
    ("Snowplough Sprint", "snowplough_sprint", (150, 190, 230), (240, 248, 255), (230, 235, 245), (240, 90, 30), "rock"),
]


def png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x / width, y / height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    blob = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    blob += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(blob)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def box(px, py, cx, cy, hw, hh):
    dx, dy = abs(px - cx) - hw, abs(py - cy) - hh
    return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0)


def motif_distance(kind, x, y, phase):
    """Distance to the game's motif in a unit square (y down), negative inside."""
    if kind == "crane":
        mast = box(x, y, 0.35, 0.55, 0.03, 0.35)
        jib = box(x, y, 0.55, 0.22, 0.3, 0.025)
        hook = box(x, y, 0.7 + 0.1 * math.sin(phase), 0.38, 0.04, 0.05)
        return min(mast, jib, hook)
    if kind == "tree":
        trunk = box(x, y, 0.5, 0.72, 0.04, 0.14)
        crown = math.hypot(x - 0.5, y - 0.45) - 0.2
        fruit = math.hypot(x - 0.42 - 0.02 * math.sin(phase), y - 0.42) - 0.04
        return min(trunk, crown, fruit)
    if kind == "boat":
        bob = 0.02 * math.sin(phase)
        hull = box(x, y, 0.5, 0.68 + bob, 0.26, 0.06)
        cabin = box(x, y, 0.44, 0.57 + bob, 0.09, 0.06)
        funnel = box(x, y, 0.6, 0.55 + bob, 0.03, 0.07)
        return min(hull, cabin, funnel)
    if kind == "train":
        shift = 0.1 * math.sin(phase)
        body = box(x, y, 0.5 + shift, 0.6, 0.25, 0.08)
        cab = box(x, y, 0.66 + shift, 0.47, 0.08, 0.07)
        wheel = min(math.hypot(x - 0.38 - shift, y - 0.7) - 0.05, math.hypot(x - 0.62 - shift, y - 0.7) - 0.05)
        return min(body, cab, wheel)
    if kind == "tower":
        sway = 0.015 * math.sin(phase)
        return min(box(x, y, 0.5 + sway * i, 0.8 - 0.13 * i, 0.16 - 0.02 * i, 0.06) for i in range(5))
    rock = math.hypot((x - 0.5) * 1.3, y - 0.66) - 0.22
    pick = box(x, y, 0.5, 0.38 + 0.03 * math.sin(phase), 0.12, 0.02)
    return min(rock, pick)


def scene(game, phase=0.0, motif_scale=1.0, motif_x=0.5):
    _, _, top, bottom, ground, accent, kind = game

    def pixel(x, y):
        horizon = 0.72 + 0.03 * math.sin(x * 9 + phase)
        colour = mix(top, bottom, y / horizon) if y < horizon else mix(ground, (20, 25, 30), (y - horizon) * 2)
        sun = math.hypot(x - 0.82, y - 0.2) - 0.08
        if sun < 0:
            colour = mix(colour, (255, 240, 190), 0.9)
        mx = (x - motif_x) / motif_scale + 0.5
        my = (y - 0.5) / motif_scale + 0.5
        d = motif_distance(kind, mx, my, phase)
        if d < 0:
            colour = mix(accent, (30, 35, 42), -d * 3)
        elif d < 0.012:
            colour = (30, 35, 42)
        return colour

    return pixel


def icon(game):
    base = scene(game, 0.0, 1.0)

    def pixel(x, y):
        corner = box(x, y, 0.5, 0.5, 0.38, 0.38) - 0.1
        if corner > 0:
            return (30, 35, 42)
        return base(x, y)

    return pixel


def clip(path, game):
    """A short looping video of a game's scene: 3 s at 15 frames a second, encoded by ffmpeg."""
    frames, width, height = 45, 320, 180
    raw = bytearray()
    for f in range(frames):
        pixel = scene(game, 2 * math.pi * f / frames, 0.9, 0.5)
        for y in range(height):
            for x in range(width):
                raw.extend(pixel(x / width, y / height))
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s",
                    f"{width}x{height}", "-r", "15", "-i", "-", "-c:v", "mpeg4", "-q:v", "5", "-pix_fmt", "yuv420p",
                    "-an", path], input=bytes(raw), check=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    catalogue = []
    for game in GAMES:
        name, key = game[0], game[1]
        files = {
            "icon": f"{key}_icon.png",
            "interstitial": f"{key}_interstitial.png",
            "fullscreen": f"{key}_fullscreen.png",
            "broadcast": f"{key}_broadcast.png",
            "video": f"{key}_clip.mp4",
        }
        png(os.path.join(OUT, files["icon"]), 128, 128, icon(game))
        png(os.path.join(OUT, files["interstitial"]), 480, 320, scene(game, 0.4, 0.8, 0.45))
        png(os.path.join(OUT, files["fullscreen"]), 640, 360, scene(game, 0.8, 0.9, 0.35))
        png(os.path.join(OUT, files["broadcast"]), 512, 96, scene(game, 1.2, 0.9, 0.2))
        clip(os.path.join(OUT, files["video"]), game)
        catalogue.append({"name": name, "key": key, "files": files})
        print("made", name)
    old_clip = os.path.join(OUT, "promo_clip.mp4")
    if os.path.exists(old_clip):
        os.remove(old_clip)
    with open(os.path.join(OUT, "games.json"), "w") as f:
        json.dump({"games": catalogue}, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
