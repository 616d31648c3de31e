"""Small models of the things that make everyday sounds."""

import numpy as np

from .synth import (between, clock, curve, decay, duration, fade, hertz, hump, looped, mix, modes,
                    noise, pick, scatter, series, swept_noise, tone, unit, vibrato, wobble)

# How materials ring: (multiple of the pitch, gain, share of the ringing time) for each mode.
WOOD = ((1, 1, 1), (2.57, 0.4, 0.5), (4.2, 0.15, 0.3))
PLASTIC = ((1, 1, 1), (1.62, 0.6, 0.7), (2.9, 0.35, 0.45), (4.7, 0.15, 0.3))
STONE = ((1, 1, 1), (1.41, 0.8, 0.8), (2.13, 0.6, 0.6), (3.3, 0.3, 0.4))
GLASS = ((1, 1, 1), (2.32, 0.35, 0.6), (4.25, 0.1, 0.3))
METAL = ((1, 1, 1), (1.004, 0.6, 1), (2.76, 0.4, 0.6), (5.4, 0.12, 0.3))
MARIMBA = ((1, 1, 1), (4, 0.22, 0.3), (9.9, 0.04, 0.12))
CHIME = ((1, 1, 1), (2, 0.18, 0.6), (3, 0.07, 0.35), (4.1, 0.04, 0.2))

# The music is in C major, and these notes sit well on any of its chords.
TWINKLES = "C6 D6 E6 G6 A6 C7 D7 E7 G7".split()


def knock(pitch, material=WOOD, seconds=0.16):
    contact = noise(0.012, pitch, min(5 * pitch, 6000)) * decay(0.012)
    return mix((0, modes(pitch, seconds, material)), (0, contact, 0.5))


def thud(pitch=190, seconds=0.25):
    body = tone(pitch * (1 + 0.6 * decay(seconds)), (1, 0.5, 0.25))
    return (body + 0.5 * noise(seconds, 150, 700)) * decay(seconds, attack=0.004)


def notes(names, step, material=CHIME, seconds=0.8):
    return series(step, [modes(hertz(name), seconds, material, 0.002) for name in names.split()])


def twinkle(seconds, rate=18, rising=False):
    """Tiny bells that thin away, either at random or climbing the scale."""
    def bell(place):
        name = TWINKLES[int(place * len(TWINKLES))] if rising else pick(TWINKLES)
        return modes(hertz(name), 0.55, CHIME, 0.002) * (1 - 0.7 * place)

    return scatter(seconds, rate, bell)


def glide(seconds, *pitches, peak=0.2):
    """A round, whistled slide."""
    return tone(curve(seconds, *pitches), (1, 0.2, 0.05)) * hump(seconds, peak)


def spring(seconds, low, high, rate=16):
    twang = 1 + 0.22 * np.sin(2 * np.pi * rate * clock(seconds)) * decay(seconds) ** 0.4
    wave = tone(curve(seconds, low, high, high * 1.05) * twang, (1, 0.55, 0.3, 0.12, 0.05))
    return fade(wave * decay(seconds) ** 0.55, 0.006, 0.08)


def beep(pitch, seconds):
    return fade(tone(curve(seconds, pitch), (1, 0.08, 0.06)), 0.008, 0.03)


def swish(seconds, *centres, peak=0.45, octaves=0.8):
    """Air rushing past something."""
    return swept_noise(curve(seconds, *centres), octaves) * hump(seconds, peak)


def bubble(pitch, seconds=None, rise=0.5):
    """A bubble rings higher as it nears the surface, and a small one dies sooner."""
    seconds = seconds or 0.025 + 45 / pitch
    return tone(curve(seconds, pitch, pitch * (1 + rise))) * decay(seconds)


def bubbles(seconds, rate, low, high):
    return scatter(seconds, rate, lambda _: bubble(between(low, high), rise=between(0.15, 0.8)))


