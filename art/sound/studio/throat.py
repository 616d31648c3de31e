"""Voices without words: harmonics and breath, shaped by the resonances of a mouth."""

import numpy as np

from .synth import RATE, coloured, curve, fade, hump, mix, unit, vibrato, wobble

# The first three resonances of a woman's vowels. A smaller throat raises them all.
VOWELS = {
    "a": (850, 1350, 2850),
    "e": (620, 2000, 2900),
    "i": (380, 2550, 3200),
    "o": (520, 950, 2800),
    "u": (380, 850, 2700),
    "m": (270, 1100, 2400),
}
WOMAN, BABY = 1.0, 1.3


def _mouth(frequency, resonances):
    gain = 1 / np.sqrt(1 + (frequency / 4200) ** 6)
    for centre in resonances:
        ratio = frequency / centre
        gain = gain / np.hypot(1 - ratio**2, ratio * (0.09 + 130 / centre))
    return gain


def breath(seconds, vowel="a", size=WOMAN, peak=0.4):
    resonances = np.multiply(VOWELS[vowel], size)
    hiss = coloured(seconds, lambda f: _mouth(f, resonances) * f / (f + 900))
    return hiss * hump(seconds, peak)


def voice(seconds, vowels, pitches, size=BABY, airy=0.12, quiver=0.008):
    """One syllable that glides through the letters of `vowels` and through `pitches`."""
    pitch = curve(seconds, *pitches) * wobble(seconds, 35, 0.012) * vibrato(seconds, 7, quiver)
    resonances = [size * curve(seconds, *path) for path in zip(*(VOWELS[v] for v in vowels))]
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    wave = sum(
        _mouth(number * pitch, resonances) * np.sin(number * phase) / number**1.5
        for number in range(1, int(6000 / min(pitches)))
    )
    air = breath(seconds, vowels[len(vowels) // 2], size) * (1 + 0.6 * np.sin(phase))
    return fade(unit(wave) * wobble(seconds, 25, 0.1) + airy * air, seconds / 6, seconds / 2.2)


def giggle(pitches, vowels="e", step=0.15, size=BABY):
    """A run of "heh"s on one breath: one for each pitch, slowing and fading, the last drawn out."""
    events, start = [], 0
    for index, pitch in enumerate(pitches):
        seconds = step * (1.5 if index == len(pitches) - 1 else 0.68)
        tune = (pitch * 0.94, pitch * 1.06, pitch, pitch * 0.86)
        strength = 1 - 0.5 * index / len(pitches)
        events.append((start, breath(step * 0.8, vowels[0], size), 0.22 * strength))
        events.append((start + step * 0.3, voice(seconds, vowels, tune, size, 0.3), strength))
        start += step * (1 + 0.04 * index)
    return mix(*events)


def whimper(seconds, pitch, vowels="uaae"):
    """A small wail that swells, quivers and sinks."""
    tune = np.multiply((0.85, 1.05, 1.1, 1.04, 0.95, 0.76), pitch)
    return voice(seconds, vowels, tune, quiver=0.022) * vibrato(seconds, 7, 0.18)
