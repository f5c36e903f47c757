"""A small score notation for writing the game's music by hand, and the accompaniment patterns that follow chords.

Notes are written as text, one token a note:

    E5/q.  D5/e  C5/q  G4/q  |  A4+C5+E5/h  r/h

A token is pitches joined by "+" (or "r" for a rest), then "/" and a length: w h q e s (whole to sixteenth), with
"." for dotted and "3" for a triplet. The length carries over to the tokens after it. A trailing "!" accents the
note, "_" plays it short, "~" holds it to the next. "|" marks a bar line and is checked, so a miscounted bar is an
error and not a wrong note.

Accompaniment is written against the chords of the song (`Song.harmony`): bass lines name chord degrees
(R root, 3, 5, 7, 8 octave, 6, 9, "-" a step into the next chord from below), comping marks chords with "x",
arpeggios number the chord tones from 1. Drums are grids of sixteenths, one letter a hit.
"""

import random
import re
from dataclasses import dataclass, field

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
LENGTHS = {"w": 4.0, "h": 2.0, "q": 1.0, "e": 0.5, "s": 0.25}
QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "sus4": (0, 5, 7),
    "sus2": (0, 2, 7),
    "dim": (0, 3, 6),
    "add9": (0, 4, 7, 14),
    "9": (0, 4, 7, 10, 14),
}
# General MIDI percussion keys by the names the drum grids use.
DRUMS = {
    "kick": 36,
    "kick2": 35,
    "rim": 37,
    "snare": 38,
    "clap": 39,
    "snare2": 40,
    "tom_low": 45,
    "tom_mid": 47,
    "tom_high": 50,
    "hat": 42,
    "hat_pedal": 44,
    "hat_open": 46,
    "crash": 49,
    "ride": 51,
    "tambourine": 54,
    "splash": 55,
    "cowbell": 56,
    "bongo_high": 60,
    "bongo_low": 61,
    "conga": 63,
    "shaker": 70,
    "cabasa": 69,
    "whistle": 72,
    "claves": 75,
    "block_high": 76,
    "block_low": 77,
    "triangle_mute": 80,
    "triangle": 81,
}
HIT = {"X": 118, "x": 96, "o": 72, "g": 46}


def pitch_of(name):
    """"C4" is middle C (60); sharps "#", flats "b"."""
    m = re.fullmatch(r"([A-G])([#b]*)(-?\d)", name)
    if not m:
        raise ValueError(f"not a note: {name}")
    letter, accidentals, octave = m.groups()
    return 12 * (int(octave) + 1) + LETTERS[letter] + accidentals.count("#") - accidentals.count("b")


def length_of(text):
    m = re.fullmatch(r"([whqes])(\.?)(3?)", text)
    if m:
        value = LENGTHS[m.group(1)]
        value *= 1.5 if m.group(2) else 1.0
        return value * (2.0 / 3.0) if m.group(3) else value
    return float(text)


@dataclass
class Chord:
    root: int  # pitch class
    intervals: tuple
    bass: int  # pitch class of the lowest note, the root unless written "C/E"

    def tone(self, degree):
        """Semitones above the root for a degree name used by bass lines."""
        iv = self.intervals
        return {"R": 0, "3": iv[1], "5": iv[2], "7": iv[3] if len(iv) > 3 else 10, "8": 12, "6": 9, "9": 14,
                "4": 5, "2": 2}[degree]


def chord_of(text):
    m = re.fullmatch(r"([A-G][#b]?)([a-z0-9]*)(?:/([A-G][#b]?))?", text)
    if not m or m.group(2) not in QUALITIES:
        raise ValueError(f"not a chord: {text}")
    root = pitch_of(m.group(1) + "0") % 12
    bass = pitch_of(m.group(3) + "0") % 12 if m.group(3) else root
    return Chord(root, QUALITIES[m.group(2)], bass)


@dataclass
class Note:
    start: float  # beats from the start of the song
    length: float
    pitch: int
    velocity: int


