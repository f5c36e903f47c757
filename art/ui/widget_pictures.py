#!/usr/bin/env python3
"""The widget sample's pictures, written as SVG to content/textures/ui/widget_*.svg: python3 art/ui/widget_pictures.py

Glyphs and icons are paths, never SVG text, so that they look the same wherever the picture is decoded. Shapes that a
panel or button tints are drawn white; the rest carry their own colours from the look-and-feel palette.
"""
import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "textures" / "ui"

YELLOW = "#FFC21A"
CHARCOAL = "#1E232A"
AMBER = "#FF9A1A"
WHITE = "#FFFFFF"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  ' + "\n  ".join(body) + "\n</svg>\n")


def rounded():
    # Sliced with 24 px edges: the cards of the paged list and the sample's panels, tinted by their images.
    return svg(96, 96, ['<rect width="96" height="96" rx="24" ry="24" fill="#FFFFFF"/>'])


def button():
    # A rounded face on a darker lip with a soft highlight, sliced with 24 px edges, tinted yellow or green.
    return svg(96, 96, ['<rect width="96" height="96" rx="24" ry="24" fill="#B0B0B0"/>',
                        '<rect width="96" height="86" rx="24" ry="24" fill="#FFFFFF"/>',
                        '<rect x="12" y="7" width="72" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.4"/>'])


def coin():
    # The money counter's coin: a gold disc with a rim and a stamped loader bucket.
    return svg(64, 64, [
        '<circle cx="32" cy="33" r="30" fill="#B07A00"/>',
        '<circle cx="32" cy="31" r="29" fill="#FFC21A"/>',
        '<circle cx="32" cy="31" r="22" fill="none" stroke="#E0A000" stroke-width="4"/>',
        # a bucket: a tilted scoop with three teeth
        '<path d="M18,24 L46,24 L42,40 L22,40 Z" fill="#B07A00"/>',
        '<path d="M22,40 L25,45 L28,40 L31,45 L34,40 L37,45 L40,40 Z" fill="#B07A00"/>',
        '<rect x="29" y="16" width="6" height="9" rx="2" fill="#B07A00"/>',
    ])


# Digits as strokes on a 40 x 64 cell: a dark outline under a yellow core, chunky like the titles' face.
DIGITS = {
    "0": ["M20,8 C6,8 6,56 20,56 C34,56 34,8 20,8 Z"],
    "1": ["M12,16 L22,8 L22,56", "M12,56 L32,56"],
    "2": ["M8,18 C10,4 32,4 32,18 C32,30 8,40 8,56 L32,56"],
    "3": ["M8,12 C14,4 32,6 30,18 C29,28 18,30 16,30 C36,30 36,58 18,57 C12,57 8,54 7,50"],
    "4": ["M26,56 L26,8 L6,40 L34,40"],
    "5": ["M31,8 L11,8 L9,28 C16,24 32,24 32,40 C32,58 12,58 7,50"],
    "6": ["M29,10 C16,4 7,18 8,38 C9,58 32,58 32,41 C32,26 12,26 9,36"],
    "7": ["M6,8 L33,8 L16,56"],
    "8": ["M20,30 C6,30 6,8 20,8 C34,8 34,30 20,30 C4,30 4,56 20,56 C36,56 36,30 20,30 Z"],
    "9": ["M31,28 C28,38 8,38 8,23 C8,6 32,6 32,24 C32,46 22,58 10,54"],
}


def glyph(paths, width=40):
    body = []
    for colour, stroke in ((CHARCOAL, 15), (YELLOW, 8)):
        for d in paths:
            body.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{stroke}" '
                        'stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(width, 64, body)


def dot():
    return svg(20, 64, [f'<circle cx="10" cy="54" r="7" fill="{CHARCOAL}"/>',
                        f'<circle cx="10" cy="54" r="3.5" fill="{YELLOW}"/>'])


def dollar():
    return glyph(["M30,16 C26,8 10,8 10,20 C10,32 30,30 30,44 C30,56 12,56 8,48", "M20,4 L20,60"])


