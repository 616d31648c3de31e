"""Spoken lines.

Festival reads a line clearly but flatly. Its consonants are kept as they are; its voiced sounds
are sung again, pulse by pulse, to the wide, slow tune in which one talks to a small child.
"""

import subprocess
import tempfile
import wave
from pathlib import Path
from typing import NamedTuple

import numpy as np

from .synth import RATE, band, fade, faster, filtered, unit, white

HOP, SIZE = 220, 2048
FREQUENCIES = np.fft.rfftfreq(SIZE, 1 / RATE)
VOICELESS = {"pau", "p", "t", "k", "f", "th", "s", "sh", "ch"}


class Tune(NamedTuple):
    """An intonation in hertz, and the seconds for which the stressed vowel is held."""

    opening: float
    peak: float
    ending: float
    linger: float


DELIGHTED = Tune(235, 365, 195, 0.19)
WARM = Tune(220, 315, 180, 0.22)
BRIGHT = Tune(265, 385, 235, 0.17)
SORRY = Tune(270, 250, 180, 0.22)


def say(text, stress, tune=DELIGHTED, youth=1.05):
    """Speaks `text` with the accent on syllable number `stress`, counted from 1.

    `youth` shortens the speaker's throat: 1 is a woman's, and 1.25 a child's.
    """
    reading, phones = _read(text, youth)
    vowels = [index for index, (name, _) in enumerate(phones) if name[0] in "aeiou"]
    stressed = vowels[stress - 1]

    stretch = np.array([1.0 if name in VOICELESS else 1.12 for name, _ in phones]) * youth
    read_edges = np.array([0] + [end for _, end in phones]) * RATE
    lengths = np.diff(read_edges) * stretch
    held = min(tune.linger * RATE, (2 + 3 * tune.linger) * lengths[stressed])
    lengths[stressed] = max(lengths[stressed], held)
    lengths[vowels[-1]] *= 1.3
    edges = np.concatenate(([0], np.cumsum(lengths)))
    source = np.interp(np.arange(int(edges[-1])), edges, read_edges).astype(int)

    start, end, last = edges[stressed], edges[stressed + 1], edges[vowels[-1] + 1]
    crest = start + (end - start) * (0.35 if stressed == vowels[-1] else 0.65)
    onset = (tune.opening + tune.peak) / 2
    times = (edges[0], start - 0.07 * RATE, start, crest, (crest + last) / 2, last)
    falling = 0.4 * tune.peak + 0.6 * tune.ending
    pitches = (tune.opening, tune.opening * 1.04, onset, tune.peak, falling, tune.ending)
    steps = np.interp(np.arange(0, len(source), HOP), times, pitches)
    steps = np.convolve(np.pad(steps, 6, "edge"), np.hanning(13) / 6, "valid")
    pitch = np.interp(np.arange(len(source)), np.arange(len(steps)) * HOP, steps)

    accent = 1 + 0.45 * np.exp(-(((np.arange(len(source)) - (start + end) / 2) / (end - start)) ** 2))
    spans = [read_edges[index : index + 2] for index in vowels]
    spoken = filtered(_sing(reading, spans, source, pitch, youth) * accent, _presence)
    first = np.argmax(np.abs(spoken) > 0.01 * np.abs(spoken).max())
    return fade(unit(spoken[max(first - 600, 0) :]), 0.008, 0.05)


def _presence(frequencies):
    """Lifts the band that carries the words, for the sake of small loudspeakers."""
    return band(110, 9000)(frequencies) * (1 + 0.9 * band(1500, 5000)(frequencies))


def _read(text, youth):
    """Festival's reading, and its phones as (name, end time)."""
    with tempfile.TemporaryDirectory() as folder:
        script = (f'(begin (voice_cmu_us_slt_arctic_hts)'
                  f' (set! line (utt.synth (Utterance Text "{text}")))'
                  f' (utt.save.wave line "line.wav" \'riff) (utt.save.segs line "line.txt"))')
        subprocess.run(["festival", "-b", script], cwd=folder, check=True, capture_output=True)
        with wave.open(str(Path(folder, "line.wav"))) as file:
            reading = np.frombuffer(file.readframes(file.getnframes()), "<i2") / 32768
            ratio = youth * file.getframerate() / RATE
        rows = [row.split() for row in Path(folder, "line.txt").read_text().splitlines()[1:]]
    return faster(reading, ratio), [(name, float(end) / youth) for end, _, name in rows]


