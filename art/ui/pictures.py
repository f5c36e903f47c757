#!/usr/bin/env python3
"""The interface's pictures, written as SVG to content/textures/ui/: python3 art/ui/pictures.py

All are drawn white or in their own colours and tinted by the image that shows them, so that one picture serves
every panel and button and the UI batches them together.
"""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "textures" / "ui"


def rounded():
    # Sliced with 24 px edges: panels, buttons, tracks and (at 48 x 48) round handles.
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">\n'
            '  <rect x="0" y="0" width="96" height="96" rx="24" ry="24" fill="#FFFFFF"/>\n</svg>\n')


def shadow(steps=16):
    # Rounded rectangles growing outwards, each fainter, so that the edge fades over 32 px; sliced with 48 px edges.
    parts = []
    for i in range(steps):
        inset = 32 * i / steps
        size = 128 - 2 * inset
        radius = 40 - inset
        parts.append(f'  <rect x="{inset:.1f}" y="{inset:.1f}" width="{size:.1f}" height="{size:.1f}" '
                     f'rx="{radius:.1f}" fill="#000000" fill-opacity="{0.9 / steps + 0.02:.3f}"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
            + "\n".join(parts) + "\n</svg>\n")


def hazard():
    # Safety yellow and charcoal at 45 degrees: a sparing accent under titles.
    stripes = [f'  <polygon points="{x},12 {x + 10},12 {x + 22},0 {x + 12},0" fill="#1E232A"/>'
               for x in range(-40, 320, 20)]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="240" height="12" viewBox="0 0 240 12">\n'
            '  <rect width="240" height="12" fill="#FFC21A"/>\n' + "\n".join(stripes) + "\n</svg>\n")


def button():
    # A rounded face on a darker lip, sliced with 24 px edges: the chunky press-me shape of every button.
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">\n'
            '  <rect x="0" y="0" width="96" height="96" rx="24" ry="24" fill="#B8B8B8"/>\n'
            '  <rect x="0" y="0" width="96" height="88" rx="24" ry="24" fill="#FFFFFF"/>\n'
            '  <rect x="10" y="6" width="76" height="10" rx="5" ry="5" fill="#FFFFFF" fill-opacity="0.35"/>\n</svg>\n')


def circle():
    # Round buttons' faces and badges.
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n'
            '  <circle cx="32" cy="32" r="32" fill="#FFFFFF"/>\n</svg>\n')


def quarry():
    # The title's backdrop: a morning quarry of stepped terraces, a haul road and pines under a pale sky; wide enough
    # for 21:9 and cut from the middle on narrower screens.
    w, h = 1680, 720
    parts = [
        '<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="460">'
        '<stop offset="0" stop-color="#5B8FC7"/><stop offset="0.55" stop-color="#A9CBE6"/>'
        '<stop offset="1" stop-color="#F4E3B8"/></linearGradient></defs>',
        f'<rect width="{w}" height="{h}" fill="url(#sky)"/>',
        '<circle cx="1260" cy="170" r="70" fill="#FFF4D0" fill-opacity="0.9"/>',
        '<circle cx="1260" cy="170" r="110" fill="#FFF4D0" fill-opacity="0.25"/>',
        # far ridge
        '<path d="M0,400 L180,330 L360,370 L560,300 L760,360 L980,290 L1200,350 L1420,310 L1680,360 L1680,720 '
        'L0,720 Z" fill="#8FA9A0"/>',
    ]
    # terraces of the pit, each step a lighter top and a darker face
    terraces = [(430, "#C9A877", "#A8875A"), (480, "#BF9C69", "#9C7B4E"), (530, "#B38F5D", "#8E6D43"),
                (580, "#A7844F", "#7F603A")]
    for i, (y, top, face) in enumerate(terraces):
        x0, x1 = 220 + 90 * i, 1460 - 90 * i
        parts.append(f'<path d="M{x0 - 260},{y} L{x0},{y - 18} L{x1},{y - 18} L{x1 + 260},{y} Z" fill="{top}"/>')
        parts.append(f'<rect x="{x0 - 260}" y="{y}" width="{x1 - x0 + 520}" height="40" fill="{face}"/>')
    # the pit floor
    parts.append('<rect x="0" y="600" width="1680" height="70" fill="#735A3C"/>')
    # green banks either side
    parts.append('<path d="M0,470 C160,440 260,470 420,520 L420,720 L0,720 Z" fill="#6E9A4E"/>')
    parts.append('<path d="M1680,470 C1520,440 1420,470 1260,520 L1260,720 L1680,720 Z" fill="#6E9A4E"/>')
    # pines
    for x, y, s in ((60, 470, 1.0), (130, 485, 0.8), (210, 478, 1.1), (1480, 478, 1.1), (1560, 470, 0.9),
                    (1630, 486, 0.8), (330, 500, 0.7), (1350, 500, 0.7)):
        parts.append(f'<path d="M{x},{y - 90 * s} L{x + 28 * s},{y} L{x - 28 * s},{y} Z" fill="#2F5A3A"/>')
        parts.append(f'<rect x="{x - 4 * s}" y="{y}" width="{8 * s}" height="{14 * s}" fill="#5A4030"/>')
    # the haul road winding down, with its edge line
    parts.append('<path d="M520,720 C640,640 700,610 840,600 C980,590 1040,560 1120,520 L1190,520 C1110,580 1040,630 '
                 '900,640 C770,650 730,680 700,720 Z" fill="#6B6259"/>')
    parts.append('<path d="M610,720 C700,655 760,628 870,620 C1000,612 1060,578 1155,520" fill="none" '
                 'stroke="#E8D9A8" stroke-width="3" stroke-dasharray="18 14"/>')
    # the yard floor
    parts.append(f'<rect x="0" y="660" width="{w}" height="60" fill="#7A6A55"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n  '
            + "\n  ".join(parts) + "\n</svg>\n")


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for name, make in (("rounded", rounded), ("shadow", shadow), ("hazard", hazard), ("button", button),
                       ("circle", circle), ("quarry", quarry)):
        (OUT / f"{name}.svg").write_text(make())
        print(f"wrote {OUT / name}.svg")
