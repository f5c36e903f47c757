"""Places and things that keep going: rain, wind, birds, a conveyor and a helicopter.

Rain, Wind and Birds are stereo beds heard everywhere; the conveyor and the helicopter are mono, to be placed in
the world. All loops are circular: events wrap round the end and filters run with their state carried over.
"""

import numpy as np

from catalog import sound
from interface import tap
from synth import (
    RATE,
    bandpass,
    circular,
    coloured,
    convolve_circular,
    curve,
    decay,
    glide,
    highpass,
    impulses,
    loop_phase,
    lowpass,
    pan,
    place,
    place_at,
    samples,
    sine,
    smooth_random,
    white,
)


def drops(n, rng, per_second, centre, length, q=1.5):
    """Raindrops: random ticks, each a short ring of filtered noise."""
    m = samples(length * 5)
    kernel = bandpass(white(m, rng), centre, q) * decay(m, length)
    return convolve_circular(impulses(n, per_second, rng), kernel)


@sound("Rain", "game/rain", volume=0.35, loop=True)
def rain(rng):
    n = samples(16.0)
    channels = []
    for _ in range(2):
        hush = coloured(n, rng, -2.0, 250.0, 7000.0)
        fine = drops(n, rng, 500.0, 5000.0, 0.0015)
        medium = drops(n, rng, 90.0, 2600.0, 0.003, 2.0)
        splash = drops(n, rng, 12.0, 1100.0, 0.008, 3.0)
        mix = 0.6 * hush + 0.5 * fine / np.max(np.abs(fine)) + 0.45 * medium / np.max(np.abs(medium))
        mix += 0.35 * splash / np.max(np.abs(splash))
        channels.append(mix * (0.9 + 0.1 * smooth_random(n, rng, 8)))
    # A little of each side in the other, so it sounds like one shower and not two.
    left, right = channels
    return np.stack((left + 0.3 * right, right + 0.3 * left), axis=1)


@sound("Wind", "game/wind", volume=0.5, loop=True)
def wind(rng):
    n = samples(20.0)
    gust = smooth_random(n, rng, 7, 0.25, 1.0) ** 1.5
    channels = []
    for side in range(2):
        sway = np.roll(gust, samples(0.4) * side)  # the same gusts reach each ear a moment apart
        base = coloured(n, rng, -5.0, 40.0)
        centre = 220.0 + 600.0 * sway * smooth_random(n, rng, 13, 0.7, 1.0)
        body = circular(bandpass, base, centre, 0.9)
        whistle = circular(bandpass, coloured(n, rng, 0.0), 900.0 + 500.0 * sway, 25.0)
        channels.append(sway * body / np.max(np.abs(body)) + 0.12 * sway**2 * whistle / np.max(np.abs(whistle)))
    return np.stack(channels, axis=1)


def chirp(rng, f0, f1, length):
    n = samples(length)
    tone = sine(glide(f0, f1, n), n) + 0.08 * sine(glide(2 * f0, 2 * f1, n), n)
    return tone * curve([(0, 0), (length * 0.2, 1), (length * 0.6, 0.8), (length, 0)], n)


def song_phrase(rng, kind):
    """One call of one of four small birds: a run of tweets, a warble, a falling whistle or a trill."""
    if kind == 0:
        base = rng.uniform(3000, 3800)
        return sum_at([(chirp(rng, base, base * 1.4, 0.045), 0.085 * i) for i in range(rng.integers(2, 6))])
    if kind == 1:
        length = rng.uniform(0.25, 0.4)
        n = samples(length)
        freq = rng.uniform(2500, 3100) + 450 * np.sin(2 * np.pi * 28 * np.arange(n) / RATE)
        return sine(freq, n) * curve([(0, 0), (0.03, 1), (length - 0.05, 0.8), (length, 0)], n)
    if kind == 2:
        high = rng.uniform(3300, 3900)
        return sum_at([(chirp(rng, high, high * 0.97, 0.13), 0.0), (chirp(rng, high * 0.8, high * 0.7, 0.16), 0.18)])
    notes = rng.integers(8, 14)
    return sum_at([(chirp(rng, 4100 if i % 2 else 3600, 3900, 0.03), 0.038 * i) for i in range(notes)])


