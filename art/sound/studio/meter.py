"""Measurements of a signal, mono or stereo."""

from typing import NamedTuple

import numpy as np

from .synth import RATE, duration, fast_size, filtered, samples


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-6))


def _channels(signal):
    return signal.reshape(len(signal), -1)


def _k_weighting(frequencies):
    """The shelf and the high-pass of ITU-R BS.1770, from their coefficients at 48 kHz."""
    coarse = np.geomspace(1, RATE / 2, 600)
    z = np.exp(2j * np.pi * coarse / 48000)
    shelf = np.polyval((1.53512486, -2.69169619, 1.19839281), z)
    shelf /= np.polyval((1, -1.69065929, 0.73248077), z)
    high_pass = np.polyval((1, -2, 1), z) / np.polyval((1, -1.99004745, 0.99007225), z)
    return np.interp(frequencies, coarse, np.abs(shelf * high_pass))


def loudness(signal):
    """Gated loudness in LUFS, after ITU-R BS.1770. A clip shorter than a block counts as one."""
    block = samples(0.4)
    power = (filtered(_channels(signal), _k_weighting) ** 2).sum(axis=1)
    energy = np.cumsum(np.pad(power, (1, max(block - len(power), 0))))
    blocks = (energy[block:: block // 4] - energy[: -block : block // 4]) / block
    blocks = blocks[blocks > 10 ** -6.93]
    if not len(blocks):
        return -70.0
    return -0.691 + 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean())


def true_peak(signal):
    """The highest point of the wave in dB, counting three points between each two samples."""
    taps = np.arange(-12, 13)
    return decibels(max(
        np.abs(np.convolve(channel, np.sinc(taps + shift) * np.hanning(27)[1:-1])).max()
        for channel in _channels(signal).T
        for shift in (0, 0.25, 0.5, 0.75)
    ))


def seam(signal):
    """The kink where the end meets the start, in dB over the sharpest kink of the 50 ms around."""
    reach = samples(0.025)
    joined = np.concatenate((_channels(signal)[-reach:], _channels(signal)[:reach]))
    kinks = np.abs(np.diff(joined, 2, axis=0)).max(axis=1)
    around = np.delete(kinks, (reach - 2, reach - 1)).max()
    return decibels(kinks[reach - 2 : reach].max()) - decibels(max(around, 0.002))


class Measurements(NamedTuple):
    seconds: float
    loudness: float
    peak: float
    ends: float  # the larger of the first and last samples, in dB
    seam: float
    rumble: float  # the share of the energy under 150 Hz, which a tablet cannot play
    hiss: float  # the share over 6 kHz, which tires the ear


def measure(signal):
    size = fast_size(len(signal))
    power = np.abs(np.fft.rfft(_channels(signal).mean(axis=1), size)) ** 2 + 1e-20
    frequencies = np.fft.rfftfreq(size, 1 / RATE)
    return Measurements(
        seconds=duration(signal),
        loudness=loudness(signal),
        peak=true_peak(signal),
        ends=decibels(np.abs(signal[[0, -1]]).max()),
        seam=seam(signal),
        rumble=power[frequencies < 150].sum() / power.sum(),
        hiss=power[frequencies > 6000].sum() / power.sum(),
    )
