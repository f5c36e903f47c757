"""The game's music: five loops and two jingles, written out by hand.

The mood is a toy building site on a sunny day: wooden bars (marimba, xylophone, kalimba), a tuba that marches,
plucked strings, woodblocks and claves for hammers and a little brass. Each loop is written as one pass that ends
on a chord leading back into its first bar, so the game can play it round and round.

General MIDI program numbers are counted from 0 (0 grand piano, 12 marimba, 58 tuba ...).
"""

import math

from score import Song

MARIMBA, XYLOPHONE, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, CELESTA = 12, 13, 9, 10, 11, 8
ELECTRIC_PIANO, NYLON_GUITAR, JAZZ_GUITAR, CLEAN_GUITAR = 4, 24, 26, 27
ACOUSTIC_BASS, FINGERED_BASS, PIZZICATO, STRINGS, TIMPANI = 32, 33, 45, 48, 47
TRUMPET, TROMBONE, TUBA, MUTED_TRUMPET, BRASS = 56, 57, 58, 59, 61
CLARINET, FLUTE, OCARINA, KALIMBA, STEEL_DRUMS = 71, 73, 79, 108, 114
BRUSH_KIT = 40


def cover():
    """Title: a bouncy little march in C, 100 beats a minute."""
    song = Song("Cover", bpm=100, bars=40, seed=11)
    song.harmony(0, "C | C | F | C | Am | D7 | G | G7")
    song.harmony(8, "C | C | F | Fm | C/E | A7 | Dm G7 | C")
    song.harmony(16, "F | G | Em | Am | Dm | G | C | C7")
    song.harmony(24, "F | G | E7 | Am | D7 | D7 | G | G7")
    song.harmony(32, "Am | F | C | G | Am | F | D7 | G7")

    marimba = song.part("Marimba", MARIMBA, volume=112, pan=0.1, reverb=45)
    glock = song.part("Glockenspiel", GLOCKENSPIEL, volume=127, pan=-0.3, reverb=60)
    clarinet = song.part("Clarinet", CLARINET, volume=76, pan=-0.15, reverb=50)
    tuba = song.part("Tuba", TUBA, volume=100, reverb=30)
    pizz = song.part("Pizzicato", PIZZICATO, volume=88, pan=0.35, reverb=45)
    bass = song.part("Bass", ACOUSTIC_BASS, volume=96, reverb=30)
    drums = song.drum_kit(volume=88)

    theme = (
        "E5/q. D5/e C5/q G4/q | A4/e G4/e A4/e C5/e E5/h | F5/q. E5/e D5/q C5/q | E5/q G5/q E5/h |"
        " A5/q. G5/e E5/q C5/q | D5/e E5/e F#5/e A5/e C6/q A5/q | B5/q. A5/e G5/q D5/q | F5/q D5/q B4/q G4/q"
    )
    answer = (
        "E5/q. D5/e C5/q G4/q | A4/e G4/e A4/e C5/e E5/h | F5/q. E5/e D5/q C5/q | Ab5/q G5/q F5/h |"
        " G5/q. E5/e C5/q E5/q | C#5/e E5/e G5/e A5/e G5/q E5/q | F5/q D5/q D5/e E5/e F5/e B4/e | C5/h. r/q"
    )
    bridge = (
        "A5/h C6/q A5/q | B5/h. G5/q | G5/h E5/q G5/q | A5/h. r/q |"
        " F5/q. E5/e D5/q F5/q | G5/q. F5/e E5/q D5/q | E5/q G5/q C6/q G5/q | Bb5/h. G5/q"
    )
    bridge2 = (
        "A5/h C6/q A5/q | B5/h D6/q B5/q | G#5/h B5/q G#5/q | A5/h. r/q |"
        " F#5/q A5/q C6/q A5/q | F#5/q. E5/e D5/h | G5/q A5/q B5/q D6/q | F6/q D6/q B5/q G5/q"
    )
    chime = (
        "E6/e C6/e A5/e C6/e E6/q A6/q | F6/e C6/e A5/e C6/e F6/h | E6/e C6/e G5/e C6/e E6/q G6/q |"
        " D6/e B5/e G5/e B5/e D6/h | C6/q E6/q A6/q E6/q | A6/q F6/q C6/q A5/q | F#6/q D6/q A5/q F#5/q |"
        " G5/e A5/e B5/e D6/e F6/q G6/q"
    )
    song.line(marimba, 0, theme, velocity=92)
    song.line(marimba, 8, answer, velocity=92)
    song.line(glock, 8, answer, velocity=58, transpose=12)
    song.line(clarinet, 16, bridge, velocity=88)
    song.line(clarinet, 24, bridge2, velocity=90)
    song.line(glock, 24, bridge2, velocity=52, transpose=12)
    song.line(glock, 32, chime, velocity=80)
    # Under the clarinet the marimba turns to broken chords; under the chimes it ticks off the beat.
    song.arpeggio(marimba, 16, 16, "1/e 3 2 3 4 3 2 3", base=60, velocity=58)
    song.comp(marimba, 32, 8, "r/e x/e r/e x/e r/e x/e r/e x/e", centre=67, velocity=48, gate=0.6)

    song.bass(tuba, 0, 32, "R/q r/q 5,/q r/q", low=31, velocity=92)
    song.comp(pizz, 0, 32, "r/q x/q r/q x/q", centre=62, velocity=70, gate=0.5)
    song.arpeggio(pizz, 32, 8, "1/e 2 3 2 4 3 2 3", base=55, velocity=62)
    song.bass(bass, 32, 8, "R/h 5/h", low=28, velocity=80)

    song.drums(drums, 0, 16, {"kick": "x.......x.......", "rim": "....x.......x...", "shaker": "o.g.o.g.o.g.o.g."})
    song.drums(drums, 8, 8, {"block_high": "x...............x.....x........."})
    song.drums(drums, 16, 16, {
        "kick": "x.....x.x.......", "snare": "....o.......o...", "hat": "o.g.o.g.o.g.o.g."})
    song.drums(drums, 24, 8, {"tambourine": "....o.......o..."})
    song.drums(drums, 32, 7, {"shaker": "o.g.o.g.o.g.o.g.", "claves": "x..x..x...x.x...", "block_low": "x.......x......."})
    song.drums(drums, 39, 1, {"snare": "g.g.o.o.o.x.x.xX", "kick": "x.......x......."})
    song.drums(drums, 0, 1, {"crash": "o..............."})
    song.drums(drums, 16, 1, {"crash": "o..............."})
    return song


