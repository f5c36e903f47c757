"""Shared building blocks for the synthesised sounds: oscillators, noise, filters, envelopes and loops.

Everything works on float64 numpy arrays at RATE samples a second, mono unless a function says otherwise.
Randomness always comes from a numpy Generator handed in, so a remake gives the same files.

Loops are made circular by construction: their sources repeat exactly over the loop length (whole cycles,
events placed modulo the length) and filters run over two copies of the signal, keeping the second, so the
filter state at the end of the loop is the state it starts with.
"""

import math

import numpy as np

RATE = 44100


def samples(duration):
    return int(round(duration * RATE))


def timeline(duration):
    """Sample times of a sound of the given length in seconds."""
    return np.arange(samples(duration)) / RATE


def silence(duration, channels=1):
    n = samples(duration)
    return np.zeros(n) if channels == 1 else np.zeros((n, channels))


def db(value):
    """Decibels to a gain factor."""
    return 10.0 ** (value / 20.0)


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# --- oscillators ---------------------------------------------------------------------------------------------------


def phase_of(freq, n):
    """Running phase in cycles for a constant or per-sample frequency."""
    if np.ndim(freq) == 0:
        return np.arange(n) * (float(freq) / RATE)
    return np.concatenate(([0.0], np.cumsum(np.asarray(freq)[:-1]) / RATE))


