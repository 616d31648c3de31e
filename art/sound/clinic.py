"""The check-up's instruments, which all sound like toys."""

from sound.studio.clip import EFFECT, LOOP, TAP, Sound
from sound.studio.foley import (METAL, PLASTIC, beep, bubbles, glide, knock, notes, spring, swish,
                                thud)
from sound.studio.synth import curve, fade, hertz, looped, mix, room, series, tone


def thermometer():
    return looped(0.8, mix((0.02, series(0.15, [beep(hertz("E6"), 0.09)] * 2))))


def monitor_button():
    return mix((0, knock(620, PLASTIC, 0.08)), (0.03, beep(hertz("C6"), 0.12), 0.6))


def squeeze():
    """The rubber bulb puffs out, and draws breath again."""
    return mix((0, swish(0.3, 700, 1700, 1300, peak=0.3)), (0, thud(220, 0.12), 0.2),
               (0.3, swish(0.26, 2200, 2800, octaves=0.4), 0.3))


def cuff_pump():
    return looped(1.2, series(0.6, (squeeze(), squeeze())))


def syringe():
    """A slide whistle follows the level down, and a bell says that it is over."""
    return room(mix((0, glide(1.0, 880, 700, 440)), (0.1, bubbles(0.8, 14, 700, 1500), 0.3),
                    (1.0, notes("C6", 0), 0.6)))


def scales():
    return mix((0, thud(200)), (0.03, spring(0.6, 330, 260, 11), 0.5),
               (0.75, series(0.14, [beep(hertz(name), 0.11) for name in ("G5", "C6")]), 0.5))


def ambulance():
    horns = [fade(tone(curve(0.46, hertz(name)), (1, 0.25, 0.2, 0.05)), 0.04, 0.08)
             for name in ("E5", "C5") * 4]
    return room(fade(series(0.42, horns), 0.6, 1.2), 0.3)


def telephone():
    return room(series(1.1, [notes("E6 G6 " * 6, 0.05, METAL, 0.3)] * 2))


def dialling():
    keys = ((697, 1209), (770, 1336), (852, 1477), (697, 1336))
    return series(0.22, [beep(row, 0.13) + beep(column, 0.13) for row, column in keys])


def assets():
    return [
        Sound(thermometer, LOOP, "Bip_Thermometer.mp3"),
        Sound(monitor_button, TAP, "btn_8_press 2.mp3"),
        Sound(cuff_pump, LOOP, "QT_Air_Blow.mp3", "Airpump12.mp3"),
        Sound(syringe, EFFECT, "injection_levels.mp3"),
        Sound(scales, EFFECT, "Weight_Machine.mp3"),
        Sound(ambulance, EFFECT, "Ambulance.mp3"),
        Sound(telephone, EFFECT, "Calling.mp3"),
        Sound(dialling, EFFECT, "Dial_Number.mp3"),
    ]
