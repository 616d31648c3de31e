"""Pours, taps, showers and bubbles."""

from sound.studio.clip import EFFECT, LOOP, TAP, Sound
from sound.studio.foley import (GLASS, PLASTIC, bubble, bubbles, crackle, glug, knock, motor, pour,
                                splash, squelch, swish, to_and_fro)
from sound.studio.synth import (between, curve, decay, fade, hump, looped, mix, noise, room, series,
                                turned_to_lull, wobble)


def pour_from_jug():
    """As long as the kitchen's pours, and looped under the spa's longer one: so the stream keeps one pitch,
    its ends overlap, and it starts where it is quietest."""
    overlap = 0.3
    return turned_to_lull(looped(2.5, pour(2.5 + overlap, 660, 660, rise=overlap, fall=overlap)))


def fill_glass():
    """The bottle takes half a second to tilt before the stream falls."""
    return mix((0, knock(1500, GLASS, 0.3), 0.15), (0.05, glug(330), 0.3), (0.4, pour(2.2, 560, 1700)))


def fill_tumbler():
    return pour(2.0, 650, 1900)


def thick_pour(count, step, pitch, loops=False):
    """Oil leaves a bottle in slow gulps, each a little lower as the bottle empties.

    In a loop they sink and rise again instead, so that the last gulp leads back to the first a step later, as any
    other does, and at the same pitch as its neighbours.
    """
    def lowered(index):
        return min(index, count - index) if loops else index

    gulps = [glug(pitch * 0.97 ** lowered(index) * between(0.96, 1.04)) for index in range(count)]
    return mix((0, series(step, gulps)), (0, squelch(count * step, 900), 0.3))


def massage_oil():
    return room(thick_pour(7, 0.22, 430))


def scented_oil():
    return looped(8 * 0.19, thick_pour(8, 0.19, 540, loops=True))


def shampoo_pour():
    return mix((0, knock(1000, PLASTIC, 0.08), 0.5), (0.2, thick_pour(5, 0.27, 340)),
               (0.2, squelch(1.4, 1500), 0.4))


def running_water(seconds, low, high):
    return mix((0, bubbles(seconds, 220, low, high)),
               (0, noise(seconds, low, 5000) * wobble(seconds, 25, 0.4), 0.3))


def tap_runs():
    return room(fade(running_water(2.0, 400, 2800), 0.15, 0.5))


def shower():
    spray = noise(3, 900, 5500) * wobble(3, 14, 0.12)
    return 0.45 * spray + looped(3, bubbles(3, 260, 1000, 4200))


def flush():
    """The handle, a rush of water that swirls away, and the last gurgles."""
    rush = mix((0, swish(2.1, 600, 1400, 900, 450, peak=0.25, octaves=1.3) * wobble(2.1, 12, 0.3)),
               (0, fade(running_water(2.0, 280, 1800), 0.3, 0.9), 0.8))
    return room(mix((0, knock(480, PLASTIC), 0.5), (0.1, rush), (1.8, thick_pour(4, 0.16, 300), 0.5)))


def big_splash():
    return room(splash(0.9))


def bubble_pops():
    return mix((0, bubble(640, 0.13, 1.6)), (0, noise(0.015, 1200, 4000) * decay(0.015), 0.4))


def bubbles_rise():
    return room(bubbles(0.9, 11, 380, 1000))


def soap_bubbles():
    return room(mix((0, bubbles(1.5, 16, 800, 2200)), (0, crackle(1.5, 70, 2000, 5000), 0.15)))


def washing_machine():
    drum = motor(curve(3.2, 105, 115, 105, 115, 105)) * hump(3.2) ** 0.15
    slosh = to_and_fro(4, 0.8, lambda seconds, bright: squelch(seconds, 650 * bright))
    return 0.25 * drum + slosh


def assets():
    return [
        Sound(pour_from_jug, LOOP, "pour_water.mp3"),
        Sound(fill_glass, EFFECT, "fill_glass.mp3"),
        Sound(fill_tumbler, EFFECT, "maker_pouring_water_to_glass.mp3", "pouring123.mp3"),
        Sound(massage_oil, EFFECT, "making_coconut_oil_pouring.mp3"),
        Sound(scented_oil, LOOP, "pour_oil_to_car.mp3"),
        Sound(shampoo_pour, EFFECT, "pink_shampoo.mp3"),
        Sound(tap_runs, EFFECT, "Effect_water.mp3"),
        Sound(shower, LOOP, "shower_new.mp3"),
        Sound(flush, EFFECT, "Flush.mp3"),
        Sound(big_splash, EFFECT, "splash_on_water.mp3"),
        Sound(bubble_pops, TAP, "bubble_pop.mp3"),
        Sound(bubbles_rise, EFFECT, "bubble.mp3"),
        Sound(soap_bubbles, EFFECT, "soap_bubbles.mp3"),
        Sound(washing_machine, LOOP, "washing-machine-3.mp3"),
    ]
