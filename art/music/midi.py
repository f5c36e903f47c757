"""Writes Standard MIDI Files (format 1) byte by byte: a tempo track, then one track a part."""

import struct

PPQ = 480  # ticks a quarter note


def _number(value):
    """MIDI variable-length quantity: seven bits a byte, high bit set on all but the last."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def _chunk(tag, body):
    return tag + struct.pack(">I", len(body)) + body


def _track(events, end_tick):
    """events: (tick, order, bytes); order puts note-offs before note-ons on the same tick."""
    body = bytearray()
    last = 0
    for tick, _, data in sorted(events, key=lambda e: (e[0], e[1])):
        body += _number(tick - last) + data
        last = tick
    body += _number(max(0, end_tick - last)) + b"\xff\x2f\x00"
    return bytes(body)


def write(path, song, passes=1, tail_beats=8.0):
    """Writes `song` (see score.Song) played `passes` times in a row, then `tail_beats` of silence for the reverb."""
    length = song.beats
    end = int(round((length * passes + tail_beats) * PPQ))
    tempo = int(round(60_000_000 / song.bpm))
    meta = [
        (0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
        (0, 0, b"\xff\x58\x04" + bytes([song.beats_per_bar, 2, 24, 8])),
        (0, 0, b"\xff\x03" + _number(len(song.title)) + song.title.encode("ascii")),
    ]
    tracks = [_track(meta, end)]
    for part in song.parts.values():
        ch = part.channel
        events = [(0, 0, b"\xff\x03" + _number(len(part.name)) + part.name.encode("ascii"))]
        # The drum channel picks a kit by program alone; the others pick from the first bank.
        setup = [] if part.drums else [(0xB0, 0, 0), (0xB0, 32, 0)]
        setup += [
            (0xC0, part.program),
            (0xB0, 7, part.volume),
            (0xB0, 10, part.pan),
            (0xB0, 91, part.reverb),
            (0xB0, 93, part.chorus),
            (0xB0, 101, 0),  # pitch-bend range: two semitones, set explicitly
            (0xB0, 100, 0),
            (0xB0, 6, 2),
        ]
        for i, message in enumerate(setup):
            events.append((0, 1 + i, bytes([message[0] | ch, *message[1:]])))
        for p in range(passes):
            offset = p * length
            for note in part.notes:
                on = int(round((song.time(note.start, part.swing) + offset) * PPQ))
                off = int(round((song.time(note.start + note.length, part.swing) + offset) * PPQ))
                off = max(on + 1, off - 2)  # a hair of air between repeated notes
                events.append((on, 30, bytes([0x90 | ch, note.pitch, note.velocity])))
                events.append((off, 20, bytes([0x80 | ch, note.pitch, 0])))
            for at, value in part.bends:
                tick = int(round((song.time(at, part.swing) + offset) * PPQ))
                v = max(0, min(16383, 8192 + int(value * 8191)))
                events.append((tick, 25, bytes([0xE0 | ch, v & 0x7F, v >> 7])))
        tracks.append(_track(events, end))
    header = _chunk(b"MThd", struct.pack(">HHH", 1, len(tracks), PPQ))
    with open(path, "wb") as f:
        f.write(header + b"".join(_chunk(b"MTrk", t) for t in tracks))