def _analyse(reading, youth):
    """For each hop of the reading: whether it is voiced, and the throat's gain at each frequency."""
    voiced, throats = [], []
    lags = np.arange(int(RATE / youth / 260), int(RATE / youth / 125))
    taper = np.hanning(1100)
    taper_match = np.fft.irfft(np.abs(np.fft.rfft(taper, SIZE)) ** 2)
    for centre in range(SIZE, len(reading) - SIZE + HOP, HOP):
        power = np.abs(np.fft.rfft(reading[centre - 550 : centre + 550] * taper, SIZE)) ** 2
        match = np.fft.irfft(power) + 1e-12
        likeness = match[lags] / match[0] / (taper_match[lags] / taper_match[0])
        period = lags[np.argmax(likeness)]
        voiced.append(likeness.max() > 0.6 and power[FREQUENCIES < 1500].sum() > 0.3 * power.sum())

        # Three periods, averaged over one harmonic's width, show the throat and not the pitch.
        half = 3 * period // 2
        window = np.hanning(2 * half)
        power = np.abs(np.fft.rfft(reading[centre - half : centre + half] * window, SIZE)) ** 2
        total, bins, width = np.cumsum(power), np.arange(len(power)), SIZE / period
        above, below = (np.interp(bins + side * width / 2 - 0.5, bins, total) for side in (1, -1))
        throats.append(np.sqrt((above - below) / width / np.sum(window**2) + 1e-12))
    return np.convolve(voiced, np.ones(5), "same") > 2, np.array(throats)


def _pulse(throat):
    """The spectrum of one pulse of the vocal folds: the minimum-phase filter of these gains."""
    cepstrum = np.fft.irfft(np.log(throat))
    cepstrum[1 : SIZE // 2] *= 2
    cepstrum[SIZE // 2 + 1 :] = 0
    return np.exp(np.fft.rfft(cepstrum))


def _sing(reading, vowel_spans, source, pitch, youth):
    """Rebuilds the reading: sample i comes from sample `source[i]`, and is sung at `pitch[i]`."""
    reading = np.pad(reading, (SIZE, SIZE + HOP))
    voiced, throats = _analyse(reading, youth)
    for start, end in vowel_spans:  # even a vowel that was read with a creak
        voiced[round(start / HOP) + 1 : round(end / HOP) - 1] = True
    consonants = filtered(reading, band(400, RATE))
    out = np.zeros(len(source) + 2 * SIZE)

    grain = np.sin(np.linspace(0, np.pi, 2 * HOP, endpoint=False)) ** 1.4
    for at in range(0, len(source), HOP):
        if not voiced[round(source[at] / HOP)]:
            centre = SIZE + source[at]
            out[SIZE + at - HOP : SIZE + at + HOP] += grain * consonants[centre - HOP : centre + HOP]

    breathiness = np.interp(FREQUENCIES, (1500, 4000, 7000), (0.02, 0.25, 0.8))
    time = 0.0
    while time < len(source):
        at = int(time)
        period, frame = RATE / pitch[at], round(source[at] / HOP)
        if voiced[frame]:
            click = np.sqrt(period) * np.exp(-2j * np.pi * FREQUENCIES * (time - at + 32) / RATE)
            breath = np.fft.rfft(white(int(period)), SIZE)
            drive = click * np.sqrt(1 - breathiness**2) + breath * breathiness
            # Anything under the fundamental would thump where the voice starts and stops.
            throat = throats[frame] * np.clip(FREQUENCIES / pitch[at] / 0.8, 0.05, 1) ** 2
            out[SIZE + at : 2 * SIZE + at] += np.fft.irfft(_pulse(throat) * drive)
        time += period
    return out[SIZE:-SIZE]
