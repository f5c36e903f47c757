#!/usr/bin/env python3
"""Makes content/videos/yard_clip.mp4: four seconds of a toy tipper crossing a sunny yard, with a rising engine
tone, for the video test screen. The pictures are drawn here row by row; the ffmpeg program encodes them.

    python3 art/video/make_test_clip.py [OUT.mp4]
"""
import math
import pathlib
import struct
import subprocess
import sys
import tempfile

WIDTH, HEIGHT, FPS, SECONDS = 320, 180, 24, 4
RATE = 22050
ROOT = pathlib.Path(__file__).resolve().parents[2]
FONT = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"

SKY_TOP, SKY_LOW = (94, 160, 220), (190, 222, 240)
GROUND, ROAD = (120, 160, 80), (70, 74, 80)
YELLOW, CHARCOAL, TYRE = (255, 194, 26), (30, 35, 42), (20, 20, 20)


def frame(t):
    rows = []
    truck_x = int(-90 + (WIDTH + 120) * t / SECONDS)
    bounce = int(2 * math.sin(t * 18))
    for y in range(HEIGHT):
        if y < 110:
            k = y / 110
            sky = tuple(int(a + (b - a) * k) for a, b in zip(SKY_TOP, SKY_LOW))
            row = bytearray(bytes(sky) * WIDTH)
            # the sun
            dy = y - 35
            if abs(dy) < 18:
                half = int(math.sqrt(18 * 18 - dy * dy))
                row[(260 - half) * 3:(260 + half) * 3] = bytes((255, 230, 120)) * (2 * half)
        elif y < 140:
            row = bytearray(bytes(GROUND) * WIDTH)
        else:
            row = bytearray(bytes(ROAD) * WIDTH)
            if 152 <= y < 155:
                for x in range(0, WIDTH, 40):
                    start = (x + int(t * 60)) % WIDTH
                    end = min(start + 20, WIDTH)
                    row[start * 3:end * 3] = bytes((240, 240, 240)) * (end - start)

        def paint(x0, x1, colour):
            x0, x1 = max(x0, 0), min(x1, WIDTH)
            if x1 > x0:
                row[x0 * 3:x1 * 3] = bytes(colour) * (x1 - x0)

        # the tipper: bed, cab with a window, two wheels
        top = 108 + bounce
        if top <= y < top + 22:
            paint(truck_x, truck_x + 56, YELLOW)
        if top - 6 <= y < top:
            paint(truck_x + 2, truck_x + 54, (150, 120, 90))  # its load
        if top + 4 <= y < top + 34:
            paint(truck_x + 60, truck_x + 86, YELLOW)
        if top + 8 <= y < top + 18:
            paint(truck_x + 70, truck_x + 82, (150, 200, 230))
        if top + 22 <= y < top + 34:
            paint(truck_x, truck_x + 60, CHARCOAL)
        for wheel in (truck_x + 14, truck_x + 72):
            dy = y - (top + 36)
            if abs(dy) < 9:
                half = int(math.sqrt(81 - dy * dy))
                paint(wheel - half, wheel + half, TYRE)
        rows.append(bytes(row))
    return b"".join(rows)


def tone():
    samples = bytearray()
    phase = 0.0
    for i in range(RATE * SECONDS):
        t = i / RATE
        pitch = 70 + 40 * t / SECONDS
        phase += 2 * math.pi * pitch / RATE
        value = 0.25 * math.sin(phase) + 0.1 * math.sin(phase * 2.02)
        fade = min(1.0, t * 4, (SECONDS - t) * 4)
        samples += struct.pack("<h", int(32767 * value * fade))
    return bytes(samples)


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "content/videos/yard_clip.mp4"
    out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        sound = pathlib.Path(work) / "tone.raw"
        sound.write_bytes(tone())
        title = f"drawtext=fontfile={FONT}:text='HAULYARD':fontcolor=0x1E232A:fontsize=28:x=12:y=10"
        command = ["ffmpeg", "-v", "error", "-y",
                   "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{WIDTH}x{HEIGHT}", "-r", str(FPS), "-i", "-",
                   "-f", "s16le", "-ar", str(RATE), "-ac", "1", "-i", str(sound),
                   "-vf", title, "-c:v", "libx264", "-preset", "slow", "-crf", "28", "-pix_fmt", "yuv420p",
                   "-c:a", "aac", "-b:a", "48k", "-shortest", "-movflags", "+faststart", str(out)]
        encoder = subprocess.Popen(command, stdin=subprocess.PIPE)
        for index in range(FPS * SECONDS):
            encoder.stdin.write(frame(index / FPS))
        encoder.stdin.close()
        if encoder.wait() != 0:
            sys.exit("ffmpeg failed")
    print(f"wrote {out} ({out.stat().st_size} bytes)")


if __name__ == "__main__":
    main()