def in_game():
    """Levels: an easy-going groove in G, 120 beats a minute, that stays out of the way of the engines."""
    song = Song("InGame", bpm=120, bars=52, seed=23)
    a = "G | Em | C | D | G | Em | C D | G"
    b = "C | D | Bm | Em | C | D | Am7 | D7"
    song.harmony(0, "G | C | G | D")
    song.harmony(4, a)
    song.harmony(12, b)
    song.harmony(20, "Em | C | G | D")
    song.harmony(24, a)
    song.harmony(32, "Am | D | G | Em | Am | D | C | D7")
    song.harmony(40, b)
    song.harmony(48, "G | C | G | D")

    steel = song.part("Steel drums", STEEL_DRUMS, volume=115, pan=0.15, reverb=45)
    xylo = song.part("Xylophone", XYLOPHONE, volume=127, pan=-0.2, reverb=45)
    ocarina = song.part("Ocarina", OCARINA, volume=92, pan=0.05, reverb=55)
    kalimba = song.part("Kalimba", KALIMBA, volume=100, pan=-0.45, reverb=50)
    guitar = song.part("Guitar", NYLON_GUITAR, volume=84, pan=0.45, reverb=35)
    bass = song.part("Bass", ACOUSTIC_BASS, volume=80, reverb=25)
    drums = song.drum_kit(volume=84)

    tune = (
        "D5/q G5/q B5/q. A5/e | G5/h E5/q r/q | E5/q G5/q C6/q. B5/e | A5/h. r/q |"
        " D5/q G5/q B5/q D6/q | E6/q. D6/e B5/q G5/q | E5/q G5/q F#5/q A5/q | G5/h. r/q"
    )
    tune2 = (
        "D5/q G5/q B5/q. A5/e | G5/h E5/q r/q | E5/q G5/q C6/q. B5/e | A5/h. r/q |"
        " B5/q D6/q G6/q D6/q | E6/q. D6/e B5/q G5/q | C6/q B5/q A5/q F#5/q | G5/h. r/q"
    )
    hop = (
        "E5/e G5/e C6/e G5/e E5/q C5/q | F#5/e A5/e D6/e A5/e F#5/q D5/q | D5/e F#5/e B5/e F#5/e D5/q B4/q |"
        " E5/e G5/e B5/e G5/e E5/h | G5/q. E5/e C5/q E5/q | F#5/q. A5/e D6/q A5/q | G5/q E5/q C5/q A4/q |"
        " F#5/q A5/q C6/q D6/q"
    )
    song_line = (
        "A5/h C6/q B5/q | A5/h. F#5/q | G5/h B5/q A5/q | G5/h. E5/q |"
        " C6/h E6/q D6/q | D6/h. A5/q | G5/q E5/q C5/q E5/q | F#5/h A5/h"
    )
    riff = "G5/e B5/e D6/e B5/e G5/e B5/e D6/e G6/e | E6/q C6/e E6/e G5/h | B5/e G5/e B5/e D6/e G6/q D6/q | A5/h F#5/h"
    song.line(xylo, 0, riff, velocity=96)
    song.line(steel, 4, tune, velocity=90)
    song.line(xylo, 12, hop, velocity=116)
    song.line(steel, 24, tune2, velocity=90)
    song.line(ocarina, 32, song_line, velocity=86)
    song.line(xylo, 40, hop, velocity=116)
    song.line(steel, 40, hop, velocity=50, transpose=-12)
    song.line(xylo, 48, riff, velocity=100)

    song.arpeggio(kalimba, 0, 52, "1/e 3 2 3 4 3 2 3", base=55, velocity=62)
    song.comp(guitar, 4, 16, "r/e x/e r/e x/e r/e x/e r/e x/e", centre=60, velocity=58, gate=0.5)
    song.comp(guitar, 20, 4, "x/h x/h", centre=60, velocity=52)
    song.comp(guitar, 24, 24, "r/e x/e r/e x/e r/e x/e r/e x/e", centre=60, velocity=58, gate=0.5)
    for bar in range(52):
        if 32 <= bar < 40:
            pattern = "R/q 3/q 5/q -/q" if song.chords_in_bar(bar) == 1 else "R/q 5/q R/q -/q"
        elif 20 <= bar < 24:
            pattern = "R/h. 5,/q"
        else:
            pattern = "R/q. R/e 5/q 8/e 5/e" if song.chords_in_bar(bar) == 1 else "R/q. R/e R/q. R/e"
        song.bass(bass, bar, 1, pattern, low=31, velocity=88)

    groove = {"kick": "x.......x.x.....", "rim": "....o.......o...", "hat": "o.g.o.g.o.g.o.g."}
    song.drums(drums, 0, 4, {"kick": "x.......x.......", "hat": "o.g.o.g.o.g.o.g."})
    song.drums(drums, 4, 16, groove)
    song.drums(drums, 12, 8, {"claves": "..x..x....x..x.."})
    song.drums(drums, 20, 4, {"hat": "o.g.o.g.o.g.o.g.", "block_high": "x.....x.....x..."})
    song.drums(drums, 24, 24, groove)
    song.drums(drums, 32, 8, {"shaker": "gogogogogogogogo"})
    song.drums(drums, 40, 8, {"claves": "..x..x....x..x..", "tambourine": "....o.......o..."})
    song.drums(drums, 48, 3, {"kick": "x.......x.......", "hat": "o.g.o.g.o.g.o.g."})
    song.drums(drums, 51, 1, {"kick": "x.......x.......", "snare": "........g.o.o.x.", "hat": "o.g.o.g........."})
    for bar in (4, 24):
        song.drums(drums, bar, 1, {"crash": "o..............."})
    return song


