"""The list of sounds the game asks for by name: each is a function that makes it, and how it is played."""

import zlib
from dataclasses import dataclass, field
from typing import Callable


@dataclass
class Entry:
    name: str  # the name the game plays it by
    file: str  # path under content/sounds without the extension
    make: Callable = field(repr=False)
    volume: float = 1.0  # gain the game applies, so that sounds made to one peak sit well together
    loop: bool = False
    seed: int = 0


ENTRIES = []


def sound(name, file, volume=1.0, loop=False):
    """Registers the decorated function, which takes a random source and returns mono or n x 2 samples."""

    def register(make):
        ENTRIES.append(Entry(name, file, make, volume, loop, seed=zlib.crc32(name.encode())))
        return make

    return register
