"""Reading and writing WAV files without outside libraries: 16-bit output, 16/24/32-bit and float input."""

import struct

import numpy as np


def write(path, x, rate=44100, seed=0):
    """Writes float samples in [-1, 1] (n or n x channels) as 16-bit PCM with a little triangular dither."""
    x = np.asarray(x, dtype=float)
    if x.ndim == 1:
        x = x[:, None]
    rng = np.random.default_rng(seed)
    dither = (rng.uniform(-0.5, 0.5, x.shape) + rng.uniform(-0.5, 0.5, x.shape)) / 32768.0
    pcm = np.clip(np.round((x + dither) * 32767.0), -32768, 32767).astype("<i2")
    channels = x.shape[1]
    data = pcm.tobytes()
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, channels, rate, rate * channels * 2, channels * 2, 16)
    header += b"data" + struct.pack("<I", len(data))
    with open(path, "wb") as f:
        f.write(header + data)


def read(path):
    """Returns (samples as float64 n x channels, rate)."""
    with open(path, "rb") as f:
        blob = f.read()
    if blob[:4] != b"RIFF" or blob[8:12] != b"WAVE":
        raise ValueError(f"{path}: not a WAV file")
    pos = 12
    fmt = None
    while pos + 8 <= len(blob):
        tag, size = blob[pos : pos + 4], struct.unpack("<I", blob[pos + 4 : pos + 8])[0]
        body = blob[pos + 8 : pos + 8 + size]
        if tag == b"fmt ":
            code, channels, rate, _, _, bits = struct.unpack("<HHIIHH", body[:16])
            if code == 0xFFFE:  # extensible: the real format code opens the sub-format GUID
                code = struct.unpack("<H", body[24:26])[0]
            fmt = (code, channels, rate, bits)
        elif tag == b"data":
            if fmt is None:
                raise ValueError(f"{path}: data before format")
            code, channels, rate, bits = fmt
            if code == 3 and bits == 32:
                x = np.frombuffer(body, "<f4").astype(float)
            elif code == 3 and bits == 64:
                x = np.frombuffer(body, "<f8").astype(float)
            elif code == 1 and bits == 16:
                x = np.frombuffer(body, "<i2") / 32768.0
            elif code == 1 and bits == 32:
                x = np.frombuffer(body, "<i4") / 2147483648.0
            elif code == 1 and bits == 24:
                raw = np.frombuffer(body[: len(body) // 3 * 3], np.uint8).reshape(-1, 3).astype(np.int32)
                v = raw[:, 0] | (raw[:, 1] << 8) | (raw[:, 2] << 16)
                x = np.where(v >= 1 << 23, v - (1 << 24), v) / 8388608.0
            else:
                raise ValueError(f"{path}: unsupported format {code}/{bits}")
            frames = len(x) // channels
            return x[: frames * channels].reshape(frames, channels), rate
        pos += 8 + size + (size & 1)
    raise ValueError(f"{path}: no data")