def career():
    """Career run: brighter and bolder, in D with a turn to B minor, 125 beats a minute."""
    song = Song("Career", bpm=125, bars=48, seed=37)
    a = "D | D | G | A | Bm | G | E7 | A7"
    b = "G | A | F#m | Bm | G | A | Em | A7"
    song.harmony(0, a)
    song.harmony(8, b)
    song.harmony(16, a)
    song.harmony(24, "Bm | Bm | G | G | Em | F# | Bm | F#7")
    song.harmony(32, "Bm | G | D | A | Bm | G | Em | A7")
    song.harmony(40, b)

    trumpet = song.part("Trumpet", MUTED_TRUMPET, volume=104, pan=0.1, reverb=45)
    brass = song.part("Brass", BRASS, volume=106, pan=-0.1, reverb=40)
    marimba = song.part("Marimba", MARIMBA, volume=108, pan=0.2, reverb=45)
    glock = song.part("Glockenspiel", GLOCKENSPIEL, volume=120, pan=-0.3, reverb=60)
    guitar = song.part("Guitar", CLEAN_GUITAR, volume=74, pan=0.4, reverb=35)
    strings = song.part("Strings", STRINGS, volume=66, pan=-0.2, reverb=60)
    bass = song.part("Bass", FINGERED_BASS, volume=100, reverb=25)
    timpani = song.part("Timpani", TIMPANI, volume=92, reverb=50)
    drums = song.drum_kit(volume=90)

    call = (
        "A4/e D5/e F#5/e A5/e r/e A5/e F#5/q | E5/q. D5/e F#5/h | B4/e D5/e G5/e B5/e r/e B5/e G5/q |"
        " A5/q. G5/e E5/h | F#5/e F#5/e D5/e B4/e D5/q F#5/q | G5/e G5/e D5/e B4/e D5/q G5/q |"
        " G#5/q. B5/e D6/q B5/q | C#6/q A5/q G5/q E5/q"
    )
    anthem = (
        "D5/h G5/q. A5/e | A5/h. E5/q | F#5/h A5/q. C#6/e | B5/w |"
        " B5/q. A5/e G5/q D5/q | C#5/q. E5/e A5/q C#6/q | B5/q G5/q E5/q G5/q | A5/h G5/h"
    )
    minor = (
        "B4/e D5/e F#5/e D5/e B4/e D5/e F#5/e B5/e | A5/q F#5/q D5/h | B4/e D5/e G5/e D5/e B4/e D5/e G5/e B5/e |"
        " A5/q G5/q D5/h | E5/e G5/e B5/e G5/e E5/e G5/e B5/e E6/e | C#6/q A#5/q F#5/h | D6/q B5/q F#5/q D5/q |"
        " C#5/e E5/e F#5/e A#5/e C#6/q E6/q"
    )
    climb = (
        "F#5/q B5/q F#5/q D5/q | G5/q B5/q G5/q D5/q | F#5/q A5/q D6/q A5/q | E5/q A5/q C#6/q E6/q |"
        " D6/q. C#6/e B5/q F#5/q | D6/q. C#6/e B5/q G5/q | E6/q D6/q B5/q G5/q | E5/q G5/q A5/q C#6/q"
    )
    song.line(trumpet, 0, call, velocity=92)
    song.line(brass, 8, anthem, velocity=90)
    song.line(trumpet, 16, call, velocity=96)
    song.line(glock, 16, call, velocity=50, transpose=12)
    song.line(marimba, 24, minor, velocity=96)
    song.line(trumpet, 32, climb, velocity=94)
    song.line(brass, 40, anthem, velocity=94)
    song.line(glock, 40, anthem, velocity=56, transpose=12)

    for bar in list(range(0, 8)) + list(range(16, 24)):
        song.comp(brass, bar, 1, "x/e_ r/e r/q r/e x/e_ r/q", centre=62, velocity=70)
    song.comp(strings, 24, 16, "x/w", centre=62, velocity=64, gate=1.0)
    song.comp(strings, 8, 8, "x/w", centre=60, velocity=50, gate=1.0)
    song.comp(guitar, 0, 24, "r/e x/e_ r/e x/e_ r/e x/e_ r/e x/e_", centre=64, velocity=62)
    song.comp(guitar, 32, 16, "r/e x/e_ r/e x/e_ r/e x/e_ r/e x/e_", centre=64, velocity=62)
    song.arpeggio(marimba, 32, 8, "1/e 2 3 2 1 2 3 4", base=62, velocity=52)
    song.bass(bass, 0, 24, "R/e R/e 8/e R/e 5/e R/e 8/e 5/e", low=30, velocity=86)
    song.bass(bass, 24, 8, "R/q. R/e 5,/h", low=30, velocity=84)
    song.bass(bass, 32, 16, "R/e R/e 8/e R/e 5/e R/e 8/e 5/e", low=30, velocity=86)
    for bar in (0, 8, 16, 24, 32, 40):
        song.bass(timpani, bar, 1, "R/q r/q r/h", low=38, velocity=96)
    song.bass(timpani, 39, 1, "R/e R/e R/e R/e 5,/e 5,/e R/q", low=38, velocity=80)

    beat = {"kick": "x.....x.x.......", "snare": "....x.......x...", "hat": "o.g.o.g.o.g.o.g."}
    song.drums(drums, 0, 24, beat)
    song.drums(drums, 24, 8, {"kick": "x.......x.......", "rim": "....o.......o...", "shaker": "gogogogogogogogo"})
    song.drums(drums, 32, 7, {**beat, "tambourine": "....o.......o..."})
    song.drums(drums, 39, 1, {"tom_high": "x.x.............", "tom_mid": "....x.x.........",
                              "tom_low": "........x.x.....", "snare": "............xxXX", "kick": "x.......x......."})
    song.drums(drums, 40, 8, {**beat, "tambourine": "....o.......o..."})
    for bar in (0, 8, 16, 32, 40):
        song.drums(drums, bar, 1, {"crash": "x..............."})
    return song


