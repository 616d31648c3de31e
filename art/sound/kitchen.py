"""Mixers, bottles, switches and the oven."""

from sound.studio.clip import EFFECT, LOOP, TAP, Sound
from sound.studio.foley import (METAL, PLASTIC, bubble, bubbles, crackle, knock, motor, notes, splash,
                                squelch, thud, ticking, to_and_fro)
from sound.studio.synth import curve, fade, hump, mix, noise, room, scatter, series, between, wobble


def blender(seconds, speed):
    """Spins up, chops until the fruit is smooth, and winds down."""
    turns = speed * curve(seconds, 0.4, 0.88, 0.92, 0.9, 0.96, 0.98, 1, 1, 1, 0.45)
    chunks = scatter(seconds * 0.6, 22, lambda done: knock(between(300, 900), PLASTIC, 0.06) * (1 - done))
    whirl = mix((0, motor(turns)), (0.2, chunks, 0.5), (0, squelch(seconds, 900), 0.5))
    return fade(whirl, 0.15, 0.5)


def juice_mixer():
    return blender(4.0, 165)


def baby_food_mixer():
    return blender(5.0, 196)


def switch():
    return mix((0, knock(700, PLASTIC, 0.09), 0.6), (0.05, knock(460, PLASTIC, 0.18)),
               (0.05, thud(230, 0.15), 0.5))


def mixer_starts():
    return mix((0, switch()), (0.08, fade(motor(curve(0.7, 80, 170, 180, 110)), 0.1, 0.3), 0.6))


def fruit_drops_in():
    return mix((0, thud(250, 0.2)), (0, splash(0.3), 0.5), (0.14, thud(290, 0.15), 0.4))


def unscrew():
    return series(0.045, [knock(900 + 45 * index, PLASTIC, 0.05) for index in range(6)])


def cap_opens():
    return mix((0, unscrew(), 0.45), (0.3, bubble(380, 0.18, 1.4)))


def bottle_shakes():
    def slosh(seconds, bright):
        wave = mix((0, squelch(seconds, 1000 * bright)), (0.04, bubbles(0.08, 50, 350, 800), 0.5))
        return mix((0, wave), (0.07, thud(260 * bright, 0.1), 0.25))

    return to_and_fro(8, 0.25, slosh)


def cap_closes_and_shakes():
    return mix((0, unscrew(), 0.5), (0.28, knock(600, PLASTIC), 0.7), (0.5, bottle_shakes()))


def grains(seconds):
    flow = noise(seconds, 1400, 5000) * wobble(seconds, 12, 0.35)
    return mix((0, flow), (0, crackle(seconds, 300, 1500, 5000)[: len(flow)], 0.7))


def milk_powder():
    """The box takes half a second to tilt before the powder falls."""
    return mix((0, knock(300), 0.4), (0.4, fade(grains(1.8), 0.2, 0.5)))


def powder_shaker():
    return series(0.26, [mix((0, grains(0.24) * hump(0.24, 0.2)), (0, thud(280, 0.1), 0.25))
                         for _ in range(3)])


def oven_timer():
    return room(ticking(24, 0.25, 1250, 1000), 0.2, 0.25)


def oven_bell():
    return room(notes("C6 C6", 0.32, METAL, 2.0))


def assets():
    return [
        Sound(juice_mixer, EFFECT, "mixer.mp3"),
        Sound(baby_food_mixer, EFFECT, "Mixture.mp3"),
        Sound(switch, TAP, "machine_button.mp3"),
        Sound(mixer_starts, EFFECT, "liquid_mixer_button.mp3"),
        Sound(fruit_drops_in, EFFECT, "item_dust.mp3"),
        Sound(cap_opens, EFFECT, "baby_bottle_cap_open.mp3"),
        Sound(bottle_shakes, LOOP, "bottle_shake.mp3"),
        Sound(cap_closes_and_shakes, EFFECT, "bottle_close_shake.mp3"),
        Sound(milk_powder, EFFECT, "pouring.mp3"),
        Sound(powder_shaker, EFFECT, "pour.mp3"),
        Sound(oven_timer, EFFECT, "NFF-clock-tick.mp3"),
        Sound(oven_bell, EFFECT, "oven_ready.mp3"),
    ]