def loop_phase(freq, n):
    """Phase for a loop of n samples: nudged by a fraction of a hertz so it ends on a whole cycle."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    p = phase_of(f, n)
    total = p[-1] + f[-1] / RATE
    return p + (round(total) - total) * np.arange(n) / n


def sine(freq, n, phase=0.0):
    return np.sin(2 * np.pi * (phase_of(freq, n) + phase))


def _blep(t, dt):
    """Polynomial correction that takes the alias-making corner off a jump at phase 0."""
    out = np.zeros_like(t)
    a = t < dt
    x = t[a] / dt[a]
    out[a] = x + x - x * x - 1.0
    b = t > 1.0 - dt
    x = (t[b] - 1.0) / dt[b]
    out[b] = x * x + x + x + 1.0
    return out


def saw(freq, n, phase=0.0):
    """Band-limited rising sawtooth in [-1, 1]."""
    p = (phase_of(freq, n) + phase) % 1.0
    dt = np.broadcast_to(np.asarray(freq, dtype=float) / RATE, p.shape)
    return 2.0 * p - 1.0 - _blep(p, dt)


def square(freq, n, width=0.5, phase=0.0):
    """Band-limited pulse wave in [-1, 1]."""
    p = (phase_of(freq, n) + phase) % 1.0
    dt = np.broadcast_to(np.asarray(freq, dtype=float) / RATE, p.shape)
    out = np.where(p < width, 1.0, -1.0)
    return out + _blep(p, dt) - _blep((p - width) % 1.0, dt)


def partials(freq, duration, parts, attack=0.002):
    """Additive tone: parts are (frequency ratio, level, decay time in seconds) with exponential decays.

    Covers struck things: bells and chimes have inharmonic ratios, wooden bars a strong 4x partial.
    """
    t = timeline(duration)
    out = np.zeros_like(t)
    for ratio, level, decay in parts:
        f = freq * ratio
        if f >= 12000.0:  # overtones this high only fizz on small speakers
            continue
        out += level * np.sin(2 * np.pi * f * t) * np.exp(-t / decay)
    return out * attack_ramp(len(t), attack)


BELL = [(1.0, 1.0, 0.45), (2.0, 0.35, 0.25), (2.76, 0.3, 0.2), (5.4, 0.15, 0.08), (8.93, 0.08, 0.04)]
GLOCK = [(1.0, 1.0, 0.5), (2.7, 0.25, 0.12), (5.8, 0.12, 0.05)]
MARIMBA = [(1.0, 1.0, 0.18), (4.0, 0.3, 0.04), (9.9, 0.08, 0.015)]
PING = [(1.0, 1.0, 0.05), (1.51, 0.5, 0.03), (2.3, 0.3, 0.02)]


def glide(f0, f1, n, curve="exp"):
    """Per-sample frequency moving from f0 to f1, evenly in pitch or in hertz."""
    x = np.linspace(0.0, 1.0, n)
    if curve == "exp":
        return f0 * (f1 / f0) ** x
    return f0 + (f1 - f0) * x


# --- noise ---------------------------------------------------------------------------------------------------------


def white(n, rng):
    return rng.uniform(-1.0, 1.0, n)


def coloured(n, rng, slope_db=-3.0, low=20.0, high=None):
    """Circular noise with a spectral slope in dB an octave (-3 pink, -6 brown) between low and high hertz."""
    spectrum = np.fft.rfft(rng.standard_normal(n))
    f = np.fft.rfftfreq(n, 1.0 / RATE)
    f[0] = 1.0
    gain = (np.maximum(f, low) / 1000.0) ** (slope_db / 6.0206)
    gain[f < low * 0.5] = 0.0
    if high is not None:
        gain *= 1.0 / np.sqrt(1.0 + (f / high) ** 8)
    out = np.fft.irfft(spectrum * gain, n)
    return out / (np.max(np.abs(out)) + 1e-12)


def impulses(n, per_second, rng, level=(0.2, 1.0)):
    """Random clicks at an average rate: a sparse train of single samples with random levels."""
    out = np.zeros(n)
    count = rng.poisson(per_second * n / RATE)
    at = rng.integers(0, n, count)
    np.add.at(out, at, rng.uniform(level[0], level[1], count))
    return out


def convolve_circular(x, kernel):
    """Each impulse of x becomes a copy of kernel, wrapping round the end: sound events for loops."""
    n = len(x)
    k = np.zeros(n)
    k[: min(n, len(kernel))] = kernel[:n]
    return np.fft.irfft(np.fft.rfft(x) * np.fft.rfft(k), n)


# --- filters -------------------------------------------------------------------------------------------------------


def svf(x, cutoff, q=0.707, mode="low"):
    """State-variable filter (trapezoidal form), stable for cutoffs that change every sample.

    cutoff is hertz, a number or one value a sample; mode is "low", "band" (unity peak), "high" or "notch".
    """
    n = len(x)
    fc = np.broadcast_to(np.clip(np.asarray(cutoff, dtype=float), 5.0, RATE * 0.49), (n,))
    g = np.tan(np.pi * fc / RATE)
    k = 1.0 / q
    a1 = 1.0 / (1.0 + g * (g + k))
    a2 = g * a1
    a3 = g * a2
    xs, a1s, a2s, a3s = x.tolist(), a1.tolist(), a2.tolist(), a3.tolist()
    out = [0.0] * n
    ic1 = ic2 = 0.0
    want = {"low": 0, "band": 1, "high": 2, "notch": 3}[mode]
    for i in range(n):
        v0 = xs[i]
        v3 = v0 - ic2
        v1 = a1s[i] * ic1 + a2s[i] * v3
        v2 = ic2 + a2s[i] * ic1 + a3s[i] * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if want == 0:
            out[i] = v2
        elif want == 1:
            out[i] = k * v1
        elif want == 2:
            out[i] = v0 - k * v1 - v2
        else:
            out[i] = v0 - k * v1
    return np.array(out)


def lowpass(x, cutoff, q=0.707):
    return svf(x, cutoff, q, "low")


def highpass(x, cutoff, q=0.707):
    return svf(x, cutoff, q, "high")


def bandpass(x, centre, q=2.0):
    return svf(x, centre, q, "band")


def circular(filter_fn, x, *args, **kwargs):
    """Runs a filter over a loop so that it starts in the state it ends in: two passes, keep the second.

    Per-sample arguments (such as a cutoff curve) are repeated along with the signal.
    """
    n = len(x)
    twice = [np.concatenate((a, a)) if isinstance(a, np.ndarray) and len(a) == n else a for a in args]
    return filter_fn(np.concatenate((x, x)), *twice, **kwargs)[n:]


def resonances(x, bands):
    """Sum of band-passes: bands are (centre hertz, q, level). A cheap body or cavity."""
    out = np.zeros_like(x)
    for centre, q, level in bands:
        out += level * bandpass(x, centre, q)
    return out


def soft_clip(x, drive=1.0):
    return np.tanh(x * drive) / math.tanh(drive)


# --- envelopes -----------------------------------------------------------------------------------------------------


def attack_ramp(n, attack):
    """A raised-cosine fade-in of `attack` seconds, so no sound starts with a step."""
    env = np.ones(n)
    a = min(n, max(1, samples(attack)))
    env[:a] = 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, a))
    return env


def fade(x, fade_in=0.002, fade_out=0.01):
    """Raised-cosine edges on a one-shot so that it starts and ends at rest."""
    y = np.array(x, dtype=float)
    n = len(y)
    m_in = min(n, max(1, samples(fade_in)))
    m_out = min(n, max(1, samples(fade_out)))
    ramp_in = 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, m_in))
    ramp_out = 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, m_out))
    if y.ndim == 2:
        ramp_in, ramp_out = ramp_in[:, None], ramp_out[:, None]
    y[:m_in] *= ramp_in
    y[n - m_out :] *= ramp_out
    return y


def decay(n, time_constant, delay=0.0):
    t = np.arange(n) / RATE
    return np.where(t < delay, 1.0, np.exp(-(t - delay) / time_constant))


def curve(points, n):
    """Piecewise-linear envelope through (seconds, level) points, held flat after the last one."""
    t = np.arange(n) / RATE
    xs, ys = zip(*points)
    return np.interp(t, xs, ys)


def smooth_random(n, rng, points, low=0.0, high=1.0):
    """A slow random curve through `points` evenly spaced values that joins up with itself after n samples."""
    values = rng.uniform(low, high, points)
    xs = np.arange(points + 1) * (n / points)
    ys = np.append(values, values[0])
    t = np.arange(n)
    # Cosine interpolation between the points keeps the curve free of corners.
    idx = np.minimum((t / (n / points)).astype(int), points - 1)
    frac = (t - xs[idx]) / (n / points)
    w = 0.5 - 0.5 * np.cos(np.pi * frac)
    return ys[idx] * (1 - w) + ys[idx + 1] * w


# --- arranging -----------------------------------------------------------------------------------------------------


def place(buffer, sound, at, gain=1.0, wrap=False):
    """Adds a sound into a buffer at a time in seconds; with wrap the part past the end comes round to the start."""
    return place_at(buffer, sound, samples(at), gain, wrap)


def place_at(buffer, sound, start, gain=1.0, wrap=False):
    """The same at a sample index."""
    n, m = len(buffer), len(sound)
    if wrap:
        np.add.at(buffer, (start + np.arange(m)) % n, sound * gain)
        return buffer
    if start >= n:
        return buffer
    end = min(n, start + m)
    buffer[start:end] += sound[: end - start] * gain
    return buffer


def pan(mono, position):
    """Constant-power pan of a mono sound to stereo; position -1 left, 0 centre, 1 right."""
    angle = (position + 1.0) * np.pi / 4.0
    return np.stack((mono * np.cos(angle), mono * np.sin(angle)), axis=1)


def normalise_peak(x, peak_db):
    peak = np.max(np.abs(x))
    return x if peak == 0 else x * (db(peak_db) / peak)


def trim_tail(x, threshold_db=-70.0, keep=0.02):
    """Cuts trailing near-silence after the last sample louder than the threshold, keeping a short margin."""
    level = np.abs(x) if x.ndim == 1 else np.max(np.abs(x), axis=1)
    above = np.nonzero(level > db(threshold_db) * np.max(level))[0]
    end = len(x) if len(above) == 0 else min(len(x), above[-1] + samples(keep))
    return x[:end]