def pour(seconds, empty, full, rise=0.12, fall=0.3):
    """A stream into a vessel, whose air column rings from `empty` up to `full` as it shortens."""
    column = 1 / curve(seconds, 1 / empty, 1 / full)

    def trapped_air(place):
        return bubble(column[int(place * len(column))] * between(0.8, 1.3), rise=0.3)

    stream = mix(
        (0, scatter(seconds, 45, trapped_air)),
        (0, bubbles(seconds, 130, 900, 3800), 0.45),
        (0, swept_noise(column, 0.15) * wobble(seconds, 18, 0.6), 0.28),
        (0, swept_noise(3 * column, 0.12) * wobble(seconds, 18, 0.6), 0.1),
        (0, noise(seconds, 1200, 5500) * wobble(seconds, 30, 0.6), 0.07),
    )
    return fade(stream[: len(column)], rise, fall)


def glug(pitch):
    """Air gulping into the neck of a bottle, or a swallow."""
    wave = tone(curve(0.16, pitch * 0.8, pitch, pitch * 1.7), (1, 0.4, 0.12)) * hump(0.16, 0.15)
    return mix((0, wave), (0.05, bubbles(0.1, 40, 2 * pitch, 5 * pitch), 0.25))


def splash(seconds):
    slap = noise(seconds, 500, 5000) * decay(seconds, 0.015) * wobble(seconds, 40, 0.5)
    drops = scatter(seconds, 70, lambda place: bubble(between(600, 3200)) * (1 - place) ** 2)
    return mix((0, slap), (0.02, bubble(260, 0.25), 0.5), (0.04, drops, 0.6))


def crackle(seconds, rate, low, high):
    """Many tiny snaps: grains, foam, crumbs or embers."""
    def snap(_):
        return modes(between(low, high), between(0.006, 0.02), STONE, 0.0003)

    return scatter(seconds, rate, snap)


def friction(seconds, centre, rough=0.3, grain=90):
    """One stroke of a rub. It is brightest where the hand is fastest; `grain` is the texture."""
    speed = hump(seconds, between(0.35, 0.55)) ** 0.7
    return swept_noise(centre * (0.7 + 0.5 * speed), 1.1) * wobble(seconds, grain, rough) * speed


def squelch(seconds, centre):
    """One stroke through something wet and thick."""
    smear = swept_noise(centre * curve(seconds, 0.7, 1.3, 0.9), 0.5) * wobble(seconds, 45, 0.8)
    pops = bubbles(seconds, 70, centre * 0.7, centre * 3)[: len(smear)]
    return mix((0, smear, 0.6), (0, pops, 0.6)) * hump(seconds, 0.4)


def squeak(seconds, *pitches):
    """Rubber that sticks and slips."""
    pitch = curve(seconds, *pitches) * wobble(seconds, 50, 0.02)
    return tone(pitch, (1, 0.4, 0.2, 0.06)) * hump(seconds, 0.4) * wobble(seconds, 40, 0.3)


def to_and_fro(count, period, stroke):
    """A loop of `count` overlapping strokes, made by `stroke(seconds, brightness)`."""
    strokes = [
        stroke(period * 1.15, (0.87 if index % 2 else 1.1) * between(0.95, 1.05)) * between(0.8, 1)
        for index in range(count)
    ]
    return looped(count * period, series(period, strokes))


def motor(speed, blades=9):
    """The hum of an electric motor whose turns per second follow the curve `speed`."""
    seconds = duration(speed)
    hum = tone(speed * wobble(seconds, 8, 0.008), (0.6, 1, 0.7, 0.5, 0.3, 0.2, 0.12, 0.08))
    whine = tone(speed * blades * vibrato(seconds, 5, 0.004))
    return unit(hum + 0.06 * whine + 0.7 * swept_noise(speed * 6, 1.3))


def ticking(count, step, high, low):
    def tick(pitch):
        return mix((0, knock(pitch, WOOD, 0.17)), (0.018, knock(pitch * 1.9, PLASTIC, 0.05), 0.3))

    return series(step, [tick(low if index % 2 else high) for index in range(count)])


def clapping(seconds, people):
    """A few pairs of hands, each with its own hollow and its own pace."""
    claps = []
    for _ in range(people):
        hollow, pace, start = between(750, 1700), between(0.2, 0.3), between(0.005, 0.2)
        while start < seconds:
            clap = noise(0.09, hollow * 0.7, hollow * 1.8) * decay(0.09)
            claps.append((start, clap, between(0.6, 1) * min(1, 0.2 + 1.2 * (seconds - start))))
            start += pace * between(0.92, 1.08)
    return unit(mix(*claps))