def garage():
    """Garage: a lazy swing in F, 96 beats a minute, for browsing trucks and paint."""
    song = Song("Garage", bpm=96, bars=32, swing=0.64, seed=41)
    a = "Fmaj7 | D7 | Gm7 | C7 | Am7 | D7 | Gm7 | C7"
    song.harmony(0, a)
    song.harmony(8, "Fmaj7 | D7 | Gm7 | C7 | Cm7 F7 | Bbmaj7 | Gm7 C7 | F6")
    song.harmony(16, "Bbmaj7 | Bbm6 | Am7 | D7 | Gm7 | C7 | Am7 D7 | Gm7 C7")
    song.harmony(24, "Fmaj7 | D7 | Gm7 | C7 | Cm7 F7 | Bbmaj7 | Am7 D7 | Gm7 C7")

    vibes = song.part("Vibraphone", VIBRAPHONE, volume=127, pan=0.15, reverb=55, swing=True)
    piano = song.part("Electric piano", ELECTRIC_PIANO, volume=65, pan=-0.25, reverb=45, swing=True)
    flute = song.part("Flute", FLUTE, volume=72, pan=-0.35, reverb=60, swing=True)
    guitar = song.part("Guitar", JAZZ_GUITAR, volume=70, pan=0.4, reverb=40, swing=True)
    bass = song.part("Bass", ACOUSTIC_BASS, volume=90, reverb=25, swing=True)
    drums = song.drum_kit(kit=BRUSH_KIT, volume=92, swing=True)

    head = (
        "A4/q C5/e E5/e G5/q. E5/e | F#5/h. D5/e r/e | Bb4/q D5/e F5/e A5/q. F5/e | E5/h. r/q |"
        " C5/e E5/e G5/e A5/e C6/q A5/q | F#5/q. A5/e C6/q A5/q | Bb5/q A5/q G5/q F5/q | E5/q G5/q Bb5/h"
    )
    head2 = (
        "A4/q C5/e E5/e G5/q. E5/e | F#5/h. D5/e r/e | Bb4/q D5/e F5/e A5/q. F5/e | E5/h. r/q |"
        " Eb5/q G5/q A5/q C6/q | D6/h. Bb5/q | Bb5/q G5/q E5/q C5/q | F5/h. r/q"
    )
    middle = (
        "F5/q. D5/e A5/h | Db5/q. F5/e G5/h | E5/q. C5/e G5/h | F#5/q. A5/e C6/h |"
        " D5/e F5/e Bb5/e D6/e C6/q Bb5/q | G5/e Bb5/e E5/e G5/e C5/h | C5/q E5/q F#5/q A5/q | G5/q Bb5/q E5/q C5/q"
    )
    head3 = (
        "A4/q C5/e E5/e G5/q. E5/e | F#5/h. D5/e r/e | Bb4/q D5/e F5/e A5/q. F5/e | E5/h. r/q |"
        " Eb5/q G5/q A5/q C6/q | D6/h. Bb5/q | C5/q E5/q F#5/q A5/q | F5/q D5/q E5/q G5/q"
    )
    song.line(vibes, 0, head, velocity=112)
    song.line(vibes, 8, head2, velocity=112)
    song.line(guitar, 16, middle, velocity=84)
    song.line(vibes, 24, head3, velocity=114)
    song.bass(flute, 16, 8, "3/h 7/h", low=64, velocity=64, gate=1.0)
    song.bass(flute, 24, 8, "3/w", low=64, velocity=56, gate=1.0)

    song.comp(piano, 0, 32, "x/q. x/e r/h", centre=62, velocity=66)
    for bar in range(32):
        walk = "R/q 3/q 5/q -/q" if song.chords_in_bar(bar) == 1 else "R/q 5/q R/q -/q"
        song.bass(bass, bar, 1, walk, low=29, velocity=88, gate=0.9)

    song.drums(drums, 0, 32, {"ride": "x.xxx.xx", "hat_pedal": "..x...x.", "snare": "g..g..g.", "kick": "o.......o......."},
               steps_per_beat=2)
    song.drums(drums, 31, 1, {"snare": "....ooxX"}, steps_per_beat=2)
    return song


