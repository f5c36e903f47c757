#!/usr/bin/env python3
"""The splash scene's two logos, written as SVG to content/textures/splash/, and the rating panel's two stars, written
to content/textures/ui/: python3 art/ui/splash_and_stars.py

The studio mark (a hexagonal bolt head holding a "Y" of two girders, over the studio's name) and the game's logo
(the name in safety yellow on a charcoal lip, over a hazard stripe). Letters are thick strokes on a small grid, so
the pictures need no font and look the same wherever they are drawn.
"""
import pathlib

TEXTURES = pathlib.Path(__file__).resolve().parents[2] / "content" / "textures"
OUT = TEXTURES / "splash"
YELLOW, CHARCOAL, WHITE, LIP = "#FFC21A", "#1E232A", "#FFFFFF", "#9C7410"

# Each letter: polylines on a grid 4 wide and 6 high, y down.
LETTERS = {
    "A": [[(0, 6), (0, 2), (2, 0), (4, 2), (4, 6)], [(0, 3.6), (4, 3.6)]],
    "D": [[(0, 0), (2.6, 0), (4, 1.6), (4, 4.4), (2.6, 6), (0, 6), (0, 0)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0.4, 3.4)], [(1.6, 2.4), (4, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "O": [[(1.2, 0), (2.8, 0), (4, 1.2), (4, 4.8), (2.8, 6), (1.2, 6), (0, 4.8), (0, 1.2), (1.2, 0)]],
    "R": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2.2), (3, 3.2), (0, 3.2)], [(2, 3.2), (4, 6)]],
    "S": [[(4, 0.4), (3.6, 0), (0.8, 0), (0, 0.8), (0, 2.2), (0.8, 3), (3.2, 3), (4, 3.8), (4, 5.2), (3.2, 6),
           (0.4, 6), (0, 5.6)]],
    "U": [[(0, 0), (0, 4.8), (1.2, 6), (2.8, 6), (4, 4.8), (4, 0)]],
    "W": [[(0, 0), (0.8, 6), (2, 3), (3.2, 6), (4, 0)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
}


def word(text, x, y, cell, gap, width, color, extra=""):
    """The polylines of `text` with its top left at (x, y), each letter `cell` units to a grid step."""
    paths = []
    for i, letter in enumerate(text):
        left = x + i * (4 * cell + gap)
        for line in LETTERS[letter]:
            d = " ".join(f"{'M' if j == 0 else 'L'}{left + px * cell:.1f},{y + py * cell:.1f}"
                         for j, (px, py) in enumerate(line))
            paths.append(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
                         f'stroke-linejoin="round" stroke-linecap="round"{extra}/>')
    return paths


def word_width(text, cell, gap):
    return len(text) * 4 * cell + (len(text) - 1) * gap


def hexagon(cx, cy, r):
    import math
    return " ".join(f"{cx + r * math.cos(math.radians(60 * k)):.1f},{cy + r * math.sin(math.radians(60 * k)):.1f}"
                    for k in range(6))


def studio_mark():
    w, h = 800, 420
    parts = [
        f'<polygon points="{hexagon(400, 150, 128)}" fill="{YELLOW}"/>',
        f'<polygon points="{hexagon(400, 150, 102)}" fill="{CHARCOAL}"/>',
        # The "Y": two girders meeting a post, each a rail with rungs.
        f'<polygon points="330,80 360,80 412,150 388,150" fill="{YELLOW}"/>',
        f'<polygon points="470,80 440,80 388,150 412,150" fill="{YELLOW}"/>',
        f'<rect x="386" y="146" width="28" height="78" fill="{YELLOW}"/>',
        f'<line x1="356" y1="104" x2="374" y2="104" stroke="{CHARCOAL}" stroke-width="6"/>',
        f'<line x1="426" y1="104" x2="444" y2="104" stroke="{CHARCOAL}" stroke-width="6"/>',
        f'<line x1="392" y1="180" x2="408" y2="180" stroke="{CHARCOAL}" stroke-width="6"/>',
        f'<line x1="392" y1="204" x2="408" y2="204" stroke="{CHARCOAL}" stroke-width="6"/>',
    ]
    name, cell, gap = "YARDWORKS", 9, 16
    left = (w - word_width(name, cell, gap)) / 2
    parts += word(name, left, 322, cell, gap, 11, WHITE)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n  '
            + "\n  ".join(parts) + "\n</svg>\n")


def game_logo():
    w, h = 1040, 360
    name, cell, gap = "HAULYARD", 24, 30
    left = (w - word_width(name, cell, gap)) / 2
    parts = word(name, left + 4, 44 + 8, cell, gap, 30, LIP)   # the lip below the letters
    parts += word(name, left, 44, cell, gap, 40, CHARCOAL)          # an outline round them
    parts += word(name, left, 44, cell, gap, 26, YELLOW)
    stripes = [f'<polygon points="{x},300 {x + 22},300 {x + 48},274 {x + 26},274" fill="{CHARCOAL}"/>'
               for x in range(140, 853, 44)]
    parts += [f'<rect x="140" y="274" width="760" height="26" fill="{YELLOW}"/>'] + stripes
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n  '
            + "\n  ".join(parts) + "\n</svg>\n")


def star(filled):
    # A five-pointed star, 96 px square: filled in white (tinted yellow by the panel) or as a grey outline.
    import math
    points = []
    for k in range(10):
        r = 44 if k % 2 == 0 else 19
        a = math.radians(-90 + 36 * k)
        points.append(f"{48 + r * math.cos(a):.1f},{52 + r * math.sin(a):.1f}")
    shape = " ".join(points)
    body = (f'<polygon points="{shape}" fill="{YELLOW}" stroke="{LIP}" stroke-width="4" stroke-linejoin="round"/>'
            if filled else
            f'<polygon points="{shape}" fill="#3A424D" stroke="#8A94A3" stroke-width="4" stroke-linejoin="round"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">\n  ' + body
            + "\n</svg>\n")


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "studio_mark.svg").write_text(studio_mark())
    (OUT / "game_logo.svg").write_text(game_logo())
    (TEXTURES / "ui" / "star_on.svg").write_text(star(True))
    (TEXTURES / "ui" / "star_off.svg").write_text(star(False))