def spark(frame, frames):
    # The celebration flip-book: a star that swells, turns and throws off sparks, then settles.
    t = frame / frames
    scale = 0.55 + 0.45 * math.sin(math.pi * t)
    turn = 72 * t
    cx = cy = 48

    def star(r_out, r_in, fill):
        points = []
        for i in range(10):
            r = r_out if i % 2 == 0 else r_in
            a = math.radians(turn + 36 * i - 90)
            points.append(f"{cx + r * scale * math.cos(a):.1f},{cy + r * scale * math.sin(a):.1f}")
        return f'<polygon points="{" ".join(points)}" fill="{fill}" stroke="{CHARCOAL}" stroke-width="3" ' \
               'stroke-linejoin="round"/>'

    body = [f'<circle cx="{cx}" cy="{cy}" r="{44 * scale:.1f}" fill="{YELLOW}" fill-opacity="{0.35 * scale:.2f}"/>']
    for i in range(8):
        a = math.radians(45 * i + 22.5 + turn)
        r = 20 + 24 * t
        body.append(f'<circle cx="{cx + r * math.cos(a):.1f}" cy="{cy + r * math.sin(a):.1f}" '
                    f'r="{4 * (1 - t) + 1:.1f}" fill="{WHITE}" fill-opacity="{1 - 0.8 * t:.2f}"/>')
    body.append(star(40, 17, YELLOW))
    body.append(star(20, 9, "#FFE9A0"))
    return svg(96, 96, body)


def beacon(state):
    # A loader's warning beacon in three turns of its mirror: the lit side sweeps left, to the front, right.
    reflector_x = (34, 48, 62)[state]
    reflector_w = (7, 13, 7)[state]
    body = []
    # light thrown out of the lit side, drawn first so that the dome covers its roots
    if state == 1:
        body.append(f'<circle cx="48" cy="46" r="44" fill="{YELLOW}" fill-opacity="0.22"/>')
        body.append(f'<circle cx="48" cy="46" r="34" fill="{YELLOW}" fill-opacity="0.25"/>')
    else:
        side = -1 if state == 0 else 1
        edge = 48 + side * 20
        far = 48 + side * 48
        body.append(f'<path d="M{edge},34 L{far},14 L{far},78 L{edge},58 Z" fill="{YELLOW}" fill-opacity="0.35"/>')
        body.append(f'<path d="M{edge},40 L{far},32 L{far},60 L{edge},52 Z" fill="{YELLOW}" fill-opacity="0.45"/>')
    dome = "M26,72 L30,32 C32,16 64,16 66,32 L70,72 Z"
    body.append(f'<path d="{dome}" fill="#D96E00"/>')
    body.append(f'<ellipse cx="{reflector_x}" cy="46" rx="{reflector_w}" ry="20" fill="{AMBER}"/>')
    body.append(f'<ellipse cx="{reflector_x}" cy="42" rx="{max(reflector_w - 5, 2)}" ry="11" fill="#FFF1C0"/>')
    body.append(f'<path d="{dome}" fill="none" stroke="{CHARCOAL}" stroke-width="3" stroke-linejoin="round"/>')
    body.append(f'<rect x="18" y="70" width="60" height="16" rx="4" fill="{CHARCOAL}"/>')
    return svg(96, 96, body)


def pictures():
    yield "widget_rounded", rounded()
    yield "widget_button", button()
    yield "widget_coin", coin()
    for digit, paths in DIGITS.items():
        yield f"widget_digit_{digit}", glyph(paths)
    yield "widget_digit_dot", dot()
    yield "widget_digit_dollar", dollar()
    for frame in range(8):
        yield f"widget_spark_{frame}", spark(frame, 8)
    for state in range(3):
        yield f"widget_beacon_{state}", beacon(state)


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for name, text in pictures():
        (OUT / f"{name}.svg").write_text(text)
    print(f"wrote the widget pictures to {OUT}")
