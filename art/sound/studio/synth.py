"""Signals and what can be done with them.

A signal is a NumPy array of samples at RATE. Times are in seconds and pitches in hertz. Every
generator peaks at about 1, so the gains in a recipe can be read as a balance.
"""

import zlib

import numpy as np

RATE = 44100
_random = np.random.RandomState(0)


def reseed(name):
    """Makes all chance from here on depend on `name` alone."""
    _random.seed(zlib.crc32(name.encode()))


def between(low, high):
    """A random value, with every octave of the range as likely as any other."""
    return low * (high / low) ** _random.uniform()


def pick(choices):
    return choices[_random.randint(len(choices))]


def white(count):
    return _random.standard_normal(count)


def samples(seconds):
    return round(seconds * RATE)


def duration(signal):
    return len(signal) / RATE


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def key(name):
    """The MIDI key of a note name such as "C4", "F#5" or "Bb3"."""
    step = "C D EF G A B".index(name[0]) + name.count("#") - name.count("b")
    return 12 * (int(name[-1]) + 1) + step


def hertz(name):
    return 440 * 2 ** ((key(name) - 69) / 12)


def unit(signal):
    return signal / np.abs(signal).max()


# Envelopes


def curve(seconds, *values):
    """Glides through `values`, which are spread evenly over the time."""
    position = np.linspace(0, len(values) - 1, samples(seconds))
    return np.interp(position, range(len(values)), values)


def hump(seconds, peak=0.5):
    """Swells from nothing and dies again, at its fullest `peak` of the way through."""
    position = np.linspace(0, 1, samples(seconds))
    return np.sin(np.interp(position, (0, peak, 1), (0, np.pi / 2, np.pi))) ** 2


def decay(seconds, attack=0.001):
    """The envelope of something struck: 60 dB down by the end."""
    return fade(np.exp(-6.9 * clock(seconds) / seconds), attack, seconds / 10)


def wobble(seconds, rate, depth):
    """Wanders around 1 by about `depth`, some `rate` times a second, and ends where it began."""
    spectrum = np.fft.rfft(white(samples(seconds)))
    spectrum *= np.exp(-((np.arange(len(spectrum)) / max(seconds * rate, 1)) ** 2))
    spectrum[0] = 0
    wander = np.fft.irfft(spectrum, samples(seconds))
    return np.exp(depth * np.tanh(wander / wander.std()))


def vibrato(seconds, rate, depth):
    return 1 + depth * np.sin(2 * np.pi * rate * clock(seconds))


def fade(signal, rise, fall):
    time = np.arange(len(signal)) / RATE
    ramp = np.minimum(time / rise, 1) * np.minimum(time[::-1] / fall, 1)
    return (signal.T * np.sin(ramp * np.pi / 2) ** 2).T


# Filters


def fast_size(count):
    """The first length from `count` on that the Fourier transform is quick at."""
    return min(odd << (-(-count // odd) - 1).bit_length() for odd in (1, 3, 5, 9, 15))


def filtered(signal, response):
    """Applies `response`, a function from frequencies to gains."""
    size = fast_size(len(signal) + 4096)
    gains = response(np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3))
    return np.fft.irfft(np.fft.rfft(signal.T, size) * gains, size).T[: len(signal)]


def band(low, high):
    """The response that passes `low` to `high` and falls by 18 dB an octave outside."""
    return lambda f: ((1 + (low / f) ** 6) * (1 + (f / high) ** 6)) ** -0.5


def room(signal, wet=0.15, seconds=0.6):
    """Adds the echo of a small, softly furnished room, and so grows by `seconds`."""
    echo = noise(seconds, 250, 4500) * decay(seconds, attack=0.02)
    echo *= wet / np.linalg.norm(echo) / 2
    echo[0] = 1
    count = len(signal) + len(echo)
    size = fast_size(count)
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echo, size), size)[:count]


