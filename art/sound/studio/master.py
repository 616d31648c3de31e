"""From a recipe's raw signal to an MP3 file that is fit to play."""

import subprocess
import tempfile
import wave
from pathlib import Path
from typing import NamedTuple

import numpy as np

from . import meter
from .synth import RATE, band, fade, filtered, samples, unit

CEILING = 10 ** (-2.5 / 20)  # leaves room for the encoder's overshoot
ENCODER_GAIN = 0.95  # LAME turns its input down by this much


class Kind(NamedTuple):
    """What a clip is for, which sets how it is finished and what it must measure."""

    loudness: float
    shortest: float
    longest: float
    loops: bool = False


TAP = Kind(-20, 0.05, 0.7)
EFFECT = Kind(-18.5, 0.15, 7)
SPEECH = Kind(-17, 0.3, 4)
LOOP = Kind(-19, 0.5, 8, loops=True)
MUSIC = Kind(-18, 40, 180, loops=True)


def finish(signal, kind):
    """Cleans the signal's ends and brings it to its kind's loudness."""
    signal = unit(filtered(signal, band(60, 10000)))
    if kind.loops:
        signal = fade(signal, 0.0015, 0.0015)
    else:
        last = np.flatnonzero(np.abs(signal) > 0.003)[-1]
        signal = np.pad(fade(signal[: last + 1], 0.001, 0.02), samples(0.004))
    for _ in range(4):
        shortfall = kind.loudness - meter.loudness(signal)
        signal = signal * 10 ** (shortfall / 20)
        if np.abs(signal).max() <= CEILING:
            break
        signal = _limit(signal)
    return signal


def _limit(signal):
    """Ducks smoothly around each peak that is over the ceiling."""
    reach = 128
    peaks = np.abs(signal).reshape(len(signal), -1).max(axis=1)
    gain = np.pad(CEILING / np.maximum(peaks, CEILING), 2 * reach, "edge")
    for step in 2 ** np.arange(reach.bit_length()):
        gain = np.minimum(gain[:-step], gain[step:])
    window = np.hanning(2 * reach + 2)
    return (signal.T * np.convolve(gain, window / window.sum(), "valid")).T


def encode(signal, path):
    """Writes an MP3 with LAME's own header, from which players learn to loop it without a gap."""
    stereo = signal.ndim == 2
    subprocess.run(
        ["lame", "--quiet", "-r", "-s", "44.1", "--resample", "44.1", "--little-endian",
         "--noreplaygain", "-m", "j" if stereo else "m", "-b", "128" if stereo else "96", "-", path],
        input=np.round(signal / ENCODER_GAIN * 32767).astype("<i2").tobytes(),
        check=True, capture_output=True)


def decode(path):
    with tempfile.TemporaryDirectory() as folder:
        decoded = str(Path(folder, "clip.wav"))
        subprocess.run(["lame", "--quiet", "--decode", path, decoded], check=True,
                       capture_output=True)
        with wave.open(decoded) as file:
            if file.getframerate() != RATE:
                raise ValueError(f"{path} is not at {RATE} Hz")
            signal = np.frombuffer(file.readframes(file.getnframes()), "<i2") / 32768
            return signal.reshape(-1, 2) if file.getnchannels() == 2 else signal


def faults(clip, kind):
    """What is wrong with a clip that measures `clip`, in words."""
    rules = (
        (kind.shortest <= clip.seconds <= kind.longest,
         f"lasts {clip.seconds:.2f} s, not {kind.shortest} to {kind.longest} s"),
        (abs(clip.loudness - kind.loudness) <= 1.5,
         f"is at {clip.loudness:.1f} LUFS, not near {kind.loudness}"),
        (clip.peak < -1, f"peaks at {clip.peak:.1f} dB"),
        (clip.ends < -36, f"starts or ends with a click of {clip.ends:.0f} dB"),
        (not kind.loops or clip.seam < 3, f"has a seam that stands out by {clip.seam:.0f} dB"),
        (clip.rumble < 0.5, f"is {clip.rumble:.0%} rumble"),
        (clip.hiss < 0.2, f"is {clip.hiss:.0%} hiss"),
    )
    return [complaint for holds, complaint in rules if not holds]
