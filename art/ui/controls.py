#!/usr/bin/env python3
"""The on-screen driving controls' pictures, written as SVG to content/textures/ui/controls/:
python3 art/ui/controls.py

The wheel keeps its own colours (charcoal rim, yellow top mark) so that its turn reads at a glance; the pedals and
the round button face are white and tinted by the image that shows them.
"""
import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "textures" / "ui" / "controls"


def wheel():
    # A chunky three-spoke wheel, 256 px: a soft shadow, a thick rim with grip bumps, a yellow mark at the top.
    parts = ['<circle cx="128" cy="132" r="124" fill="#000000" fill-opacity="0.25"/>',
             '<circle cx="128" cy="128" r="120" fill="#1E232A" fill-opacity="0.35"/>']
    # spokes: left, right and down, drawn under the rim's inner edge
    for angle in (180, 0, 90):
        a = math.radians(angle)
        x, y = 128 + 96 * math.cos(a), 128 + 96 * math.sin(a)
        parts.append(f'<line x1="128" y1="128" x2="{x:.1f}" y2="{y:.1f}" stroke="#3A424C" stroke-width="30" '
                     'stroke-linecap="round"/>')
    # the rim; between it and the hub the road shows through the tinted disc
    parts.append('<circle cx="128" cy="128" r="105" fill="none" stroke="#1E232A" stroke-width="28"/>')
    parts.append('<circle cx="128" cy="128" r="118" fill="none" stroke="#4A535E" stroke-width="4"/>')
    parts.append('<circle cx="128" cy="128" r="92" fill="none" stroke="#4A535E" stroke-width="3"/>')
    for i in range(24):
        a = math.radians(i * 15)
        x, y = 128 + 105 * math.cos(a), 128 + 105 * math.sin(a)
        parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4" fill="#39414B"/>')
    parts.append('<rect x="116" y="8" width="24" height="26" rx="6" fill="#FFC21A"/>')
    parts.append('<circle cx="128" cy="128" r="40" fill="#3A424C"/>')
    parts.append('<circle cx="128" cy="128" r="30" fill="#1E232A"/>')
    parts.append('<circle cx="128" cy="128" r="12" fill="#FFC21A"/>')
    body = "\n  ".join(parts)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n  '
            + body + "\n</svg>\n")


def pedal(ribs):
    # A tall rounded pedal with raised ribs, white, 128 x 192.
    parts = ['<rect x="4" y="10" width="120" height="180" rx="26" fill="#000000" fill-opacity="0.25"/>',
             '<rect x="4" y="4" width="120" height="180" rx="26" fill="#D0D0D0"/>',
             '<rect x="4" y="4" width="120" height="172" rx="26" fill="#FFFFFF"/>']
    top, bottom = 30, 150
    for i in range(ribs):
        y = top + (bottom - top) * i / max(ribs - 1, 1)
        parts.append(f'<rect x="24" y="{y - 5:.1f}" width="80" height="10" rx="5" fill="#000000" fill-opacity="0.18"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="192" viewBox="0 0 128 192">\n  '
            + "\n  ".join(parts) + "\n</svg>\n")


def round_button():
    # A round face on a darker lip with a highlight, white, 128 px.
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
            '  <circle cx="64" cy="68" r="60" fill="#000000" fill-opacity="0.25"/>\n'
            '  <circle cx="64" cy="64" r="60" fill="#C8C8C8"/>\n'
            '  <circle cx="64" cy="60" r="56" fill="#FFFFFF"/>\n'
            '  <ellipse cx="64" cy="28" rx="30" ry="10" fill="#FFFFFF" fill-opacity="0.4"/>\n</svg>\n')


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for name, make in (("wheel", wheel), ("pedal_gas", lambda: pedal(5)), ("pedal_brake", lambda: pedal(3)),
                       ("round_button", round_button)):
        (OUT / f"{name}.svg").write_text(make())
        print(f"wrote {OUT / name}.svg")