def gift():
    """A present to open: short, bright and sparkling, in C at 128 beats a minute."""
    song = Song("GIFT", bpm=128, bars=16, seed=53)
    song.harmony(0, "C | G/B | Am | F | C | F | G | G")
    song.harmony(8, "C | E7 | Am | F | Dm | G | C | G7")

    box = song.part("Music box", MUSIC_BOX, volume=108, pan=0.1, reverb=60)
    celesta = song.part("Celesta", CELESTA, volume=95, pan=-0.3, reverb=60)
    glock = song.part("Glockenspiel", GLOCKENSPIEL, volume=127, pan=0.35, reverb=65)
    strings = song.part("Strings", STRINGS, volume=64, reverb=60)
    pizz = song.part("Pizzicato", PIZZICATO, volume=92, pan=-0.1, reverb=40)
    drums = song.drum_kit(volume=80)

    tune = (
        "G5/e C6/e E6/e G6/e E6/e C6/e G5/q | D6/e B5/e G5/e B5/e D6/q G6/q | E6/e C6/e A5/e C6/e E6/q A6/q |"
        " F6/q. E6/e C6/h | E6/e G6/e E6/e C6/e G5/q C6/q | A6/e F6/e C6/e F6/e A6/q C7/q | B6/q. A6/e G6/q D6/q |"
        " G6/q F6/q D6/q B5/q"
    )
    tune2 = (
        "G5/e C6/e E6/e G6/e E6/e C6/e G5/q | G#5/e B5/e E6/e G#6/e E6/e B5/e G#5/q | A5/e C6/e E6/e A6/e E6/e C6/e A5/q |"
        " F6/q A6/q C7/h | D6/e F6/e A6/e F6/e D6/q A5/q | B5/e D6/e G6/e D6/e B5/q G5/q | C6/q E6/q G6/q C7/q |"
        " B6/q G6/q F6/q D6/q"
    )
    song.line(box, 0, tune, velocity=90)
    song.line(box, 8, tune2, velocity=92)
    song.line(celesta, 8, tune2, velocity=60, transpose=-12)
    song.arpeggio(glock, 0, 16, "1/e 3 5 3 4 3 5 3", base=72, velocity=44)
    song.comp(strings, 0, 16, "x/w", centre=62, velocity=58, gate=1.0)
    song.bass(pizz, 0, 16, "R/q 5,/q R/q 5,/q", low=36, velocity=84)
    song.drums(drums, 0, 16, {"kick": "x.......x.......", "tambourine": "....o.......o...", "shaker": "gogogogogogogogo",
                              "triangle": "x..............................."})
    song.drums(drums, 0, 1, {"crash": "o..............."})
    return song


