"""Interface sounds: short, soft-edged and bright, like tapping a plastic toy. Mostly struck tones and small clicks."""

from catalog import sound
from synth import (
    BELL,
    GLOCK,
    MARIMBA,
    PING,
    bandpass,
    curve,
    decay,
    glide,
    highpass,
    lowpass,
    midi_hz,
    partials,
    place,
    samples,
    silence,
    sine,
    square,
    white,
)


def tap(rng, centre=3000.0, length=0.006, q=1.5):
    """A tiny plastic tap: a noise burst through a band-pass, gone in a few milliseconds."""
    n = samples(length * 4)
    burst = white(n, rng) * decay(n, length)
    return bandpass(burst, centre, q)


def blip(f0, f1, length, rng=None, attack=0.003):
    """A sine that slides in pitch, with a quick rise and a smooth fall."""
    n = samples(length)
    tone = sine(glide(f0, f1, n), n) + 0.15 * sine(glide(2 * f0, 2 * f1, n), n)
    return tone * curve([(0, 0), (attack, 1), (length * 0.35, 0.7), (length, 0)], n)


def sparkle(rng, length, density=60.0, low=4000.0, high=9000.0, level=0.25):
    """Scattered high pings that thin out: the glitter behind rewards and stars."""
    out = silence(length + 0.1)
    count = int(density * length)
    for i in range(count):
        at = rng.uniform(0, length) * (i / count) ** 0.5
        ping = partials(rng.uniform(low, high), 0.08, [(1.0, 1.0, 0.02)])
        place(out, ping, at, level * rng.uniform(0.4, 1.0) * (1 - at / (length + 0.1)))
    return out


def swoosh(rng, f0, f1, length):
    """Air moved by a panel sliding: noise through a band-pass whose centre sweeps."""
    n = samples(length)
    env = curve([(0, 0), (length * 0.4, 1), (length, 0)], n)
    return lowpass(bandpass(white(n, rng), glide(f0, f1, n), 1.2), 5000.0) * env


@sound("Click", "ui/click", volume=0.9)
def click(rng):
    body = partials(1250, 0.05, [(1.0, 1.0, 0.012), (2.4, 0.3, 0.006)])
    out = silence(0.06)
    place(out, tap(rng, 3200), 0)
    place(out, body, 0.001, 0.8)
    return out


@sound("Back", "ui/back", volume=0.5)
def back(rng):
    out = silence(0.28)
    place(out, tap(rng, 2600), 0, 0.5)
    place(out, partials(midi_hz(79), 0.16, MARIMBA), 0.0)
    place(out, partials(midi_hz(74), 0.2, MARIMBA), 0.07)
    return out


@sound("Open", "ui/open", volume=0.45)
def open_panel(rng):
    out = silence(0.3)
    place(out, swoosh(rng, 700, 3500, 0.2), 0, 0.35)
    place(out, blip(420, 880, 0.14), 0.02, 0.8)
    place(out, partials(midi_hz(84), 0.14, MARIMBA), 0.13, 0.35)
    return out


@sound("Close", "ui/close", volume=0.5)
def close_panel(rng):
    out = silence(0.26)
    place(out, swoosh(rng, 3200, 600, 0.18), 0, 0.35)
    place(out, blip(860, 400, 0.14), 0.01, 0.8)
    place(out, tap(rng, 1800, 0.008), 0.14, 0.4)
    return out


@sound("Buy", "ui/buy", volume=0.6)
def buy(rng):
    out = silence(0.75)
    place(out, tap(rng, 2200, 0.01, 1.0), 0, 0.9)  # the drawer
    place(out, tap(rng, 4200, 0.004), 0.035, 0.5)
    place(out, partials(midi_hz(88), 0.7, BELL), 0.05, 0.6)
    place(out, partials(midi_hz(92), 0.7, BELL), 0.09, 0.5)
    place(out, sparkle(rng, 0.4, 40), 0.06, 0.6)
    return out


@sound("GoldBuy", "ui/gold_buy", volume=0.65)
def gold_buy(rng):
    out = silence(1.1)
    place(out, tap(rng, 2200, 0.01, 1.0), 0, 0.9)
    for i, note in enumerate((84, 88, 91, 96)):
        place(out, partials(midi_hz(note), 0.8, BELL), 0.04 + 0.055 * i, 0.5)
    place(out, partials(midi_hz(100), 0.9, GLOCK), 0.26, 0.35)
    place(out, sparkle(rng, 0.8, 70), 0.05, 0.7)
    return out


