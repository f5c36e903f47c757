"""Measurements that stand in for listening: loudness (ITU-R BS.1770 integrated), peaks and loop seams."""

import math

import numpy as np


def _biquad_power(b, a, w):
    z = np.exp(-1j * w)
    h = (b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z)
    return np.abs(h) ** 2


def _k_weighting(rate):
    """Coefficients of the two K-weighting stages for any rate, from their analogue prototypes."""
    # High shelf: +4 dB above about 1.7 kHz, the head's effect.
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain / 20)
    vb = vh**0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf_b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    shelf_a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    # High pass at about 38 Hz.
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    hp_b = [1.0, -2.0, 1.0]
    hp_a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return (shelf_b, shelf_a), (hp_b, hp_a)


def _weighted_power(x, rate):
    """Squared K-weighted signal, one column a channel. Weighting by magnitude is enough: loudness is energy."""
    (sb, sa), (hb, ha) = _k_weighting(rate)
    n = len(x)
    size = 1 << int(math.ceil(math.log2(n + rate)))
    w = 2 * np.pi * np.fft.rfftfreq(size)
    gain = np.sqrt(_biquad_power(sb, sa, w) * _biquad_power(hb, ha, w))
    spectrum = np.fft.rfft(x, size, axis=0)
    y = np.fft.irfft(spectrum * gain[:, None], size, axis=0)[:n]
    return y * y


def loudness(x, rate=44100):
    """Integrated loudness in LUFS of n or n x channels samples (all channels weighted 1)."""
    x = np.asarray(x, dtype=float)
    if x.ndim == 1:
        x = x[:, None]
    power = _weighted_power(x, rate).sum(axis=1)
    block, step = int(0.4 * rate), int(0.1 * rate)
    if len(power) < block:
        power = np.concatenate((power, np.zeros(block - len(power))))
    csum = np.concatenate(([0.0], np.cumsum(power)))
    starts = np.arange(0, len(power) - block + 1, step)
    z = (csum[starts + block] - csum[starts]) / block
    lk = -0.691 + 10 * np.log10(z + 1e-20)
    z = z[lk > -70]
    if len(z) == 0:
        return -math.inf
    relative = -0.691 + 10 * math.log10(z.mean()) - 10
    z = z[-0.691 + 10 * np.log10(z) > relative]
    return -0.691 + 10 * math.log10(z.mean())


def peak_db(x):
    p = float(np.max(np.abs(x)))
    return -math.inf if p == 0 else 20 * math.log10(p)


def true_peak_db(x, oversample=4):
    """Peak between the samples too, estimated by band-limited oversampling."""
    x = np.asarray(x, dtype=float)
    if x.ndim == 1:
        x = x[:, None]
    n = len(x)
    spectrum = np.fft.rfft(x, axis=0)
    up = np.fft.irfft(spectrum, n * oversample, axis=0) * oversample
    return peak_db(up)


def seam(x, window=0.05, rate=44100):
    """How a loop joins, as (step, level): each compares the join with the loop's own inside.

    step: the sample step across the join over the largest step anywhere else (above 1 the join is the roughest
    place in the loop, a click). level: the change of loudness across the join, in dB, over the largest change
    between neighbouring windows inside the loop (above 1 the join is a bump in level).
    """
    x = np.asarray(x, dtype=float)
    if x.ndim == 1:
        x = x[:, None]
    steps = np.max(np.abs(np.diff(x, axis=0)), axis=1)
    step = float(np.max(np.abs(x[0] - x[-1])) / (np.max(steps) + 1e-12))
    m = int(window * rate)
    frames = len(x) // m
    energy = np.mean(x[: frames * m].reshape(frames, m, -1) ** 2, axis=(1, 2)) + 1e-12
    inside = np.max(np.abs(np.diff(10 * np.log10(energy)))) + 1e-6
    head = np.mean(x[:m] ** 2) + 1e-12
    tail = np.mean(x[-m:] ** 2) + 1e-12
    return step, abs(10 * math.log10(head / tail)) / inside