def sum_at(parts):
    total = max(samples(at) + len(s) for s, at in parts)
    out = np.zeros(total)
    for s, at in parts:
        place(out, s, at)
    return out


@sound("Birds", "game/birds", volume=0.35, loop=True)
def birds(rng):
    n = samples(24.0)
    out = np.zeros((n, 2))
    # Four birds, each at its own place and distance, calling now and then.
    for kind, position, distance, calls in ((0, -0.6, 1.0, 9), (1, 0.5, 0.6, 6), (2, 0.1, 0.8, 7), (3, 0.8, 0.4, 4)):
        for _ in range(calls):
            phrase = song_phrase(rng, kind) * distance * rng.uniform(0.7, 1.0)
            if distance < 0.7:
                phrase = lowpass(phrase, 5000.0)
            at = int(rng.integers(0, n))
            for channel, part in enumerate(pan(phrase, position + rng.uniform(-0.15, 0.15)).T):
                place_at(out[:, channel], part, at, wrap=True)
    air = np.stack([circular(lowpass, coloured(n, rng, -3.0, 200.0), 1500.0) for _ in range(2)], axis=1)
    return out + 0.05 * air / np.max(np.abs(air))


@sound("Conveyor", "game/conveyor", volume=0.7, loop=True)
def conveyor(rng):
    n = samples(4.0)
    # Motor hum at 50 and 100 Hz, rollers turning eight times a second, a belt joint knocking once a second.
    hum = sine(100.0, n) + 0.5 * sine(50.0, n) + 0.2 * sine(300.0, n)
    turn = 0.7 + 0.3 * np.sin(2 * np.pi * 8.0 * np.arange(n) / RATE)
    rumble = circular(lowpass, coloured(n, rng, -6.0, 30.0), 350.0) * turn
    rattle_kernel = bandpass(white(samples(0.02), rng), 2200.0, 3.0) * decay(samples(0.02), 0.003)
    rattle = convolve_circular(impulses(n, 40.0, rng), rattle_kernel)
    out = 0.25 * hum + rumble / np.max(np.abs(rumble)) + 0.35 * rattle / np.max(np.abs(rattle))
    for second in range(4):
        knock = np.zeros(samples(0.2))
        m = samples(0.12)
        place(knock, sine(glide(160.0, 90.0, m), m) * decay(m, 0.02), 0, 0.8)
        place(knock, tap(rng, 1400.0, 0.006, 2.0), 0, 0.6)
        place(knock, tap(rng, 1700.0, 0.005, 2.0), 0.045, 0.4)  # the joint leaves the next roller
        place_at(out, knock, samples(second + rng.uniform(-0.01, 0.01)) % n, 0.9, wrap=True)
    return out


@sound("Helicopter", "game/helicopter", volume=0.8, loop=True)
def helicopter(rng):
    n = samples(2.0)
    blade = RATE // 12  # a two-bladed rotor at six turns a second: 24 slaps in the loop
    slaps = np.zeros(n)
    for k in range(n // blade):
        slaps[k * blade] = 1.0 if k % 2 else 0.85
    m = samples(0.08)
    t = np.arange(m) / RATE
    thump = np.sin(2 * np.pi * 72.0 * t) * (t / 0.006) * np.exp(1 - t / 0.006)
    slap = lowpass(white(m, rng), 900.0) * (t / 0.004) * np.exp(1 - t / 0.004)
    rotor = convolve_circular(slaps, thump + 0.8 * slap / np.max(np.abs(slap)))
    tail = circular(bandpass, coloured(n, rng, -3.0), 700.0, 2.0)
    tail *= 0.6 + 0.4 * np.sin(2 * np.pi * 60.0 * np.arange(n) / RATE)
    turbine = np.sin(2 * np.pi * loop_phase(3400.0, n)) + 0.4 * np.sin(2 * np.pi * loop_phase(5150.0, n))
    roar = circular(lowpass, coloured(n, rng, -6.0, 30.0), 300.0)
    out = rotor / np.max(np.abs(rotor)) + 0.3 * tail / np.max(np.abs(tail)) + 0.02 * turbine
    return circular(highpass, out + 0.35 * roar / np.max(np.abs(roar)), 30.0)
