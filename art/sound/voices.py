"""Laughs, cries, breath, eating and drinking, and a small happy crowd."""

from sound.studio.clip import EFFECT, LOOP, Sound
from sound.studio.foley import (bubble, bubbles, clapping, crackle, glug, notes, squelch, thud,
                                to_and_fro)
from sound.studio.score import APPLAUSE, perform
from sound.studio.speech import Tune, say
from sound.studio.synth import (between, decay, duration, fade, hump, looped, mix, noise, room,
                                series, unit, vibrato, wobble)
from sound.studio.throat import WOMAN, breath, giggle, voice, whimper


def happy_giggle():
    return room(giggle((560, 620, 590, 540, 500, 460), "e", 0.15))


def chuckle():
    return room(giggle((470, 520, 480, 440, 410), "a", 0.17))


def ticklish_squeal():
    squeal = voice(0.3, "ei", (520, 700, 760, 680))
    return room(mix((0, squeal, 0.8), (0.33, giggle((690, 640, 590, 540), "ie", 0.14))))


def coo_and_giggle():
    coo = voice(0.38, "uao", (390, 450, 540, 500))
    return room(mix((0, coo, 0.8), (0.45, giggle((540, 580, 520, 470), "ae", 0.15))))


def sobs(*wails):
    """Wails of (seconds, pitch), with a catch of breath after each."""
    events, start = [], 0
    for seconds, pitch in wails:
        events.append((start, whimper(seconds, pitch), min(1, 0.45 + seconds)))
        events.append((start + seconds + 0.02, breath(0.13, "i", peak=0.7), 0.12))
        start += seconds + 0.16
    return room(mix(*events))


def fussing():
    return sobs((0.2, 400), (0.18, 420), (0.6, 410))


def grizzling():
    return sobs((0.55, 430), (0.16, 390), (0.65, 395))


def crying():
    return sobs((0.7, 440), (0.2, 410), (0.2, 420), (0.9, 430))


def first_cry():
    return looped(4, sobs((0.25, 450), (0.8, 480), (0.6, 465), (0.2, 440), (1.0, 470)))


def little_ouch():
    return room(voice(0.45, "aaou", (480, 620, 520, 380)))


def deep_breath():
    return mix((0, breath(1.0, "e", peak=0.6), 0.7), (1.1, breath(1.3, "o", peak=0.25)))


def mask_breathing():
    return looped(2.5, mix((0, deep_breath()), (0, noise(2.5, 1500, 4500) * hump(2.5), 0.08)))


def nose_blow():
    air = noise(0.6, 500, 3200) * vibrato(0.6, 38, 0.6) * hump(0.6, 0.3)
    toot = voice(0.45, "mu", (300, 370, 330)) * vibrato(0.45, 38, 0.5)
    return mix((0, breath(0.22, "i", peak=0.7), 0.3), (0.28, air, 0.7), (0.33, toot, 0.5))


def heartbeat():
    """Pitched well above a real heart, which a small loudspeaker could not play."""
    return mix((0.02, thud(165, 0.3)), (0.24, thud(205, 0.22), 0.75))


def resting_heart():
    return looped(1.5, series(0.75, (heartbeat(), heartbeat())))


def crunch(seconds):
    crumbs = crackle(seconds, 260, 700, 3800)
    return mix((0, crumbs * decay(duration(crumbs), 0.01) ** 0.4),
               (0, noise(seconds, 500, 3000) * wobble(seconds, 70, 0.9) * decay(seconds) ** 0.6, 0.4),
               (0, thud(210, 0.12), 0.3))


def bite():
    return mix((0, crunch(0.2)), (0.19, crunch(0.16), 0.5))


def munching():
    return series(0.26, [crunch(0.22) * strength for strength in (1, 0.7, 0.6, 0.4)])


def soft_chewing():
    return series(0.36, [
        mix((0, squelch(0.18, 1100), 0.6), (0.08, voice(0.24, "aom", (pitch, pitch * 0.88), WOMAN)))
        for pitch in (290, 270, 300, 240)
    ])


def gulp(pitch=260):
    return mix((0, squelch(0.08, 1400), 0.2), (0.05, glug(pitch)), (0.19, glug(pitch * 1.4), 0.35))


def swallow():
    return mix((0, voice(0.22, "aam", (280, 300, 260), WOMAN), 0.6), (0.4, gulp()))


def sip(seconds):
    return mix((0, squelch(seconds, 1700)), (0, breath(seconds, "u"), 0.25))


def spoonful():
    return mix((0, sip(0.4), 0.7), (0.45, gulp()), (0.8, voice(0.35, "m", (260, 300, 220), WOMAN), 0.4))


def syrup():
    return mix((0, sip(0.25), 0.6), (0.3, gulp(330)), (0.7, breath(0.4, peak=0.15), 0.3))