@sound("Coin", "ui/coin", volume=0.45)
def coin(rng):
    # Played many times a second while a counter runs: very short, no low end, nothing that smears.
    out = silence(0.07)
    place(out, partials(2637, 0.07, PING), 0, 1.0)
    place(out, tap(rng, 6000, 0.002), 0, 0.3)
    return out


@sound("Reward", "ui/reward", volume=0.7)
def reward(rng):
    out = silence(1.5)
    notes = (72, 76, 79, 84, 88)
    for i, note in enumerate(notes):
        place(out, partials(midi_hz(note), 0.5, MARIMBA), 0.07 * i, 0.7)
        place(out, partials(midi_hz(note + 12), 0.9, GLOCK), 0.07 * i, 0.25)
    place(out, partials(midi_hz(84), 1.1, BELL), 0.35, 0.4)
    place(out, partials(midi_hz(91), 1.1, BELL), 0.35, 0.3)
    place(out, sparkle(rng, 1.0, 50), 0.3, 0.8)
    return out


def star(rng, notes, length, glitter):
    out = silence(length)
    # The star lands on the panel: a soft low thump under the chime.
    n = samples(0.12)
    place(out, sine(glide(220, 90, n), n) * decay(n, 0.03), 0, 0.6)
    for i, note in enumerate(notes):
        place(out, partials(midi_hz(note), length - 0.1, GLOCK), 0.01 + 0.05 * i, 0.6)
        place(out, partials(midi_hz(note), length - 0.1, BELL), 0.01 + 0.05 * i, 0.3)
    place(out, sparkle(rng, length * 0.6, glitter), 0.03, 0.7)
    return out


@sound("Star1", "ui/star1", volume=0.6)
def star1(rng):
    return star(rng, (88,), 0.8, 30)


@sound("Star2", "ui/star2", volume=0.6)
def star2(rng):
    return star(rng, (91, 95), 0.9, 45)


@sound("Star3", "ui/star3", volume=0.65)
def star3(rng):
    return star(rng, (96, 100, 103), 1.3, 70)


@sound("Error", "ui/error", volume=0.35)
def error(rng):
    out = silence(0.32)
    for at, f in ((0.0, 196.0), (0.14, 185.0)):
        n = samples(0.1)
        buzz = square(glide(f, f * 0.96, n), n, 0.35)
        buzz = lowpass(buzz, 1400, 0.9) * curve([(0, 0), (0.006, 1), (0.07, 0.8), (0.1, 0)], n)
        place(out, buzz, at, 0.8)
    return out


@sound("Toggle", "ui/toggle", volume=0.8)
def toggle(rng):
    out = silence(0.1)
    place(out, tap(rng, 2400, 0.004), 0, 0.8)
    place(out, partials(1500, 0.04, [(1.0, 1.0, 0.01)]), 0, 0.5)
    place(out, tap(rng, 3600, 0.003), 0.035, 0.6)
    place(out, partials(2000, 0.04, [(1.0, 1.0, 0.008)]), 0.035, 0.4)
    return out


@sound("Countdown", "ui/countdown", volume=0.4)
def countdown(rng):
    n = samples(0.2)
    tone = sine(880, n) + 0.25 * sine(1760, n) + 0.08 * sine(2640, n)
    return tone * curve([(0, 0), (0.004, 1), (0.15, 0.8), (0.2, 0)], n)


@sound("Spin", "ui/spin", volume=0.7)
def spin(rng):
    # One flap of a prize wheel's pointer against a peg; repeated fast, so it must stay tiny.
    out = silence(0.045)
    place(out, tap(rng, 2800, 0.003, 2.0), 0, 1.0)
    place(out, partials(1700, 0.04, [(1.0, 1.0, 0.006), (2.6, 0.4, 0.003)]), 0, 0.6)
    return out


@sound("Unlock", "ui/unlock", volume=0.7)
def unlock(rng):
    out = silence(1.1)
    # The latch: a metal click and a low clack.
    place(out, tap(rng, 3500, 0.004, 3.0), 0, 0.9)
    n = samples(0.08)
    place(out, lowpass(white(n, rng), 600) * decay(n, 0.015), 0.05, 1.2)
    place(out, partials(220, 0.08, [(1.0, 1.0, 0.02)]), 0.05, 0.5)
    for i, note in enumerate((79, 84, 88)):
        place(out, partials(midi_hz(note), 0.8, BELL), 0.14 + 0.07 * i, 0.5)
    place(out, sparkle(rng, 0.6, 40), 0.3, 0.6)
    return highpass(out, 60)