def level_complete():
    """A short fanfare: a run up to a held C major with cymbal and timpani."""
    song = Song("LevelComplete", bpm=120, bars=2, seed=61)
    song.harmony(0, "C | C")
    trumpet = song.part("Trumpet", TRUMPET, volume=110, reverb=50)
    brass = song.part("Brass", BRASS, volume=96, reverb=50)
    glock = song.part("Glockenspiel", GLOCKENSPIEL, volume=84, reverb=60)
    tuba = song.part("Tuba", TUBA, volume=100, reverb=40)
    timpani = song.part("Timpani", TIMPANI, volume=100, reverb=50)
    drums = song.drum_kit(volume=100)
    run = "C5/e3 E5/e3 G5/e3 C6/e._ G5/s_ C6/h.~ r/q r/h"
    song.line(trumpet, 0, run, velocity=100)
    song.line(glock, 0, run, velocity=80, transpose=12)
    song.line(brass, 0, "r/q C4+E4+G4/e._ C4+E4+G4/s_ C4+E4+G4+C5/h.~ r/q r/h", velocity=96)
    song.line(tuba, 0, "r/q C3/e._ G2/s_ C2/h.~ r/q r/h", velocity=96)
    song.line(timpani, 0, "C3/e3 C3/e3 G2/e3 C3/e._ G2/s_ C3/h. r/q r/h", velocity=100)
    song.drums(drums, 0, 2, {"snare": "gggg.............................", "crash": "........x......................."})
    return song


