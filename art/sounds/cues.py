"""Small game cues: passing a checkpoint and picking something up. Bright like the interface, a little fuller."""

from catalog import sound
from interface import sparkle
from synth import BELL, GLOCK, curve, glide, highpass, midi_hz, partials, place, samples, silence, sine


@sound("Checkpoint", "game/checkpoint", volume=0.7)
def checkpoint(rng):
    out = silence(1.0)
    for at, note in ((0.0, 84), (0.11, 91)):
        place(out, partials(midi_hz(note), 0.85, BELL), at, 0.6)
        place(out, partials(midi_hz(note + 12), 0.6, GLOCK), at, 0.25)
    place(out, sparkle(rng, 0.4, 30), 0.1, 0.5)
    return out


@sound("Pickup", "game/pickup", volume=0.45)
def pickup(rng):
    out = silence(0.4)
    n = samples(0.08)
    place(out, sine(glide(500.0, 1500.0, n), n) * curve([(0, 0), (0.005, 1), (0.08, 0)], n), 0, 0.8)
    place(out, partials(midi_hz(100), 0.3, GLOCK), 0.06, 0.5)
    place(out, highpass(sparkle(rng, 0.2, 40), 3000.0), 0.06, 0.4)
    return out