def long_drink():
    """Five seconds through a straw, ending with the slurp at the bottom of the glass."""
    sips = [mix((0, sip(0.4), 0.5), (0.36, gulp(between(240, 300)))) for _ in range(6)]
    return mix((0, series(0.7, sips)), (4.2, sip(0.7), 0.8))


def gulping():
    return looped(1.8, series(0.6, [gulp(pitch) for pitch in (270, 300, 255)]))


def suckling():
    sucks = [mix((0, squelch(0.16, 1600), 0.5), (0.14, glug(between(380, 440))),
                 (0.24, voice(0.17, "m", (410, 370)), 0.3)) for _ in range(4)]
    return series(0.48, sucks)


def gargle():
    throat = voice(1.5, "oao", (250, 275, 260, 235), WOMAN) * wobble(1.5, 32, 0.9)
    return mix((0, unit(throat)), (0, fade(bubbles(1.4, 60, 300, 1300), 0.1, 0.3), 0.8))


def spit():
    return mix((0, noise(0.16, 900, 4000) * hump(0.16, 0.1)), (0.2, bubble(700), 0.6),
               (0.22, bubbles(0.15, 50, 900, 2500), 0.3))


def applause(seconds=2.6):
    """A few friends close by, and more of them behind."""
    crowd = perform(APPLAUSE, [(0, seconds, 60, 100)], seconds)
    return mix((0, room(clapping(seconds, 6), 0.4)), (0, fade(unit(crowd), 0.1, 1.2), 0.4))


def hand_claps():
    return room(clapping(1.6, 3), 0.5)


def children(*words):
    """A child for each word, no two with the same voice or quite together."""
    shouts = []
    for word in words:
        pitch = between(300, 430)
        tune = Tune(pitch, pitch * 1.3, pitch * 0.95, between(0.55, 0.8))
        stress = 2 if word == "Hooray!" else 1
        shouts.append((between(0.01, 0.16), say(word, stress, tune, between(1.12, 1.28))))
    return unit(room(mix(*shouts), 0.35, 0.8))


def cheer():
    return mix((0, children(*["Yay!"] * 5)), (0.3, applause(2.2), 0.55))


def grand_cheer():
    return mix((0, children(*["Hooray!"] * 4)), (0.4, applause(4), 0.55),
               (1.7, happy_giggle(), 0.3), (0, notes("C5 E5 G5 C6 E6 G6", 0.07), 0.2))


def brushing_teeth():
    return to_and_fro(8, 0.2, lambda seconds, bright: squelch(seconds, 2400 * bright))


def assets():
    return [
        Sound(happy_giggle, EFFECT, "laughs-08.mp3"),
        Sound(chuckle, EFFECT, "laughs-49.mp3"),
        Sound(ticklish_squeal, EFFECT, "laughs-50.mp3"),
        Sound(coo_and_giggle, EFFECT, "laughs2.mp3"),
        Sound(fussing, EFFECT, "crying1.mp3"),
        Sound(grizzling, EFFECT, "crying-10.mp3"),
        Sound(crying, EFFECT, "Cry.mp3"),
        Sound(first_cry, LOOP, "crying_baby.mp3", "crying_baby copy.mp3", "BabyBirth10.mp3"),
        Sound(little_ouch, EFFECT, "allien_pain_1.mp3"),
        Sound(deep_breath, EFFECT, "Breath.mp3"),
        Sound(mask_breathing, LOOP, "A_Breathing.mp3"),
        Sound(nose_blow, EFFECT, "tissue_blow_nose.mp3"),
        Sound(resting_heart, LOOP, "HeartBeat_S.mp3", "steotscope_heart_beat.mp3"),
        Sound(bite, EFFECT, "eating_short.mp3"),
        Sound(munching, EFFECT, "eat.mp3"),
        Sound(soft_chewing, EFFECT, "maker_eating_cake.mp3"),
        Sound(swallow, EFFECT, "QT_Eat.mp3"),
        Sound(spoonful, EFFECT, "QW_Girl_Drink.mp3"),
        Sound(syrup, EFFECT, "drink_syrup.mp3"),
        Sound(long_drink, EFFECT, "drink.mp3"),
        Sound(gulping, LOOP, "baby_drinkk.mp3"),
        Sound(suckling, EFFECT, "baby_suck_milk.mp3"),
        Sound(gargle, EFFECT, "Gargle_Close1.mp3"),
        Sound(spit, EFFECT, "Spit.mp3"),
        Sound(brushing_teeth, LOOP, "brushing_teeth.mp3"),
        Sound(applause, EFFECT, "Claping.mp3"),
        Sound(hand_claps, EFFECT, "general_clap.mp3"),
        Sound(cheer, EFFECT, "cheer.mp3"),
        Sound(grand_cheer, EFFECT, "last_cheer_new.mp3"),
    ]