def level_fail():
    """A friendly 'oh dear': three sliding steps down on a muted trumpet, the last one wobbling."""
    song = Song("LevelFail", bpm=100, bars=2, seed=67)
    song.harmony(0, "C | C")
    trumpet = song.part("Trumpet", MUTED_TRUMPET, volume=112, reverb=45)
    tuba = song.part("Tuba", TUBA, volume=96, reverb=40)
    drums = song.drum_kit(volume=90)
    song.line(trumpet, 0, "G4/q F#4/q F4/q E4/h.~ r/q r/h", velocity=96)
    song.line(tuba, 0, "G2/q F#2/q F2/q E2/h.~ r/q r/h", velocity=90)
    # The last note sags and wobbles, like a shrug.
    for i in range(97):
        beat = 3.0 + i / 32.0
        t = beat - 3.0
        trumpet.bends.append((beat, -0.2 * t / 3.0 + 0.07 * math.sin(2 * math.pi * 1.5 * t)))
    trumpet.bends.append((6.5, 0.0))
    song.drums(drums, 0, 2, {"block_low": "............x...................", "block_high": "x...x...x......................."})
    return song


LOOPS = {"Cover": cover, "InGame": in_game, "Career": career, "Garage": garage, "GIFT": gift}
JINGLES = {"LevelComplete": level_complete, "LevelFail": level_fail}
