"""Written music, played by FluidSynth.

A melody is written in eighth notes with "|" between bars: a note name starts a note, "-" holds it
and "." rests. Chords are written by bars too, and share their bar evenly. An accompaniment is a
one-bar figure like a melody, whose notes are degrees of the chord of the moment: 1, 3, 5, 8 (the
octave) and 10, "v" for the fifth below, and "x" for the whole chord.
"""

import re
import struct
import subprocess
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

from . import meter
from .synth import RATE, between, key, looped, room

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# General MIDI programs, and the keys of the drum kit.
CELESTA, MUSIC_BOX, VIBRAPHONE, MARIMBA = 8, 10, 11, 12
GUITAR, BASS, PIZZICATO, HARP, STRINGS, CLARINET, FLUTE = 24, 32, 45, 46, 49, 71, 73
APPLAUSE, DRUMS = 126, None
KIT = {"kick": 36, "rim": 37, "shake": 70, "tick": 76, "tock": 77}

# The harp would ring on through the next chords. These controllers shorten its release eightfold,
# by adding -3600 timecents to the SoundFont's generator 38.
DAMPER = ((99, 120), (98, 38), (38, 120), (6, 49))

CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}


def _steps(bar):
    """Yields (step, word, steps held) for each note of a bar."""
    for note in re.finditer(r"[^-.\s]\S*(\s+-)*", bar):
        yield len(bar[: note.start()].split()), note[0].split()[0], len(note[0].split())


def _voicing(chord, degree, lowest):
    """The keys of one degree of a chord, in the octave that starts at the key `lowest`."""
    name, quality = re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups()
    root = lowest + (key(name + "0") - lowest) % 12
    tones = CHORDS[quality]
    if degree == "x":
        return sorted(lowest + (root + tone - lowest) % 12 for tone in tones)
    return [root + {"v": -5, "1": 0, "3": tones[1], "5": 7, "8": 12, "10": 12 + tones[1]}[degree]]


@dataclass
class Player:
    """One instrument. `level` is its loudness in the mix in dB, and `pan` runs from -1 to 1."""

    program: int | None
    level: float = 0
    pan: float = 0
    notes: list = field(default_factory=list)  # (start, seconds, key, velocity)


class Score:
    def __init__(self, tempo, steps_per_bar=8, swing=0.0):
        self.step_seconds = 30 / tempo
        self.steps_per_bar = steps_per_bar
        self.swing = swing
        self.players = []

    def player(self, program, level=0, pan=0):
        self.players.append(Player(program, level, pan))
        return self.players[-1]

    def melody(self, player, first_bar, text, octave=0):
        for bar, words in enumerate(text.split("|"), first_bar):
            for step, name, held in self._bar(words):
                self._play(player, bar, step, held, [key(name) + 12 * octave])

    def accompany(self, player, first_bar, chords, figure, lowest):
        for bar, words in enumerate(chords.split("|"), first_bar):
            names = words.split()
            for step, degree, held in self._bar(figure):
                share = self.steps_per_bar // len(names)
                keys = _voicing(names[step // share], degree, key(lowest))
                self._play(player, bar, step, min(held, share - step % share), keys)

    def drum(self, player, first_bar, bars, figure):
        for bar in range(first_bar, first_bar + bars):
            for step, name, held in self._bar(figure):
                self._play(player, bar, step, held, [KIT[name]])

    def once(self):
        """The piece in mono, ringing out at its end."""
        return room(sum(stem for _, stem in self._stems()), 0.25, 0.9)

    def loop(self, bars):
        """The piece in stereo, its last notes ringing on into its first."""
        sides = np.zeros((2, 1))
        for player, stem in self._stems():
            angle = (player.pan + 1) * np.pi / 4
            sides = sides + np.outer((np.cos(angle), np.sin(angle)), stem)
        seconds = self._time(bars, 0)
        return np.column_stack([looped(seconds, room(side, 0.3, 1.4)) for side in sides])

    def _bar(self, words):
        if len(words.split()) != self.steps_per_bar:
            raise ValueError(f'the bar "{words.strip()}" is not {self.steps_per_bar} steps long')
        return _steps(words)

    def _time(self, bar, step):
        return (bar * self.steps_per_bar + step + self.swing * (step % 2)) * self.step_seconds

    def _play(self, player, bar, step, held, keys):
        """Plays as a person would: leaning on the beat, a little unevenly, and rolling chords."""
        start = self._time(bar, step) + between(0.006, 0.012)
        seconds = 0.92 * (self._time(bar, step + held) - start)
        weight = 84 if step == 0 else 68 if step % 2 else 77
        for index, note in enumerate(keys):
            roll = 0.011 * index
            player.notes.append((start + roll, seconds - roll, note, weight * between(0.95, 1.05)))

    def _stems(self):
        """Each player alone, brought to its level whatever the soundfont's own balance is."""
        end = 2 + max(start + held for player in self.players for start, held, *_ in player.notes)
        for player in self.players:
            stem = perform(player.program, player.notes, end)
            yield player, stem * 10 ** ((player.level - 24 - meter.loudness(stem)) / 20)


def _midi(program, notes, seconds):
    """A one-track MIDI file whose ticks are milliseconds."""
    channel = 9 if program is DRUMS else 0
    events = [(0, bytes((0xC0 | channel, program or 0))), (seconds, b"\xff\x2f\x00")]
    if program == HARP:
        events += [(0, bytes((0xB0, *control))) for control in DAMPER]
    for start, held, note, velocity in notes:
        events.append((start, bytes((0x90 | channel, note, round(velocity)))))
        events.append((start + held, bytes((0x80 | channel, note, 0))))
    track, now = bytearray(), 0
    for time, message in sorted(events, key=lambda event: event[0]):
        wait = round(time * 1000) - now
        now += wait
        track += bytes(0x80 | wait >> shift & 0x7F for shift in (21, 14, 7) if wait >> shift)
        track += bytes((wait & 0x7F,)) + message
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def perform(program, notes, seconds):
    """Plays notes, each (start, seconds, key, velocity), on one instrument, dry and in mono."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "in.mid"), Path(folder, "out.raw")
        midi.write_bytes(_midi(program, notes, seconds))
        subprocess.run(
            ["fluidsynth", "-niq", "-R0", "-C0", "-g1", f"-r{RATE}", "-Traw", "-Ofloat", "-F", raw,
             "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=",
             "-o", "synth.lock-memory=0", SOUNDFONT, midi],
            check=True, capture_output=True)
        stereo = np.fromfile(raw, np.float32)
    mono = (stereo[0::2].astype(float) + stereo[1::2])[: round(seconds * RATE)]
    return np.pad(mono, (0, round(seconds * RATE) - len(mono)))
