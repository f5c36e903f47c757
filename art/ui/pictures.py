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


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for name, make in (("rounded", rounded), ("shadow", shadow), ("hazard", hazard)):
        (OUT / f"{name}.svg").write_text(make())
        print(f"wrote {OUT / name}.svg")