def faster(signal, ratio):
    """Plays the signal `ratio` times as fast, and as high."""
    count = round(len(signal) / ratio)
    return np.fft.irfft(np.fft.rfft(signal), count) / ratio


# Generators


def tone(pitch, harmonics=(1,)):
    """An oscillator that follows the curve `pitch`, with the given gain for each harmonic."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    wave = sum(gain * np.sin(number * phase) for number, gain in enumerate(harmonics, 1))
    return unit(wave)


def modes(pitch, seconds, partials, attack=0.001):
    """A struck body. Each partial is (multiple of the pitch, gain, share of the ringing time)."""
    rings = [
        (0, np.sin(2 * np.pi * pitch * ratio * clock(seconds * life))
         * decay(seconds * life, attack), gain)
        for ratio, gain, life in partials
        if pitch * ratio < 11000
    ]
    return unit(mix(*rings))


def coloured(seconds, response):
    """Noise with the spectrum `response`. Its end runs on into its start."""
    count = samples(seconds)
    gains = response(np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1e-3))
    hiss = np.fft.irfft(np.fft.rfft(white(count)) * gains, count)
    return 0.3 * hiss / hiss.std()


def noise(seconds, low, high):
    """Pink noise between two frequencies."""
    return coloured(seconds, lambda f: band(low, high)(f) / np.sqrt(f))


def swept_noise(centre, octaves=0.5):
    """A band of noise that follows the curve `centre`."""
    size, hop = 1024, 256
    starts = np.arange(0, len(centre) + size, hop)
    centres = centre[np.clip(starts - size // 2, 0, len(centre) - 1), None]
    distance = np.log2(np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1) / centres) / octaves
    gains = (1 + distance**2) ** -2 / np.sqrt(centres)
    hiss = white(starts[-1] + size)
    window = np.hanning(size)
    spectra = np.fft.rfft(hiss[starts[:, None] + np.arange(size)] * window)
    out = np.zeros(len(hiss))
    for start, grain in zip(starts, np.fft.irfft(spectra * gains) * window):
        out[start : start + size] += grain
    out = out[size : size + len(centre)]
    return 0.3 * out / out.std()


# Arranging


def mix(*events):
    """Adds up events, each (start, signal) or (start, signal, gain)."""
    out = np.zeros(max(samples(start) + len(signal) for start, signal, *_ in events))
    for start, signal, *gain in events:
        out[samples(start) : samples(start) + len(signal)] += signal * (gain[0] if gain else 1)
    return out


def series(step, signals):
    """The signals one after another, starting `step` apart."""
    return mix(*((index * step, signal) for index, signal in enumerate(signals)))


def scatter(seconds, rate, make):
    """About `rate` events a second at uneven times and strengths.

    `make` is given how far through the time each event falls, from 0 to 1.
    """
    count = max(round(seconds * rate), 1)
    places = (np.arange(count) + _random.uniform(size=count)) / count
    return unit(mix(*((place * seconds, make(place), between(0.25, 1)) for place in places)))


def turned_to_lull(loop, width=0.05):
    """Turns a loop round, so that it starts and ends at a zero crossing in its quietest moment.

    Played once it is then soft at both ends, and looped it meets itself where it is quiet anyway.
    """
    power = np.convolve(np.tile(loop**2, 2), np.ones(samples(width)), "valid")[: len(loop)]
    middle = (np.argmin(power) + samples(width) // 2) % len(loop)
    crossings = np.flatnonzero(np.diff(np.signbit(np.roll(loop, -middle))))
    nearest = crossings[np.argmin(np.minimum(crossings, len(loop) - crossings))] + 1
    return np.roll(loop, -(middle + nearest))


def looped(seconds, signal):
    """Makes a loop of exactly this length: whatever rings on past the end is heard at the start."""
    count = samples(seconds)
    return np.pad(signal, (0, -len(signal) % count)).reshape(-1, count).sum(axis=0)