@dataclass
class Part:
    name: str
    channel: int
    program: int
    volume: int = 100
    pan: int = 64
    reverb: int = 40
    chorus: int = 0
    drums: bool = False
    swing: bool = False
    notes: list = field(default_factory=list)
    bends: list = field(default_factory=list)  # (beat, -1..1 of the two-semitone range)


class Song:
    def __init__(self, title, bpm, bars, beats_per_bar=4, swing=0.5, seed=1):
        self.title = title
        self.bpm = bpm
        self.bars = bars
        self.beats_per_bar = beats_per_bar
        self.swing_ratio = swing  # where an off-beat eighth falls in its beat: 0.5 straight, 2/3 a lilt
        self.parts = {}
        self.chords = []  # (start beat, Chord)
        self.random = random.Random(seed)

    @property
    def beats(self):
        return self.bars * self.beats_per_bar

    @property
    def seconds(self):
        return self.beats * 60.0 / self.bpm

    def part(self, name, program, volume=100, pan=0.0, reverb=40, chorus=0, swing=False):
        used = {p.channel for p in self.parts.values()}
        channel = next(c for c in range(16) if c != 9 and c not in used)
        return self._add(Part(name, channel, program, volume, int(64 + 63 * pan), reverb, chorus, False, swing))

    def drum_kit(self, name="Drums", kit=0, volume=100, reverb=30, swing=False):
        return self._add(Part(name, 9, kit, volume, 64, reverb, 0, True, swing))

    def _add(self, part):
        self.parts[part.name] = part
        return part

    def time(self, beat, swing):
        """Beat position as played: with swing, off-beat eighths are pushed late."""
        if not swing or self.swing_ratio == 0.5:
            return beat
        whole = int(beat)
        f = beat - whole
        r = self.swing_ratio
        return whole + (f / 0.5 * r if f < 0.5 else r + (f - 0.5) / 0.5 * (1 - r))

    # --- harmony ------------------------------------------------------------------------------------------------

    def harmony(self, bar, text):
        """Chords from `bar` on: bars split by "|", a bar's chords sharing it evenly."""
        for i, cell in enumerate(text.split("|")):
            names = cell.split()
            for j, name in enumerate(names):
                start = (bar + i) * self.beats_per_bar + j * self.beats_per_bar / len(names)
                self.chords.append((start, chord_of(name)))
        self.chords.sort(key=lambda c: c[0])
        return bar + len(text.split("|"))

    def chords_in_bar(self, bar):
        start, end = bar * self.beats_per_bar, (bar + 1) * self.beats_per_bar
        return sum(1 for at, _ in self.chords if start - 1e-9 <= at < end - 1e-9)

    def chord_at(self, beat):
        current = self.chords[0][1]
        for start, chord in self.chords:
            if start > beat + 1e-9:
                break
            current = chord
        return current

    # --- writing ------------------------------------------------------------------------------------------------

    def line(self, part, bar, text, velocity=84, gate=0.92, transpose=0, resolve=None):
        """Writes a line of tokens from the start of `bar`; returns the bar after it."""
        start = bar * self.beats_per_bar
        pos = start
        length = 1.0
        for token in text.split():
            if token == "|":
                if abs((pos - start) % self.beats_per_bar) > 1e-6:
                    raise ValueError(f"{self.title}/{part.name}: bar line at beat {pos - start} of '{text}'")
                continue
            m = re.fullmatch(r"([^/!_~]+)(?:/([^!_~]+))?([!_~]*)", token)
            if not m:
                raise ValueError(f"{self.title}/{part.name}: bad token {token}")
            names, len_text, marks = m.groups()
            if len_text:
                length = length_of(len_text)
            if names != "r":
                accent = 20 if "!" in marks else 0
                g = 0.5 if "_" in marks else (1.0 if "~" in marks else gate)
                pitches = resolve(names, pos, length) if resolve else [pitch_of(n) + transpose for n in names.split("+")]
                for p in pitches:
                    v = velocity + accent + self.random.randint(-5, 5)
                    part.notes.append(Note(pos, length * g, p, max(1, min(127, v))))
            pos += length
        if abs((pos - start) % self.beats_per_bar) > 1e-6 and "|" in text:
            raise ValueError(f"{self.title}/{part.name}: line ends mid-bar in '{text}'")
        return bar + int(round((pos - start) / self.beats_per_bar))

    def bass(self, part, bar, bars, pattern, low=28, velocity=90, gate=0.85):
        """A bass line from chord degrees, one pattern a bar; the root sits in the octave from `low`."""

        def resolve(degree, beat, length):
            chord = self.chord_at(beat)
            if degree in ("-", "^"):
                after = beat + length
                target = self.chords[0][1] if after >= self.beats - 1e-6 else self.chord_at(after)
                root = low + (target.bass - low) % 12
                return [root - 1 if degree == "-" else root + 1]
            bass_note = chord.bass if degree == "R" else chord.root
            root = low + (bass_note - low) % 12
            if degree == "R":
                return [root]
            lower = degree.endswith(",")
            base = low + (chord.root - low) % 12
            return [base + chord.tone(degree.rstrip(",")) - (12 if lower else 0)]

        for b in range(bar, bar + bars):
            self.line(part, b, pattern, velocity, gate, resolve=resolve)

    def voicing(self, chord, centre, previous):
        """Close position voicings of a chord; the one nearest the last, else the centre, wins."""
        tones = sorted({(chord.root + i) % 12 for i in chord.intervals})
        best = None
        for r in range(len(tones)):
            order = tones[r:] + tones[:r]
            first = centre - 6 + (order[0] - (centre - 6)) % 12
            notes = [first]
            for pc in order[1:]:
                notes.append(notes[-1] + (pc - notes[-1]) % 12)
            score = abs(sum(notes) / len(notes) - centre)
            if previous:
                score = 0.5 * score + sum(abs(a - b) for a, b in zip(sorted(notes), sorted(previous))) / len(notes)
            if best is None or score < best[0]:
                best = (score, notes)
        return best[1]

    def comp(self, part, bar, bars, rhythm, centre=64, velocity=70, gate=0.8):
        """Chords on a rhythm ("x" a chord, "r" a rest), voiced to move as little as they can."""
        state = {"last": None}

        def resolve(_, beat, length):
            notes = self.voicing(self.chord_at(beat), centre, state["last"])
            state["last"] = notes
            return notes

        for b in range(bar, bar + bars):
            self.line(part, b, rhythm, velocity, gate, resolve=resolve)

    def arpeggio(self, part, bar, bars, pattern, base=60, velocity=70, gate=0.9):
        """Broken chords: digits count the chord's tones upwards from its root at or above `base`."""

        def resolve(index, beat, length):
            chord = self.chord_at(beat)
            root = base + (chord.root - base) % 12
            tones = [root + i for i in chord.intervals if i < 12]
            k = int(index) - 1
            return [tones[k % len(tones)] + 12 * (k // len(tones))]

        for b in range(bar, bar + bars):
            self.line(part, b, pattern, velocity, gate, resolve=resolve)

    def drums(self, part, bar, bars, grid, steps_per_beat=4, velocity_scale=1.0):
        """grid: {drum name: "x...x..." }, one letter a step; X x o g are loud to ghostly, anything else a rest.

        A grid shorter than the stretch repeats; it may also be longer than a bar.
        """
        step = 1.0 / steps_per_beat
        total = int(bars * self.beats_per_bar * steps_per_beat)
        for name, row in grid.items():
            row = row.replace(" ", "").replace("|", "")
            for i in range(total):
                hit = row[i % len(row)]
                if hit in HIT:
                    v = int(HIT[hit] * velocity_scale) + self.random.randint(-4, 4)
                    start = bar * self.beats_per_bar + i * step
                    part.notes.append(Note(start, step * 0.9, DRUMS[name], max(1, min(127, v))))
