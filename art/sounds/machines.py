"""Machine sounds: diesel engines, hydraulics, horn, reverse beeper, air brakes, tyres, crashes and loads.

Engines and hydraulics are loops that the game pitches with speed and load. They are built from whole firing
cycles of a fixed number of samples, so a loop holds an exact number of periods and its pitch is plain to read:
EngineIdle fires at 30 Hz (a six-cylinder at 600 rpm), EngineLoad at 60 Hz (1200 rpm).
"""

import numpy as np

from catalog import sound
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
    place,
    resonances,
    samples,
    saw,
    silence,
    sine,
    smooth_random,
    soft_clip,
    square,
    white,
)


def diesel(rng, period, firings, cylinders, pulse, knock, rasp, exhaust):
    """A loop of `firings` combustion pulses, one every `period` samples.

    pulse: how long a firing's pressure wave lasts (seconds); knock: level of the sharp diesel clatter;
    rasp: level of the broadband exhaust noise; exhaust: (hertz, q, level) resonances of the pipe and body.
    Each cylinder keeps its own strength, which gives the uneven chug of a real engine.
    """
    n = period * firings
    strengths = 1.0 + rng.uniform(-0.12, 0.12, cylinders)
    pressure = np.zeros(n)
    clatter = np.zeros(n)
    for k in range(firings):
        at = k * period + int(rng.integers(-period // 40, period // 40 + 1))
        pressure[at % n] += strengths[k % cylinders] * rng.uniform(0.93, 1.07)
        clatter[at % n] += strengths[k % cylinders] * rng.uniform(0.6, 1.0)
    t = np.arange(samples(pulse * 6)) / RATE
    wave = (t / pulse) * np.exp(1 - t / pulse)  # a quick rise and a longer fall, peaking at `pulse`
    body = convolve_circular(pressure, wave)
    body -= body.mean()
    tick = white(samples(0.006), rng) * decay(samples(0.006), 0.0012)
    clatter = circular(highpass, convolve_circular(clatter, tick), 1800.0)
    clatter = circular(lowpass, clatter, 6500.0)
    # Exhaust noise breathes with the firing: louder just after each pulse.
    breath = body / (np.max(np.abs(body)) + 1e-9)
    noise = coloured(n, rng, -4.0, 60.0, 5000.0) * (0.4 + 0.6 * np.clip(breath, 0, 1))
    raw = body / np.max(np.abs(body)) + knock * clatter / (np.max(np.abs(clatter)) + 1e-9) + rasp * noise
    out = raw * 0.3 + circular(resonances, raw, exhaust)
    out = circular(highpass, out, 28.0)
    return soft_clip(out / np.max(np.abs(out)), 1.5)


@sound("EngineIdle", "game/engine_idle", volume=0.6, loop=True)
def engine_idle(rng):
    exhaust = [(95.0, 1.2, 1.0), (240.0, 2.0, 0.6), (520.0, 3.0, 0.25), (1300.0, 2.0, 0.08)]
    return diesel(rng, period=1470, firings=60, cylinders=6, pulse=0.004, knock=0.25, rasp=0.25, exhaust=exhaust)


@sound("EngineLoad", "game/engine_load", volume=0.6, loop=True)
def engine_load(rng):
    exhaust = [(110.0, 1.0, 1.0), (290.0, 1.8, 0.8), (640.0, 2.5, 0.4), (1500.0, 2.0, 0.15)]
    engine = diesel(rng, period=735, firings=120, cylinders=6, pulse=0.0022, knock=0.35, rasp=0.45, exhaust=exhaust)
    n = len(engine)
    # The turbocharger's whistle and the roar of air drawn in under load.
    whistle = np.sin(2 * np.pi * loop_phase(3150.0, n)) * (0.7 + 0.3 * smooth_random(n, rng, 4))
    intake = circular(bandpass, coloured(n, rng, -3.0), 900.0, 1.2)
    return soft_clip(engine + 0.015 * whistle + 0.18 * intake / np.max(np.abs(intake)), 1.2)


def pump(rng, n, shaft_hz, strain=0.0, loop=False):
    """A gear pump and its motor: a whine at nine teeth a turn, a motor hum and the hiss of oil through valves.

    shaft_hz may be a curve; strain (0 to 1, may be a curve) raises the hiss when the ram nears its end.
    For a loop, the shaft must make whole turns in n samples.
    """

    def run(filter_fn, x, *args):
        return circular(filter_fn, x, *args) if loop else filter_fn(x, *args)

    shaft = np.asarray(shaft_hz, dtype=float)
    whine = saw(9 * shaft, n) * 0.5 + sine(18 * shaft, n) * 0.2
    hum = square(2 * shaft, n, 0.3)
    hiss = coloured(n, rng, 0.0, 1500.0, 6000.0) * (0.8 + 0.2 * smooth_random(n, rng, 8))
    ripple = 1.0 + 0.15 * sine(shaft, n)
    out = 0.55 * ripple * run(bandpass, whine, 250.0, 0.9) + 0.2 * run(bandpass, whine, 1200.0, 1.5)
    return out + 0.35 * run(lowpass, hum, 400.0) + (0.1 + 0.2 * strain) * hiss


@sound("Hydraulic", "game/hydraulic", volume=0.4, loop=True)
def hydraulic(rng):
    # 27.5 turns a second: 55 whole turns in the two-second loop.
    return pump(rng, samples(2.0), 27.5, loop=True)


def clunk(rng, length=0.15, pitch=140.0):
    """A valve or latch closing: a short low knock with a little metal on top."""
    n = samples(length)
    thump = sine(glide(pitch, pitch * 0.6, n), n) * decay(n, length / 5)
    metal = bandpass(white(n, rng), 1900.0, 4.0) * decay(n, length / 8)
    return thump + 0.6 * metal


@sound("Tip", "game/tip", volume=0.7)
def tip(rng):
    length = 2.8
    n = samples(length)
    # The pump spins up, strains as the bed rises, then winds down.
    shaft = curve([(0, 12.0), (0.35, 26.0), (2.2, 30.0), (2.6, 14.0), (length, 10.0)], n)
    strain = curve([(0, 0), (1.2, 0.3), (2.2, 1.0), (2.3, 0)], n)
    out = pump(rng, n, shaft, strain) * curve([(0, 0), (0.12, 1), (2.3, 1), (length, 0)], n)
    place(out, clunk(rng), 0.0, 0.8)
    place(out, clunk(rng, 0.12, 180.0), 2.28, 0.6)
    return highpass(out, 35.0)


@sound("Horn", "game/horn", volume=0.7)
def horn(rng):
    length = 1.0
    n = samples(length)
    out = np.zeros(n)
    # Two trumpets a major third apart; the pitch rises a little as the air pressure builds.
    for f, level in ((233.1, 1.0), (293.7, 0.8)):
        freq = f * curve([(0, 0.9), (0.06, 1.0), (length, 1.0)], n) * (1 + 0.003 * sine(5.5, n))
        out += level * saw(freq, n)
    out = resonances(out, [(700.0, 1.0, 1.0), (1500.0, 1.5, 0.6), (2600.0, 2.0, 0.25)])
    out = soft_clip(out / np.max(np.abs(out)), 2.0)
    return lowpass(out, 5000.0) * curve([(0, 0), (0.03, 1), (0.85, 0.95), (length, 0)], n)


@sound("Beep", "game/beep", volume=0.25)
def beep(rng):
    # One beat of a reverse alarm: half a second of tone, half of silence, so it repeats at the right pace.
    out = silence(1.0)
    n = samples(0.5)
    tone = sine(1120.0, n) + 0.2 * sine(3360.0, n) + 0.08 * sine(5600.0, n)
    place(out, tone * curve([(0, 0), (0.006, 1), (0.49, 1), (0.5, 0)], n), 0)
    return out


@sound("Air", "game/air", volume=0.6)
def air(rng):
    length = 1.0
    n = samples(length)
    hiss = highpass(white(n, rng), 1800.0) + 0.8 * bandpass(white(n, rng), 5200.0, 1.5)
    env = curve([(0, 0), (0.012, 1.0), (0.12, 0.8), (length, 0)], n) ** 1.5
    out = hiss * env
    place(out, clunk(rng, 0.06, 300.0), 0.0, 0.5)  # the valve opening
    return out


@sound("TyreSkid", "game/tyre_skid", volume=0.45, loop=True)
def tyre_skid(rng):
    n = samples(2.0)
    out = np.zeros(n)
    # A squeal is rubber sticking and slipping: a few narrow tones that wander, chopped unevenly.
    for centre, level in ((1050.0, 1.0), (1480.0, 0.5), (2150.0, 0.25)):
        freq = centre * (1.0 + 0.05 * (smooth_random(n, rng, 10) - 0.5))
        out += level * np.sin(2 * np.pi * loop_phase(freq, n))
    chatter = 0.6 + 0.4 * smooth_random(n, rng, 90)
    band = circular(bandpass, coloured(n, rng, 0.0), 1150.0, 6.0)
    scrub = circular(lowpass, coloured(n, rng, -3.0), 900.0)
    out = out * chatter + 1.5 * band / np.max(np.abs(band)) + 0.35 * scrub / np.max(np.abs(scrub))
    return circular(lowpass, out, 4500.0) * (0.85 + 0.15 * smooth_random(n, rng, 6))


@sound("Crash", "game/crash", volume=0.9)
def crash(rng):
    length = 1.3
    out = silence(length)
    n = len(out)
    # A heavy bump: low thud, a burst of broadband noise, then the ring of steel panels and a short rattle.
    thud = samples(0.4)
    place(out, sine(glide(75.0, 38.0, thud), thud) * decay(thud, 0.09), 0, 1.0)
    burst = lowpass(white(n, rng), 3500.0) * decay(n, 0.08)
    place(out, burst, 0, 0.8)
    for f in (187.0, 431.0, 719.0, 1103.0, 1577.0, 2210.0, 3120.0):
        ring = np.sin(2 * np.pi * f * np.arange(n) / RATE + rng.uniform(0, 6.28))
        place(out, ring * decay(n, rng.uniform(0.08, 0.3)), 0.005, rng.uniform(0.05, 0.14))
    for _ in range(14):
        at = rng.uniform(0.05, 0.7) ** 1.3
        m = samples(0.05)
        bit = bandpass(white(m, rng), rng.uniform(1500, 5000), 4.0) * decay(m, 0.008)
        place(out, bit, at, rng.uniform(0.2, 0.6) * (1 - at))
    # Squeezed a little, so the ring and the rattle are heard behind the first blow.
    return soft_clip(highpass(out, 30.0) / np.max(np.abs(out)), 3.0)


@sound("Pour", "game/pour", volume=0.8)
def pour(rng):
    length = 3.0
    n = samples(length)
    # Thousands of stones: each a tiny knock; how many fall follows the shape of the pour. The big ones are fewer,
    # lower and ring longer.
    density = curve([(0, 0), (0.15, 0.7), (0.4, 1.0), (1.8, 0.9), (2.8, 0.05), (length, 0)], n)
    grains = np.zeros(n)
    for centre, rate, ring, level in ((3200, 700, 0.0012, 0.5), (1500, 600, 0.002, 0.8), (550, 140, 0.006, 1.0)):
        train = impulses(n, rate, rng) * density
        m = samples(ring * 6)
        kernel = bandpass(white(m, rng), centre, 1.2) * decay(m, ring)
        grains += level * np.convolve(train, kernel)[:n]
    rumble = lowpass(coloured(n, rng, -6.0), 180.0) * density
    out = lowpass(grains / np.max(np.abs(grains)), 6500.0) + 0.6 * rumble / np.max(np.abs(rumble))
    return highpass(out, 40.0) * curve([(0, 0), (0.05, 1), (length - 0.1, 1), (length, 0)], n)
